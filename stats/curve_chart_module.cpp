// The curve charts over Qt Charts, in a module the program loads on the first
// opening of a chart (see curve_chart.h).

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "stats/curve_chart.h"

namespace {

using namespace lanshu;

// A dark plot, so that every series colour shows, white included.
const QColor 底色(24, 30, 44);
const QColor 字色(222, 226, 236);
const QColor 网格色(64, 72, 92);

// At most this many labels on the horizontal axis, the newest always among them.
constexpr qsizetype 最多标签 = 12;

class CurveChart final : public QChartView, public 曲线图接口 {
public:
    // The view is made over its own chart, which it owns: a view made without
    // one makes a default chart that a later setChart() would orphan.
    CurveChart(QWidget* 父, const QString& 标题) : QChartView(new QChart, 父) {
        QChart* 图 = chart();
        图->setTitle(标题);
        图->setTitleBrush(字色);
        图->setBackgroundBrush(底色);
        图->setBackgroundRoundness(0);
        图->legend()->hide();
        图->setMargins(QMargins(4, 2, 8, 2));
        序列_ = new QLineSeries;
        QPen 笔(Qt::red, 2);
        序列_->setPen(笔);
        序列_->setPointsVisible(true);
        图->addSeries(序列_);
        横轴_ = new QCategoryAxis;
        横轴_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        纵轴_ = new QValueAxis;
        纵轴_->setLabelFormat(QStringLiteral("%d"));
        for (QAbstractAxis* 轴 : std::initializer_list<QAbstractAxis*>{横轴_, 纵轴_}) {
            轴->setLabelsBrush(字色);
            轴->setGridLineColor(网格色);
            轴->setLinePenColor(网格色);
        }
        图->addAxis(横轴_, Qt::AlignBottom);
        图->addAxis(纵轴_, Qt::AlignLeft);
        序列_->attachAxis(横轴_);
        序列_->attachAxis(纵轴_);
        setRenderHint(QPainter::Antialiasing);
        绘制({}, {}, Qt::red);
    }

    QWidget* 部件() override { return this; }

    void 绘制(const QStringList& 标签, const QList<qreal>& 值, const QColor& 颜色) override {
        标签_ = 标签;
        值_ = 值;
        颜色_ = 颜色;
        const qsizetype n = std::min(标签.size(), 值.size());
        QList<QPointF> 点;
        点.reserve(n);
        qreal 最大 = 1;
        for (qsizetype i = 0; i < n; ++i) {
            点.append(QPointF(static_cast<qreal>(i), 值[i]));
            最大 = std::max(最大, 值[i]);
        }
        QPen 笔 = 序列_->pen();
        笔.setColor(颜色);
        序列_->setPen(笔);
        序列_->setColor(颜色);
        序列_->replace(点);

        for (const QString& 旧 : 横轴_->categoriesLabels()) 横轴_->remove(旧);
        横轴_->setStartValue(-1);
        // Labels that fit, counted back from the newest; a label the axis
        // already carries is not repeated.
        const qsizetype 步 = std::max<qsizetype>(1, (n + 最多标签 - 1) / 最多标签);
        for (qsizetype i = n > 0 ? (n - 1) % 步 : n; i < n; i += 步)
            if (!横轴_->categoriesLabels().contains(标签[i])) 横轴_->append(标签[i], static_cast<qreal>(i));
        横轴_->setRange(-0.5, std::max<qreal>(0.5, static_cast<qreal>(n) - 0.5));
        // An axis without labels keeps the grid lines of the last ones it had.
        横轴_->setGridLineVisible(n > 0);
        // Whole numbers on the value axis, every second one beyond 6.
        const int 格 = std::ceil(最大) > 6 ? 2 : 1;
        const int 顶 = static_cast<int>(std::ceil(最大 / 格)) * 格;
        纵轴_->setRange(0, 顶);
        纵轴_->setTickCount(顶 / 格 + 1);
    }

    qsizetype 点数() const override { return std::min(标签_.size(), 值_.size()); }
    QString 标签(qsizetype 点) const override { return 标签_.value(点); }
    qreal 值(qsizetype 点) const override { return 值_.value(点); }
    QColor 颜色() const override { return 颜色_; }

private:
    QLineSeries* 序列_ = nullptr;
    QCategoryAxis* 横轴_ = nullptr;
    QValueAxis* 纵轴_ = nullptr;
    QStringList 标签_;
    QList<qreal> 值_;
    QColor 颜色_;
};

}  // namespace

extern "C" Q_DECL_EXPORT lanshu::曲线图接口* lanshu_new_curve_chart(QWidget* 父, const QString& 名字,
                                                                   const QString& 标题) {
    auto* 图 = new CurveChart(父, 标题);
    图->setObjectName(名字);
    图->setAccessibleName(标题);
    return 图;
}

/*
 * Swaps a page's hit table for a curve chart and back, making the chart, radios and period box on
 * the first opening. 切换 flips the visibility and reads the curve text into 序列_ but draws nothing,
 * so 绘制 has to follow it; that turns the checked radio's series and the number in the period box
 * into the chart's labels and values. Radio clicks and edits of the box leave through the two
 * callbacks. If the charts module does not load, the controls still appear, without a chart.
 */
#include "stats/curve_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kit/platform.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "stats/curve_chart.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace lanshu {

namespace {

// The charts module, loaded once, on the first opening of a chart.
lanshu_new_curve_chart_t 图工厂() {
    // A failed load is remembered too: the null stays, the warning comes once, and no later
    // opening tries again.
    static const lanshu_new_curve_chart_t 工厂 = [] {
        QLibrary 模块(QCoreApplication::applicationDirPath() + QStringLiteral("/liblanshu_charts"));
        auto f = reinterpret_cast<lanshu_new_curve_chart_t>(模块.resolve("lanshu_new_curve_chart"));
        if (!f) qWarning("curve charts unavailable: %s", qPrintable(模块.errorString()));
        return f;
    }();
    return 工厂;
}

// The chart and its controls share the table's place: the chart above, the
// selectors and the period box in a row under it.
constexpr int 控件行上 = 233;
constexpr int 控件行高 = 20;

}  // namespace

曲线面板::曲线面板(QWidget* 页, QWidget* 表, QPushButton* 按钮, 曲线设置 设置,
                   std::function<void(int)> 选择, std::function<void()> 改变)
    : 页_(页), 表_(表), 按钮_(按钮), 设置_(std::move(设置)), 选择_(std::move(选择)),
      改变_(std::move(改变)) {}

void 曲线面板::建立() {
    // 期数框_ marks the build as done because 图_ can stay null; testing that instead would add a
    // second set of radios.
    if (期数框_) return;
    const QRect 表位 = 表_->geometry();
    if (auto 工厂 = 图工厂()) {
        图_ = 工厂(页_, 中(设置_.图名), 中(设置_.图标题));
        图_->部件()->setGeometry(表位.x(), 表位.y(), 表位.width(), 控件行上 - 4 - 表位.y());
        图_->部件()->hide();
    }
    auto* 组 = new QButtonGroup(页_);
    组->setExclusive(true);
    int 左 = 表位.x() + 4;
    for (std::size_t i = 0; i < 设置_.选项.size(); ++i) {
        auto* 钮 = new QRadioButton(中(设置_.选项[i].标题), 页_);
        钮->setObjectName(中("单选框") + QString::number(设置_.首单选框 + static_cast<int>(i)));
        const int 宽 = 设置_.选项宽.at(i);
        钮->setGeometry(左, 控件行上, 宽, 控件行高);
        左 += 宽;
        钮->setChecked(i == 0);
        钮->hide();
        组->addButton(钮);
        QObject::connect(钮, &QRadioButton::clicked, 钮, [this, i] { 选择_(static_cast<int>(i)); });
        单选框_.push_back(钮);
    }
    期数框_ = new QLineEdit(QStringLiteral("50"), 页_);
    期数框_->setObjectName(中(设置_.期数框名));
    期数框_->setAccessibleName(中(设置_.期数框名));
    // right() is x + width - 1, so for a table at x 0 and 400 wide the box covers 348 to 399,
    // flush with its edge.
    期数框_->setGeometry(表位.right() - 51, 控件行上 - 1, 52, 控件行高 + 2);
    期数框_->hide();
    QObject::connect(期数框_, &QLineEdit::textChanged, 期数框_, [this] { 改变_(); });
}

// isHidden() ignores the parents, so an open chart still counts while its page is not showing.
bool 曲线面板::已打开() const { return 图_ && !图_->部件()->isHidden(); }

bool 曲线面板::切换(std::string_view 曲线文本, 平台服务& 平台) {
    // The toggle's state is the table's visibility alone.
    const bool 打开 = !表_->isHidden();
    if (打开) 建立();
    if (图_) 图_->部件()->setVisible(打开);
    表_->setVisible(!打开);
    if (期数框_) 期数框_->setVisible(打开);
    按钮_->setText(中(打开 ? "关闭曲线图" : "打开曲线图"));
    for (auto* 钮 : 单选框_) 钮->setVisible(打开);

    // Runs on closing as well, so a faulty line is reported either way, after the swap is done.
    序列_ = 读取曲线数据(曲线文本, 设置_.值数);
    if (序列_.错误) {
        平台.显示(*序列_.错误);
        return false;
    }
    return true;
}

void 曲线面板::绘制() {
    if (!图_) return;
    for (std::size_t k = 0; k < 单选框_.size(); ++k) {
        if (!单选框_[k]->isChecked()) continue;
        const auto 点集 = 曲线点集(序列_, k, 显示期数(框内文本(期数框_->text())));
        QStringList 标签;
        QList<qreal> 值;
        标签.reserve(static_cast<qsizetype>(点集.size()));
        值.reserve(static_cast<qsizetype>(点集.size()));
        for (const auto& 点 : 点集) {
            标签 << 显示文本(点.标签);
            值 << 点.值;
        }
        图_->绘制(标签, 值, 设置_.选项[k].颜色);
    }
}

void 刷新曲线图(Shell& 壳) {
    if (壳.当前分析页() == 分析页::模式分析) 壳.页面().模式分析页->绘制曲线();
    if (壳.当前分析页() == 分析页::字符串分析) 壳.页面().字符串分析页->绘制曲线();
}

}  // namespace lanshu

#pragma once
// A curve chart: one series of points, each with its label on the horizontal
// axis, in one colour. The charts live in a module of their own
// (bin/liblanshu_charts.so, over Qt Charts), which the program loads when the
// first chart is opened, so that Qt Charts and the OpenGL libraries it pulls
// in stay out of the start-up.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace lanshu {

class 曲线图接口 {
public:
    // The chart's widget, a child of the parent it was made with.
    virtual QWidget* 部件() = 0;
    // Replaces the series: the points from left to right with their labels.
    virtual void 绘制(const QStringList& 标签, const QList<qreal>& 值, const QColor& 颜色) = 0;

    // What the chart holds, as last drawn.
    virtual qsizetype 点数() const = 0;
    virtual QString 标签(qsizetype 点) const = 0;
    virtual qreal 值(qsizetype 点) const = 0;
    virtual QColor 颜色() const = 0;

protected:
    ~曲线图接口() = default;  // owned by its widget's parent
};

}  // namespace lanshu

// The module's one entry: a chart named 名字 (objectName) with its title.
using lanshu_new_curve_chart_t = lanshu::曲线图接口* (*)(QWidget* 父, const QString& 名字,
                                                          const QString& 标题);

#pragma once
// The curve chart of a statistics page with its selectors and period box,
// made when the chart is first opened: it takes the place of the page's hit
// table, swapped by the page's toggle button, and draws the picked series of
// the curve text over the N newest periods.

#include <QColor>
#include <functional>
#include <string_view>
#include <vector>

#include "stats/curves.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lanshu {

class Shell;
class 平台服务;
class 曲线图接口;

struct 曲线选项 {
    const char* 标题;  // the radio's caption
    QColor 颜色;
};

struct 曲线设置 {
    const char* 图名;         // 曲线图 / 曲线图1
    const char* 图标题;       // "模 式 中 奖 曲 线 图"
    int 首单选框;             // 单选框1 / 单选框14: the number of the first radio
    std::vector<曲线选项> 选项;  // one radio per series, in order
    std::vector<int> 选项宽;     // the radios' widths
    const char* 期数框名;     // 编辑框15 / 编辑框11
    std::size_t 值数;          // values a curve line holds
};

class 曲线面板 {
public:
    // 表 is the hit table the chart replaces, 按钮 the toggle (its caption
    // changes); 选择 runs on a radio's click (its 0-based index), 改变 on
    // every change of the period box.
    曲线面板(QWidget* 页, QWidget* 表, QPushButton* 按钮, 曲线设置 设置,
             std::function<void(int)> 选择, std::function<void()> 改变);

    // Steps 1 to 4 of the toggle: swap table and chart, rebuild the series
    // from the curve text. False when a line was faulty: the user has been
    // told and the chart is not to be redrawn.
    bool 切换(std::string_view 曲线文本, 平台服务& 平台);
    // The picked series over the N newest periods; nothing before the first opening.
    void 绘制();

    bool 已打开() const;               // the chart shown
    曲线图接口* 图() const { return 图_; }  // nullptr until first opened

private:
    void 建立();

    QWidget* 页_;
    QWidget* 表_;
    QPushButton* 按钮_;
    曲线设置 设置_;
    std::function<void(int)> 选择_;
    std::function<void()> 改变_;

    曲线图接口* 图_ = nullptr;
    std::vector<QRadioButton*> 单选框_;
    QLineEdit* 期数框_ = nullptr;  // made with the selectors, on the first opening
    曲线序列 序列_;
};

// 刷新曲线图: on page 0 of 高级选择夹1 the mode chart draws, on page 1 the
// string chart; on any other page nothing is drawn.
void 刷新曲线图(Shell& 壳);

}  // namespace lanshu

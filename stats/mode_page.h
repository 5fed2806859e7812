#pragma once
// 高级选择夹1 page 0 "模式分析": the mode hit table 超级列表框1 with its show
// button, the mode curve chart 曲线图 in its place, and the units of the
// filter's step 1, which the filter drives through 步骤一单元().

#include <QWidget>
#include <memory>
#include <string>

#include "stats/page_units.h"

class QPushButton;

namespace lanshu {

class Shell;
class ReportList;
class 曲线面板;
class 命中列表;
class 曲线图接口;

class ModePage : public QWidget {
    Q_OBJECT
public:
    explicit ModePage(Shell& 壳, QWidget* parent = nullptr);
    ~ModePage() override;

    // Appends the rows of a text in the hit-table cache format (fcjlbk1.dat,
    // cjlbk1.dat); lines that do not fit are skipped. Until the page is
    // first shown the rows are kept and put in then, in order.
    void 追加缓存行(std::string 缓存文本);

    // The units of step 1 (their behaviour belongs to the filter).
    enum class 单元 {
        显示模式超级按钮,
        选择模式超级按钮,
        继续选择模式超级按钮,
        保留模式选择框,
        排除模式选择框,
        以大底为准选择框,
        自定义大底选择框,
        不以大底为准选择框,
        标签6,  // the frame lines round the options, which the filter moves
        标签7,
    };
    单元集<单元>& 步骤一单元() { return 单元_; }
    const 单元集<单元>& 步骤一单元() const { return 单元_; }

    // ---- handlers ----------------------------------------------------------
    void _显示模式超级按钮_被单击();  // builds the table, its cache and the curve text
    void _超级按钮4_被单击();         // swaps table and chart
    void _单选框_被单击(int 序号);    // 单选框1 .. 单选框13 (序号 0 .. 12): redraw
    void _编辑框15_内容被改变();      // redraw

    // This page's part of 刷新曲线图: the checked series over N periods.
    void 绘制曲线();
    曲线图接口* 曲线图() const;  // nullptr until the chart is first opened

protected:
    void showEvent(QShowEvent* event) override;

private:
    Shell& 壳_;
    ReportList* 超级列表框1 = nullptr;
    QPushButton* 显示模式超级按钮 = nullptr;
    QPushButton* 超级按钮4 = nullptr;
    单元集<单元> 单元_;
    std::unique_ptr<曲线面板> 曲线_;
    std::unique_ptr<命中列表> 列表_;
};

}  // namespace lanshu

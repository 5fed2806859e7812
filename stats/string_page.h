#pragma once
// 高级选择夹1 page 1 "字符串分析": the string hit table 超级列表框2 with its
// show button, the string curve chart 曲线图1 in its place, and the units of
// the filter's step 2, which the filter drives through 步骤二单元().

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

class StringPage : public QWidget {
    Q_OBJECT
public:
    explicit StringPage(Shell& 壳, QWidget* parent = nullptr);
    ~StringPage() override;

    // Appends the rows of a text in the hit-table cache format (fcjlbk2.dat,
    // cjlbk2.dat); lines that do not fit are skipped. Until the page is
    // first shown the rows are kept and put in then, in order.
    void 追加缓存行(std::string 缓存文本);

    // The units of step 2 (their behaviour belongs to the filter). The
    // frame lines 标签3 .. 标签5 only show and hide.
    enum class 单元 {
        显示字符串超级按钮,
        选择字符串超级按钮,
        保留选择框,
        排除选择框,
        保留1单选框,
        保留2单选框,
        保留3单选框,
        保留12单选框,
        保留23单选框,
        标签3,
        标签4,
        标签5,
    };
    单元集<单元>& 步骤二单元() { return 单元_; }
    const 单元集<单元>& 步骤二单元() const { return 单元_; }

    // ---- handlers ----------------------------------------------------------
    void _显示字符串超级按钮_被单击();  // builds the table, its cache and the curve text
    void _超级按钮5_被单击();           // swaps table and chart
    void _单选框_被单击(int 序号);      // 单选框14 .. 单选框21 (序号 0 .. 7): redraw
    void _编辑框11_内容被改变();        // redraw

    // This page's part of 刷新曲线图: the checked series over N periods.
    void 绘制曲线();
    曲线图接口* 曲线图() const;  // nullptr until the chart is first opened

protected:
    void showEvent(QShowEvent* event) override;

private:
    Shell& 壳_;
    ReportList* 超级列表框2 = nullptr;
    QPushButton* 显示字符串超级按钮 = nullptr;
    QPushButton* 超级按钮5 = nullptr;
    单元集<单元> 单元_;
    std::unique_ptr<曲线面板> 曲线_;
    std::unique_ptr<命中列表> 列表_;
};

}  // namespace lanshu

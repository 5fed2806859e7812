#pragma once
// What the pages and features share of the main window: the output box and
// the progress bar with their conventions, the hidden carriers, the checked
// selectors, page switching, the platform services, and the other pages.
// The main window hands one Shell to every page and feature it hosts; none
// of them reaches into the window's widgets.

#include <filesystem>
#include <string>
#include <string_view>

#include "data/data_folder.h"
#include "kit/platform.h"

class QWidget;

namespace lanshu {

class ModePage;
class StringPage;
class CustomStringPage;
class ResultPage;
class DataUpdatePage;
class CustomBasePage;
class BaseMakerPage;
class CalculatorPage;

// The hidden carriers: texts the features share, as GBK bytes. They are
// never shown and never round-tripped through a widget, so what goes into a
// file is exactly what was read or built.
struct 隐藏数据 {
    std::string 启动提取数据编辑框;  // 3D.dat as read at start-up; empty when missing
    std::string 间距分析编辑框;      // the gap-analysis records, oldest first
    std::string 模式曲线图编辑框;    // mode curve data (moshitongjif.dat)
    std::string 字串曲线图编辑框;    // string curve data (zicuantongjif.dat)
};

// The pages of the two tab controls, for what one page needs of another
// (through that page's own methods). The shell makes them when first asked
// for here, or when the page that holds them first comes forward.
struct 页面集 {
    ModePage* 模式分析页 = nullptr;         // 高级选择夹1 page 0
    StringPage* 字符串分析页 = nullptr;     // 1
    CustomStringPage* 自定义字符串页 = nullptr;  // 2
    ResultPage* 结果页 = nullptr;           // 3
    DataUpdatePage* 数据更新页 = nullptr;   // 4
    CustomBasePage* 自定义大底页 = nullptr; // 5
    BaseMakerPage* 大底制作器页 = nullptr;  // 6
    CalculatorPage* 倍数计算器页 = nullptr; // 选择夹1 page 2
};

// The pages of 选择夹1, switched by code only.
enum class 主页 { 分析 = 0, 显示 = 1, 倍数计算器 = 2, 隐藏容器 = 9, 启动图片 = 10 };

// The pages of 高级选择夹1.
enum class 分析页 {
    模式分析 = 0, 字符串分析 = 1, 自定义字符串 = 2, 结果 = 3, 数据更新 = 4, 自定义大底 = 5,
    大底制作器 = 6
};

class Shell {
public:
    virtual 平台服务& 平台() = 0;
    virtual const 数据目录& 目录() const = 0;
    virtual 隐藏数据& 隐藏() = 0;
    virtual const 页面集& 页面() const = 0;

    // ---- the selector panel ------------------------------------------------
    // The first checked mode selector, 1 .. 12; 0 when none is checked.
    virtual int 选中模式() const = 0;
    // The first checked string box, 1 .. 8; 0 when none is checked.
    virtual int 选中字符串() const = 0;

    // ---- page switching ----------------------------------------------------
    virtual void 选择主页(主页 页) = 0;          // 选择夹1's current page
    virtual void 选择分析页(分析页 页) = 0;      // 高级选择夹1's current page
    virtual 分析页 当前分析页() const = 0;
    virtual void 显示分析夹(bool 显示) = 0;      // 高级选择夹1 visible
    virtual void 隐藏启动图片() = 0;             // 画板2, never shown again
    // The rule 标签2 on 画板1 between the mode selectors and the string boxes,
    // one of the step-2 controls; visible from the start.
    virtual void 显示标签2() = 0;
    // Written with the pages of 高级选择夹1 (1: data update, 0: analysis);
    // nothing reads it.
    int 高级选择夹1显示标志 = 0;

    // ---- the output convention of 显示编辑框 ---------------------------------
    // Before the work: hide 高级选择夹1, hide and empty 显示编辑框, select
    // 选择夹1 page 1, hide 画板2.
    virtual void 准备输出() = 0;
    // After the work: the whole GBK text is set once and the box shown.
    virtual void 完成输出(std::string_view 文本) = 0;
    // 下载历史数据标签 under the output box, shown during a download.
    virtual void 显示下载标签(bool 显示) = 0;
    // 显示编辑框 emptied, then shown or hidden; the page of 选择夹1 stays.
    virtual void 清空输出(bool 显示) = 0;

    // ---- the progress convention of 进度条1 ----------------------------------
    // The handlers run on the UI thread, so the shell repaints the window
    // itself while one works: when the bar is shown, and after that when its
    // value has changed, at most once a frame (16 ms). A repaint takes no
    // user input, so nothing re-enters a running handler.
    virtual void 开始进度(int 最大值, int 位置 = 0) = 0;  // shown, range 0 .. 最大值
    virtual void 设置进度(int 位置) = 0;                  // clamped to the range
    virtual void 推进进度(int 步长) = 0;                  // position += 步长, clamped
    virtual void 结束进度() = 0;                          // position 0, hidden

    // Closes the main window, which ends the program.
    virtual void 关闭主窗口() = 0;
    // The main window, the parent its small windows open over.
    virtual QWidget* 主窗口() = 0;

protected:
    ~Shell() = default;
};

}  // namespace lanshu

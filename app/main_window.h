#pragma once
// The main window 启动窗口: its own header, the toolbar of nine click areas,
// the pop-up menu, the selector panel, the main tab control 选择夹1 (pages
// switched by code), the analysis tabs 高级选择夹1, the output box and the
// progress bar. Every unit carries its name as objectName.
//
// Handlers are plain member functions named after their unit and event; the
// features of the other folders add theirs here and define them in their own
// *_handlers.cpp files. They meet through the units and through 隐藏数据.

#include <QFont>
#include <QWidget>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "data/data_folder.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace lanshu {

// The program's widget style (Fusion), set once per process; main() sets it
// before the window is built so nothing has to be re-polished.
void 使用窗口样式();

// The program's one font family, a CJK face so Chinese shows on a bare machine.
QFont 程序字体(int 像素, bool 粗体 = false);

// The program's font and style: what main() sets before the window is built.
void 使用程序外观();

class CaptionStrip;
class ClickLabel;
class StartPicture;

// The hidden carriers: texts the features share, as GBK bytes. They are
// never shown and never round-tripped through a widget, so what goes into a
// file is exactly what was read or built.
struct 隐藏数据 {
    std::string 启动提取数据编辑框;  // 3D.dat as read at start-up; empty when missing
    std::string 间距分析编辑框;      // the gap-analysis records, oldest first
    std::string 模式曲线图编辑框;    // mode curve data (moshitongjif.dat)
    std::string 字串曲线图编辑框;    // string curve data (zicuantongjif.dat)
};

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // 运行目录: the program's directory; the data folder is 运行目录/岚枢星仪/.
    MainWindow(平台服务& 平台, std::filesystem::path 运行目录, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up, run once before the window is shown. False when the data
    // is wrong and the process must end at once with exit code 0 (the user
    // has been told).
    bool _启动窗口_创建完毕();

    // ---- navigation --------------------------------------------------------
    void _透明标签1_鼠标左键被按下(QPoint 鼠标位置);  // hide 画板2, pop up the menu
    void _透明标签2_鼠标左键被按下();                // deep recommended bets
    void _透明标签3_鼠标左键被按下();                // the analysis pages
    void _透明标签4_鼠标左键被按下();                // the data-update page
    void _透明标签5_鼠标左键被按下();                // test numbers (online, later)
    void _透明标签6_鼠标左键被按下();                // live draw video (online, later)
    void _透明标签7_鼠标左键被按下();                // announcements window (later)
    void _透明标签8_鼠标左键被按下();                // tutorial window (later)
    void _透明标签9_鼠标左键被按下();                // online upgrade (later)
    void _推荐大底_被选择();
    void _验证_被选择();
    void _倍数计算器_被选择();
    void _网站菜单_被选择();  // the maker's site (online, later)
    void _按钮6_被单击();      // " 退  出" of the data-update page
    void _图形按钮1_被单击();  // close: ends the program
    void _图形按钮2_被单击();  // minimise

    // The string boxes: after the toggle, box n checked and the other seven not.
    void _字符串1选择框_被单击();
    void _字符串2选择框_被单击();
    void _字符串3选择框_被单击();
    void _字符串4选择框_被单击();
    void _字符串5选择框_被单击();
    void _字符串6选择框_被单击();
    void _字符串7选择框_被单击();
    void _字符串8选择框_被单击();

    // ---- the output convention of 显示编辑框 ---------------------------------
    // Before the work: hide 高级选择夹1, hide and empty 显示编辑框, select
    // 选择夹1 page 1, hide 画板2.
    void 准备输出();
    // After the work: the whole GBK text is set once and the box shown.
    void 完成输出(std::string_view 文本);

    // ---- the progress convention of 进度条1 ----------------------------------
    // Every change repaints the bar at once without taking user input, so
    // nothing re-enters while a long handler runs on the UI thread.
    void 开始进度(int 最大值, int 位置 = 0);  // shown, range 0 .. 最大值
    void 设置进度(int 位置);                  // clamped to the range
    void 推进进度(int 步长);                  // position += 步长, clamped
    void 结束进度();                          // position 0, hidden

    // ---- shared state ------------------------------------------------------
    隐藏数据& 隐藏() { return 隐藏_; }
    const 隐藏数据& 隐藏() const { return 隐藏_; }
    const 数据目录& 目录() const { return 目录_; }
    平台服务& 平台() { return 平台_; }
    // Written with the pages of 高级选择夹1 (1: data update, 0: analysis);
    // nothing reads it.
    int 高级选择夹1显示标志 = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void 建立头部();
    void 建立工具栏();
    void 建立菜单();
    void 建立选择面板();
    void 建立选择夹();
    void 建立分析页(QWidget* 页);
    void 只选字符串(int n);
    void 精简工具栏();
    void 重载表格(QTreeWidget* 列表, std::string_view 缓存文本, std::size_t 列数);

    平台服务& 平台_;
    数据目录 目录_;
    隐藏数据 隐藏_;

    // header
    QLabel* 启动窗口头标签 = nullptr;
    QLabel* 福彩标签 = nullptr;
    QLabel* 红线标签 = nullptr;
    QToolButton* 图形按钮1 = nullptr;
    QToolButton* 图形按钮2 = nullptr;
    QPoint 拖动偏移_;
    bool 拖动中_ = false;

    // toolbar and menu
    QLabel* 工具框标签 = nullptr;
    CaptionStrip* 标签1 = nullptr;
    std::array<ClickLabel*, 9> 透明标签{};  // 透明标签1 .. 透明标签9
    QMenu* 推荐大底菜单 = nullptr;
    QAction* 推荐大底 = nullptr;
    QAction* 验证 = nullptr;
    QAction* 倍数计算器 = nullptr;
    QAction* 网站菜单 = nullptr;

    // selector panel
    QFrame* 画板1 = nullptr;
    std::array<QRadioButton*, 12> 模式{};           // 模式1 .. 模式12
    QButtonGroup* 模式组_ = nullptr;
    std::array<QCheckBox*, 8> 字符串选择框{};       // 字符串1选择框 .. 字符串8选择框
    QLabel* 广告标签 = nullptr;

    // pages
    QTabWidget* 选择夹1 = nullptr;
    QTabWidget* 高级选择夹1 = nullptr;
    QTreeWidget* 超级列表框1 = nullptr;
    QTreeWidget* 超级列表框2 = nullptr;
    QPushButton* 按钮4 = nullptr;
    QPushButton* 按钮5 = nullptr;
    QPushButton* 按钮6 = nullptr;
    QRadioButton* 分割符号单选框 = nullptr;
    QRadioButton* 添加空格单选框 = nullptr;
    QRadioButton* 删除空格单选框 = nullptr;
    QPlainTextEdit* 显示编辑框 = nullptr;
    bool 显示编辑框字体已设_ = false;
    QLabel* 下载历史数据标签 = nullptr;
    StartPicture* 画板2 = nullptr;

    // bottom strip
    QWidget* 画板3 = nullptr;
    QProgressBar* 进度条1 = nullptr;
};

}  // namespace lanshu

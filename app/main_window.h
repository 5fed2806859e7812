#pragma once
// The main window 启动窗口 is the shell: its own header, the toolbar of nine
// click areas, the pop-up menu, the selector panel, the main tab control
// 选择夹1 (pages switched by code), the analysis tabs 高级选择夹1, the output
// page, the progress strip and the start picture. It hosts the pages, which
// live in their features' folders and make their own units, and the feature
// objects of the toolbar and the menu; it hands all of them one Shell.
// Every unit carries its name as objectName.

#include <QElapsedTimer>
#include <QFont>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_folder.h"
#include "kit/platform.h"
#include "kit/shell.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QTabWidget;
class QToolButton;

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
class RecommendActions;
class FilterFeature;
class OnlineActions;

class MainWindow : public QWidget, public Shell {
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
    void _透明标签3_鼠标左键被按下();                // the analysis pages
    void _透明标签4_鼠标左键被按下();                // the data-update page
    void _倍数计算器_被选择();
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

    // ---- Shell -------------------------------------------------------------
    平台服务& 平台() override { return 平台_; }
    const 数据目录& 目录() const override { return 目录_; }
    隐藏数据& 隐藏() override { return 隐藏_; }
    const 隐藏数据& 隐藏() const { return 隐藏_; }
    const 页面集& 页面() const override;
    int 选中模式() const override;
    int 选中字符串() const override;
    void 选择主页(主页 页) override;
    void 选择分析页(分析页 页) override;
    分析页 当前分析页() const override;
    void 显示分析夹(bool 显示) override;
    void 隐藏启动图片() override;
    void 显示标签2() override;
    void 准备输出() override;
    void 完成输出(std::string_view 文本) override;
    void 显示下载标签(bool 显示) override;
    void 清空输出(bool 显示) override;
    void 开始进度(int 最大值, int 位置 = 0) override;
    void 设置进度(int 位置) override;
    void 推进进度(int 步长) override;
    void 结束进度() override;
    void 关闭主窗口() override;
    QWidget* 主窗口() override { return this; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void 建立头部();
    void 建立工具栏();
    void 建立菜单();
    void 建立选择面板();
    void 建立选择夹();
    void 建立页面();
    void 启动页面();
    QTabWidget* 分析夹();  // 高级选择夹1, with the pages built
    void 只选字符串(int n);
    void 重绘进度(bool 立即);  // 立即: whatever the value and the time
    void 精简工具栏();

    平台服务& 平台_;
    数据目录 目录_;
    隐藏数据 隐藏_;
    页面集 页面_;
    bool 已启动_ = false;  // the start-up has run; the pages take their part when built
    std::unique_ptr<RecommendActions> 推荐_;
    std::unique_ptr<FilterFeature> 过滤_;
    std::unique_ptr<OnlineActions> 在线_;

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
    QFrame* 标签2 = nullptr;                         // the rule before the string boxes
    std::array<QCheckBox*, 8> 字符串选择框{};       // 字符串1选择框 .. 字符串8选择框
    QLabel* 广告标签 = nullptr;

    // pages
    QTabWidget* 选择夹1 = nullptr;
    QTabWidget* 高级选择夹1 = nullptr;  // made with the pages
    QPlainTextEdit* 显示编辑框 = nullptr;
    bool 显示编辑框字体已设_ = false;
    QLabel* 下载历史数据标签 = nullptr;
    StartPicture* 画板2 = nullptr;

    // bottom strip
    QWidget* 画板3 = nullptr;
    QProgressBar* 进度条1 = nullptr;
    QElapsedTimer 进度重绘计时_;  // since the bar was last repainted
    int 已绘进度_ = -1;           // the value it showed then
};

}  // namespace lanshu

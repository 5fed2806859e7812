// The main window driven by objectName: its fixed units, every entry point
// as a user's first action, the navigation of the toolbar, menu and buttons,
// the selectors, the header, and the output and progress conventions the
// features rely on.

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "kit/report_list.h"
#include "kit/ui_text.h"
#include "tests/app/window_fixture.h"
#include "tests/online/loopback_server.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

struct 已启动 : 已启动窗口 {
    QTabWidget* 选择夹1() const { return 单元<QTabWidget>("选择夹1"); }
    QTabWidget* 高级() const { return 单元<QTabWidget>("高级选择夹1"); }
};

// On screen as a person sees it: shown with all its ancestors in an exposed
// window, and not wholly clipped away or covered.
bool 在屏幕上(const QWidget* w) {
    return w->isVisible() && w->window()->windowHandle() &&
           w->window()->windowHandle()->isExposed() && !w->visibleRegion().isEmpty();
}

// A window as the user finds it after starting the program with a valid
// history; its online hosts point at a local server that has no page.
// (The handlers read the settings at every use.)
struct 新窗口 : 已启动窗口 {
    回环服务器 服务器;
    新窗口() {
        const std::string 主机 = 服务器.启动();
        放入("settings.ini", "[hosts]\r\ntest_numbers=" + 主机 + "\r\nvideo=" + 主机 +
                                 "\r\nmaker=" + 主机 + "\r\n");
    }
    // An entry of 推荐大底菜单 clicked in the menu that toolbar item 1 opens.
    void 选菜单(const char* 名字) const {
        按下("透明标签1");
        auto* 菜单 = 单元<QMenu>("推荐大底菜单");
        if (!QTest::qWaitForWindowExposed(菜单)) qFatal("menu not shown");
        QAction* 项 = 窗口->findChild<QAction*>(中(名字));
        QTest::mouseClick(菜单, Qt::LeftButton, {}, 菜单->actionGeometry(项).center());
    }
    // Item 3 shows the analysis tabs; then a click on tab 页.
    void 点标签页(int 页) const {
        按下("透明标签3");
        QTabBar* 栏 = 单元<QTabWidget>("高级选择夹1")->tabBar();
        QTest::mouseClick(栏, Qt::LeftButton, {}, 栏->tabRect(页).center());
    }
};

// Every way into the program's pages, each taken as the first action on a
// new window, with the units that must then be in view. 模态: the units
// belong to the modal window the action opens.
struct 入口 {
    const char* 名;
    std::function<void(const 新窗口&)> 做;
    std::vector<const char*> 单元;
    bool 模态 = false;
};

std::function<void(const 新窗口&)> 按(const char* 名) {
    return [名](const 新窗口& 夹) { 夹.按下(名); };
}
std::function<void(const 新窗口&)> 菜单(const char* 名) {
    return [名](const 新窗口& 夹) { 夹.选菜单(名); };
}
std::function<void(const 新窗口&)> 标签页(int 页) {
    return [页](const 新窗口& 夹) { 夹.点标签页(页); };
}

const std::vector<const char*> 模式分析单元 = {"高级选择夹1", "超级列表框1", "显示模式超级按钮",
                                               "超级按钮4", "保留模式选择框", "排除模式选择框"};
const std::vector<const char*> 数据更新单元 = {"高级选择夹1", "单选框22", "单选框23",
                                               "手工更新数据编辑框", "按钮4", "按钮5", "按钮6"};

const std::vector<入口>& 入口表() {
    static const std::vector<入口> 表 = {
        {"toolbar 推荐大底", 按("透明标签1"), {"推荐大底菜单"}},
        {"toolbar 深度推荐投注", 按("透明标签2"), {"显示编辑框"}},
        {"toolbar 进入分析", 按("透明标签3"), 模式分析单元},
        {"toolbar 更新数据", 按("透明标签4"), 数据更新单元},
        {"toolbar 试机号", 按("透明标签5"), {"显示编辑框"}},
        {"toolbar 开奖收看", 按("透明标签6"), {"画板2"}},  // nothing to open: the start page stays
        {"toolbar 查看公告", 按("透明标签7"), {"编辑框1", "按钮1", "按钮3", "按钮2"}, true},
        {"toolbar 视频教程",
         按("透明标签8"),
         {"文字教程透明标签", "透明标签1", "透明标签2", "透明标签5", "透明标签3", "标签2", "编辑框1",
          "编辑框2", "编辑框3", "编辑框4", "标签3", "按钮2", "按钮1"},
         true},
        {"toolbar 软件更新", 按("透明标签9"), {"画板2"}},  // told it is up to date
        {"menu 推荐大底", 菜单("推荐大底"), {"显示编辑框"}},
        {"menu 验证", 菜单("验证"), {"显示编辑框"}},
        {"menu 倍数计算器",
         菜单("倍数计算器"),
         {"投入期数编辑框", "投入句数编辑框", "起始倍数编辑框", "单句奖金编辑框", "最多投入资金编辑框",
          "预期收益率编辑框", "计算收益按钮", "倍投超级列表框"}},
        {"menu 进入澄湾码艺坊网站", 菜单("网站菜单"), {}},
        {"tab 模式分析", 标签页(0), 模式分析单元},
        {"tab 字符串分析",
         标签页(1),
         {"超级列表框2", "显示字符串超级按钮", "超级按钮5", "保留选择框", "排除选择框"}},
        {"tab 自定义字符串",
         标签页(2),
         {"自定义字符串编辑框", "编辑框8", "编辑框10", "显示自定义字符串超级按钮", "自定义12单选框"}},
        {"tab 结果", 标签页(3), {"结果编辑框"}},
        {"tab 数据更新", 标签页(4), 数据更新单元},
        {"tab 自定义大底",
         标签页(5),
         {"自定义大底编辑框", "分割后编辑框", "待分割编辑框", "分割符号单选框", "添加空格单选框",
          "删除空格单选框"}},
        {"tab 大底制作器",
         标签页(6),
         {"编辑框13", "编辑框14", "按钮13", "按钮14", "按钮15", "按钮16", "按钮17"}},
    };
    return 表;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void fixedUnitsAsDesigned();
    void everyEntryPointShowsItsPageFirstTime();
    void noticeAndTutorialOpenOverTheWindow();
    void menuEntriesAndFirstItem();
    void analysisItemTwiceReturnsToFirstTab();
    void dataUpdateAfterAnalysisThenExit();
    void calculatorStaysWhenAnalysisAlreadyShown();
    void selectorsKeepOneChecked();
    void headerMinimiseCloseAndDrag();
    void outputConvention();
    void progressConvention();
    void progressRepaintsAtMostOncePerFrame();
    void textCrossingKeepsBytes();
    void unitsCarryAccessibleNames();
};

void WindowTest::fixedUnitsAsDesigned() {
    窗口夹具 夹;
    夹.建立全部页面();
    MainWindow& w = *夹.窗口;
    QCOMPARE(w.objectName(), 中("启动窗口"));
    QCOMPARE(w.size(), QSize(671, 555));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.windowTitle(), 中("福彩3d岚枢星仪"));
    QCOMPARE(夹.单元<QLabel>("启动窗口头标签")->text(), 中("         3D岚枢星仪V3.3"));
    QCOMPARE(夹.单元<QLabel>("福彩标签")->text(), 中(" 福彩"));
    for (const char* 名 : {"红线标签", "图形按钮1", "图形按钮2", "工具框标签", "画板1", "广告标签",
                           "画板2", "画板3"})
        夹.单元(名);

    QCOMPARE(夹.单元<QLabel>("标签1")->text(),
             中("推荐大底 深度推荐投注 进入分析 更新数据 试机号 开奖收看 查看公告 视频教程 软件更新"));
    QCOMPARE(夹.单元("标签1")->geometry(), QRect(24, 64, 632, 16));
    const QRect 项[9] = {{24, 64, 64, 16},  {104, 64, 80, 16}, {192, 64, 64, 16},
                         {264, 64, 56, 16}, {336, 64, 40, 16}, {384, 64, 64, 16},
                         {456, 64, 64, 16}, {520, 64, 64, 16}, {592, 64, 56, 16}};
    for (int n = 1; n <= 9; ++n) {
        auto* 标签 = 夹.单元<QLabel>(("透明标签" + std::to_string(n)).c_str());
        QCOMPARE(标签->geometry(), 项[n - 1]);
        QVERIFY(标签->text().isEmpty());
    }

    auto* 选择夹1 = 夹.单元<QTabWidget>("选择夹1");
    QCOMPARE(选择夹1->geometry(), QRect(0, 155, 672, 381));
    QCOMPARE(选择夹1->count(), 11);
    QVERIFY(!选择夹1->tabBar()->isVisibleTo(选择夹1));
    const std::pair<int, const char*> 页[] = {{0, "分析页"},       {1, "显示页"},
                                             {2, "倍数计算器页"}, {9, "隐藏容器页"},
                                             {10, "启动图片页"}};
    for (auto [序, 名] : 页) QCOMPARE(选择夹1->widget(序)->objectName(), 中(名));
    QVERIFY(选择夹1->widget(0)->isAncestorOf(夹.单元("高级选择夹1")));
    QVERIFY(选择夹1->widget(1)->isAncestorOf(夹.单元("显示编辑框")));
    QVERIFY(选择夹1->widget(10)->isAncestorOf(夹.单元("画板2")));
    QVERIFY(选择夹1->widget(9)->children().isEmpty());

    auto* 高级 = 夹.单元<QTabWidget>("高级选择夹1");
    QStringList 标题;
    for (int i = 0; i < 高级->count(); ++i) 标题 << 高级->tabText(i);
    QCOMPARE(标题, QStringList({中("模式分析"), 中("字符串分析"), 中("自定义字符串"), 中("结     果"),
                                中("数据更新"), 中("自定义大底"), 中("大底制作器")}));
    QVERIFY(!夹.可见("高级选择夹1"));
    QVERIFY(高级->widget(4)->isAncestorOf(夹.单元("按钮6")));
    QCOMPARE(夹.单元<QPushButton>("按钮4")->text(), 中("在线更新数据"));
    QCOMPARE(夹.单元<QPushButton>("按钮5")->text(), 中("手工更新数据"));
    QCOMPARE(夹.单元<QPushButton>("按钮6")->text(), 中(" 退  出"));
    for (const char* 名 : {"分割符号单选框", "添加空格单选框", "删除空格单选框"})
        QVERIFY(高级->widget(5)->isAncestorOf(夹.单元(名)));

    auto* 表1 = 夹.单元<ReportList>("超级列表框1");
    auto* 表2 = 夹.单元<ReportList>("超级列表框2");
    QVERIFY(高级->widget(0)->isAncestorOf(表1));
    QVERIFY(高级->widget(1)->isAncestorOf(表2));
    QCOMPARE(表1->内容().columnCount(), 14);
    QCOMPARE(表1->内容().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), 中("期号"));
    QCOMPARE(表1->内容().headerData(13, Qt::Horizontal, Qt::DisplayRole).toString(), 中("12"));
    QCOMPARE(表1->columnWidth(0), 80);
    QCOMPARE(表1->columnWidth(1), 60);
    QCOMPARE(表1->columnWidth(13), 37);
    QCOMPARE(表2->内容().columnCount(), 10);
    QCOMPARE(表2->内容().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), 中("     期   号"));
    QCOMPARE(表2->内容().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), 中(" 奖  号"));
    QCOMPARE(表2->columnWidth(0), 120);
    QCOMPARE(表2->columnWidth(9), 50);

    auto* 显示 = 夹.单元<QPlainTextEdit>("显示编辑框");
    QVERIFY(显示->isReadOnly());
    QCOMPARE(显示->size(), QSize(664, 304));
    QCOMPARE(夹.单元<QLabel>("下载历史数据标签")->text(), 中("正在下载历史数据请稍候........"));
    QVERIFY(!夹.可见("下载历史数据标签"));
    QCOMPARE(夹.单元("画板3")->geometry(), QRect(16, 512, 640, 24));
    QVERIFY(!夹.可见("进度条1"));

    // Odd modes above the even ones, six to a row, 2c+1 over 2c+2.
    auto 模式 = [&](int n) { return 夹.单元<QRadioButton>(("模式" + std::to_string(n)).c_str()); };
    QVERIFY(模式(1)->y() < 模式(2)->y());
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(模式(n)->text(), 中("模式") + QString::number(n));
        QCOMPARE(模式(n)->y(), 模式(n % 2 ? 1 : 2)->y());
        if (n % 2) QCOMPARE(模式(n)->x(), 模式(n + 1)->x());
        if (n > 2) QVERIFY(模式(n)->x() > 模式(n - 2)->x());
    }
    const QPoint 串位[8] = {{362, 3}, {362, 22}, {434, 3}, {434, 22},
                            {506, 3}, {506, 22}, {586, 3}, {586, 22}};
    for (int n = 1; n <= 8; ++n) {
        auto* 框 = 夹.单元<QCheckBox>(("字符串" + std::to_string(n) + "选择框").c_str());
        QCOMPARE(框->text(), 中("字符串") + QString::number(n));
        QCOMPARE(框->geometry(), QRect(串位[n - 1], QSize(64, 24)));
        QCOMPARE(框->isChecked(), n == 1);
    }
}

void WindowTest::everyEntryPointShowsItsPageFirstTime() {
    for (const 入口& 例 : 入口表()) {
        新窗口 夹;
        QStringList 不在屏幕上;
        const auto 查 = [&](const QWidget& 窗) {
            for (const char* 名 : 例.单元) {
                auto* w = 窗.findChild<QWidget*>(QString::fromUtf8(名));
                if (!w && !例.模态) w = 夹.窗口->findChild<QMenu*>(QString::fromUtf8(名));
                // A popup shows when the events have run; nothing waits longer.
                if (!w || !QTest::qWaitFor([w] { return 在屏幕上(w); }, 500))
                    不在屏幕上 << QString::fromUtf8(名);
            }
        };
        if (例.模态)
            在模态窗口中([&](QDialog& 窗) { 查(窗); }, [&] { 例.做(夹); });
        else {
            例.做(夹);
            查(*夹.窗口);
        }
        QVERIFY2(不在屏幕上.isEmpty(),
                 qPrintable(QString::fromUtf8(例.名) + QStringLiteral(": not on screen: ") +
                            不在屏幕上.join(QLatin1Char(' '))));
        // No entry of a window with a valid history ends in a warning, and
        // the popup menu closes with the entry chosen.
        for (const auto& 消息 : 夹.平台.消息)
            QVERIFY2(消息.图标 != 消息图标::错误 && 消息.图标 != 消息图标::警告, 例.名);
        if (QString::fromUtf8(例.名).startsWith(QStringLiteral("menu ")))
            QVERIFY2(!夹.单元("推荐大底菜单")->isVisible(), 例.名);
    }
}

void WindowTest::noticeAndTutorialOpenOverTheWindow() {
    新窗口 夹;
    // Off the screen's centre, so that the two places differ.
    夹.窗口->move(0, 0);
    const QPoint 窗口中心 = 夹.窗口->frameGeometry().center();
    const QPoint 屏幕中心 = 夹.窗口->screen()->availableGeometry().center();
    QVERIFY((窗口中心 - 屏幕中心).manhattanLength() > 40);
    for (const char* 项 : {"透明标签7", "透明标签8"}) {
        QPoint 中心;
        在模态窗口中([&](QDialog& 窗) { 中心 = 窗.frameGeometry().center(); }, [&] { 夹.按下(项); });
        QVERIFY2((中心 - 窗口中心).manhattanLength() <= 2, 项);
    }
}

void WindowTest::menuEntriesAndFirstItem() {
    已启动 夹;
    auto* 菜单 = 夹.单元<QMenu>("推荐大底菜单");
    QStringList 项;
    for (QAction* a : 菜单->actions()) 项 << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(项, QStringList({中("推荐大底"), "-", 中("验证"), 中("倍数计算器"), "-",
                              中("进入澄湾码艺坊网站")}));
    for (const char* 名 : {"推荐大底", "验证", "倍数计算器", "网站菜单"})
        QVERIFY(夹.窗口->findChild<QAction*>(中(名)));

    QVERIFY(夹.可见("画板2"));
    夹.按下("透明标签1");
    QVERIFY(!夹.可见("画板2"));
    QTRY_VERIFY(菜单->isVisible());
    菜单->hide();

    // The menu leaves the page alone until an entry is chosen.
    QCOMPARE(夹.选择夹1()->currentIndex(), 10);
    夹.窗口->findChild<QAction*>(中("倍数计算器"))->trigger();
    QCOMPARE(夹.选择夹1()->currentIndex(), 2);
}

void WindowTest::analysisItemTwiceReturnsToFirstTab() {
    已启动 夹;
    夹.按下("透明标签3");
    QCOMPARE(夹.选择夹1()->currentIndex(), 0);
    QVERIFY(夹.高级()->isVisible());
    QCOMPARE(夹.高级()->currentIndex(), 0);
    QCOMPARE(夹.窗口->高级选择夹1显示标志, 0);

    // The user clicks another tab; the item brings back the first one.
    QTest::mouseClick(夹.高级()->tabBar(), Qt::LeftButton, {},
                      夹.高级()->tabBar()->tabRect(2).center());
    QCOMPARE(夹.高级()->currentIndex(), 2);
    夹.按下("透明标签3");
    QCOMPARE(夹.高级()->currentIndex(), 0);
    QCOMPARE(夹.选择夹1()->currentIndex(), 0);
    QVERIFY(夹.高级()->isVisible());
}

void WindowTest::dataUpdateAfterAnalysisThenExit() {
    已启动 夹;
    夹.按下("透明标签3");
    夹.按下("透明标签4");
    QVERIFY(夹.高级()->isVisible());
    QCOMPARE(夹.高级()->currentIndex(), 4);
    QCOMPARE(夹.窗口->高级选择夹1显示标志, 1);

    夹.单击("按钮6");
    QVERIFY(!夹.可见("高级选择夹1"));
    QCOMPARE(夹.选择夹1()->currentIndex(), 10);
    QVERIFY(夹.单元("画板2")->isVisible());

    // Once item 1 has hidden the picture, the start page stays empty.
    夹.按下("透明标签1");
    夹.单元<QMenu>("推荐大底菜单")->hide();
    夹.按下("透明标签4");
    夹.单击("按钮6");
    QCOMPARE(夹.选择夹1()->currentIndex(), 10);
    QVERIFY(!夹.可见("画板2"));
}

void WindowTest::calculatorStaysWhenAnalysisAlreadyShown() {
    已启动 夹;
    夹.按下("透明标签3");
    夹.高级()->setCurrentIndex(1);
    夹.窗口->findChild<QAction*>(中("倍数计算器"))->trigger();
    QCOMPARE(夹.选择夹1()->currentIndex(), 2);
    夹.按下("透明标签3");
    QCOMPARE(夹.选择夹1()->currentIndex(), 2);
    QCOMPARE(夹.高级()->currentIndex(), 0);

    // With the tabs hidden the item does bring the analysis page forward.
    夹.按下("透明标签4");
    夹.单击("按钮6");
    夹.窗口->findChild<QAction*>(中("倍数计算器"))->trigger();
    夹.按下("透明标签3");
    QCOMPARE(夹.选择夹1()->currentIndex(), 0);
}

void WindowTest::selectorsKeepOneChecked() {
    已启动 夹;
    auto 选中串 = [&] {
        QList<int> 号;
        for (int n = 1; n <= 8; ++n)
            if (夹.单元<QCheckBox>(("字符串" + std::to_string(n) + "选择框").c_str())->isChecked())
                号 << n;
        return 号;
    };
    QCOMPARE(选中串(), QList<int>{1});
    夹.单击("字符串6选择框");
    QCOMPARE(选中串(), QList<int>{6});
    夹.单击("字符串6选择框");  // a click on the checked box leaves it checked
    QCOMPARE(选中串(), QList<int>{6});
    夹.单击("字符串1选择框");
    QCOMPARE(选中串(), QList<int>{1});

    QVERIFY(夹.单元<QRadioButton>("模式1")->isChecked());
    夹.单击("模式12");
    QVERIFY(夹.单元<QRadioButton>("模式12")->isChecked());
    QVERIFY(!夹.单元<QRadioButton>("模式1")->isChecked());

    // What the pages read of the panel through the shell.
    Shell& 壳 = *夹.窗口;
    QCOMPARE(壳.选中模式(), 12);
    夹.单击("字符串8选择框");
    QCOMPARE(壳.选中字符串(), 8);
}

void WindowTest::headerMinimiseCloseAndDrag() {
    已启动 夹;
    MainWindow& w = *夹.窗口;
    const QPoint 起点 = w.pos();
    QWidget* 头 = 夹.单元("启动窗口头标签");
    QTest::mousePress(头, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(头, QPoint(340, 50));
    QTest::mouseRelease(头, Qt::LeftButton, {}, QPoint(340, 50));
    QCOMPARE(w.pos(), 起点 + QPoint(40, 30));

    夹.单击("图形按钮2");
    QVERIFY(w.windowState() & Qt::WindowMinimized);
    w.showNormal();

    夹.单击("图形按钮1");
    QVERIFY(!w.isVisible());
}

void WindowTest::outputConvention() {
    已启动 夹;
    夹.按下("透明标签3");
    夹.窗口->准备输出();
    auto* 显示 = 夹.单元<QPlainTextEdit>("显示编辑框");
    QVERIFY(!夹.可见("高级选择夹1"));
    QVERIFY(!夹.可见("显示编辑框"));
    QVERIFY(显示->toPlainText().isEmpty());
    QVERIFY(!夹.可见("画板2"));
    QCOMPARE(夹.选择夹1()->currentIndex(), 1);

    夹.窗口->完成输出(GBK("推荐大底\r\n0 1 5\r\n"));
    QVERIFY(显示->isVisible());
    QCOMPARE(显示->toPlainText(), 中("推荐大底\n0 1 5\n"));
}

void WindowTest::progressConvention() {
    已启动 夹;
    auto* 条 = 夹.单元<QProgressBar>("进度条1");
    夹.窗口->开始进度(10, 1);
    QVERIFY(条->isVisible());
    QCOMPARE(条->maximum(), 10);
    QCOMPARE(条->value(), 1);
    夹.窗口->推进进度(4);
    QCOMPARE(条->value(), 5);
    夹.窗口->推进进度(8);  // the fixed steps pass the end early: the bar stays full
    QCOMPARE(条->value(), 10);
    夹.窗口->设置进度(30);
    QCOMPARE(条->value(), 10);
    夹.窗口->结束进度();
    QCOMPARE(条->value(), 0);
    QVERIFY(!条->isVisible());
}

namespace {
// The values a progress bar showed, one per paint.
struct 绘出值 : QObject {
    QList<int> 值;
    bool eventFilter(QObject* 对象, QEvent* 事件) override {
        if (事件->type() == QEvent::Paint) 值 << static_cast<QProgressBar*>(对象)->value();
        return false;
    }
};
}  // namespace

void WindowTest::progressRepaintsAtMostOncePerFrame() {
    已启动 夹;
    auto* 条 = 夹.单元<QProgressBar>("进度条1");
    绘出值 绘出;
    条->installEventFilter(&绘出);

    // A quick handler, 199 steps: the bar is painted as it is shown, then
    // once a frame at most.
    QElapsedTimer 计时;
    计时.start();
    夹.窗口->findChild<QAction*>(中("验证"))->trigger();
    const qint64 毫秒 = 计时.elapsed();
    QVERIFY2(绘出.值.size() <= 2 + 毫秒 / 16,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(绘出.值.size()).arg(毫秒)));
    QVERIFY(!条->isVisible());
    // Hidden, it leaves no picture of itself on screen: what the screen shows
    // where it was is what the window paints there now.
    QCoreApplication::processEvents();
    const QRect 处(条->mapTo(夹.窗口.get(), QPoint()), 条->size());
    const QImage 屏上 = 夹.窗口->screen()
                            ->grabWindow(夹.窗口->winId(), 处.x(), 处.y(), 处.width(), 处.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(屏上, 夹.窗口->grab(处).toImage().convertToFormat(QImage::Format_RGB32));

    // A long one: a step a frame after the last paint shows at once; a step
    // that changes nothing paints nothing.
    绘出.值.clear();
    夹.窗口->开始进度(100, 5);
    for (int 位 : {25, 50, 50, 75}) {
        QTest::qSleep(20);
        夹.窗口->设置进度(位);
    }
    QCOMPARE(绘出.值, QList<int>({5, 25, 50, 75}));
    // Within a frame of it a step waits for the next one.
    夹.窗口->设置进度(80);
    QCOMPARE(绘出.值.size(), 4);
    QTest::qSleep(20);
    夹.窗口->推进进度(10);
    QCOMPARE(绘出.值.last(), 90);
    夹.窗口->结束进度();
    QCoreApplication::processEvents();
    QVERIFY(!条->isVisible());
    QCOMPARE(条->value(), 0);
}

void WindowTest::textCrossingKeepsBytes() {
    const std::string gbk = GBK("期号 2006058\r\n奖号 985\r\n\r\n——末行");
    const QString 显示 = 显示文本(gbk);
    QCOMPARE(显示, 中("期号 2006058\n奖号 985\n\n——末行"));
    QVERIFY(框内文本(显示) == gbk);

    QPlainTextEdit 框;
    框.setPlainText(显示);
    QVERIFY(框内文本(框.toPlainText()) == gbk);
}

void WindowTest::unitsCarryAccessibleNames() {
    已启动 夹;
    夹.建立全部页面();
    auto 名 = [&](const char* 单元名) { return 夹.无障碍名(单元名); };
    const char* 词[9] = {"推荐大底", "深度推荐投注", "进入分析", "更新数据", "试机号",
                         "开奖收看", "查看公告",     "视频教程", "软件更新"};
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(名(("透明标签" + std::to_string(n)).c_str()), 中(词[n - 1]));
    const std::pair<const char*, const char*> 单元[] = {
        {"图形按钮1", "关闭"},         {"图形按钮2", "最小化"},
        {"显示编辑框", "显示编辑框"},  {"超级列表框1", "超级列表框1"},
        {"超级列表框2", "超级列表框2"}, {"模式7", "模式7"},
        {"字符串3选择框", "字符串3"},  {"按钮4", "在线更新数据"}};
    for (auto [单元名, 期望] : 单元) QCOMPARE(名(单元名), 中(期望));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"

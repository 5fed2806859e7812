// The main window driven by objectName: its fixed units, the navigation of
// the toolbar, menu and buttons, the selectors, the header, and the output
// and progress conventions the features rely on.

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "kit/report_list.h"
#include "kit/ui_text.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

struct 已启动 : 已启动窗口 {
    QTabWidget* 选择夹1() const { return 单元<QTabWidget>("选择夹1"); }
    QTabWidget* 高级() const { return 单元<QTabWidget>("高级选择夹1"); }
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void fixedUnitsAsDesigned();
    void menuEntriesAndFirstItem();
    void analysisItemTwiceReturnsToFirstTab();
    void dataUpdateAfterAnalysisThenExit();
    void calculatorStaysWhenAnalysisAlreadyShown();
    void selectorsKeepOneChecked();
    void headerMinimiseCloseAndDrag();
    void outputConvention();
    void progressConvention();
    void textCrossingKeepsBytes();
    void unitsCarryAccessibleNames();
};

void WindowTest::fixedUnitsAsDesigned() {
    窗口夹具 夹;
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

// The two statistics pages on the real window: the show buttons with their
// tables, files and buttons, what a restart reloads, and the two charts.

#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "kit/report_list.h"
#include "kit/ui_text.h"
#include "stats/curve_chart.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

QList<QStringList> 全部行(const ReportList* 表) {
    const ReportModel& 内容 = 表->内容();
    QList<QStringList> 行;
    for (int i = 0; i < 内容.行数(); ++i) {
        QStringList 格;
        for (int c = 0; c < 内容.columnCount(); ++c) 格 << 内容.格(i, c);
        行 << 格;
    }
    return 行;
}

// The list as its cache holds it: every cell followed by "\", CR LF a row.
std::string 缓存形式(const QList<QStringList>& 行) {
    std::string 文本;
    for (const auto& 格 : 行) {
        for (const auto& c : 格) 文本 += c.toStdString() + "\\";
        文本 += "\r\n";
    }
    return 文本;
}

bool 已载入图表模块() {
    QFile 映射(QStringLiteral("/proc/self/maps"));
    return 映射.open(QIODevice::ReadOnly) && 映射.readAll().contains("liblanshu_charts");
}

// A started window with a full history, shown on the analysis pages.
struct 统计夹具 : 窗口夹具 {
    explicit 统计夹具(bool 带缓存 = false) {
        放入("3D.dat", 二百期历史());
        if (带缓存)
            for (const char* 名 : {"fcjlbk1.dat", "fcjlbk2.dat", "cjlbk1.dat", "cjlbk2.dat"}) 放入夹具(名);
        if (!窗口->_启动窗口_创建完毕()) qFatal("start-up failed");
        窗口->show();
        按下("透明标签3");
    }
    void 到页(int 页) const { 单元<QTabWidget>("高级选择夹1")->setCurrentIndex(页); }
    ModePage* 模式页() const { return 窗口->页面().模式分析页; }
    StringPage* 字串页() const { return 窗口->页面().字符串分析页; }
    void 设期数(const char* 框, const char* 文本) const { 单元<QLineEdit>(框)->setText(中(文本)); }
};

}  // namespace

class StatsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void showModesBuildsTableFilesAndOpensStepOne();
    void showStringsBuildsTableFilesAndShowsStepTwo();
    void restartReloadsTheSameRows();
    void listsReadAsTablesByAssistiveTechnology();
    void headersReachTheListsRightEdge();
    void modeChartDrawsTheNewestPeriods();
    void stringChartDrawsOnItsOwnPage();
    void badCurveLineKeepsTheNewerLines();
    void chartWithoutPointsDrawsNoLine();
};

void StatsPagesTest::showModesBuildsTableFilesAndOpensStepOne() {
    统计夹具 夹(true);
    auto* 表 = 夹.单元<ReportList>("超级列表框1");
    QCOMPARE(表->内容().行数(), 7);  // the cache, then the optional rows twice
    auto& 单元 = 夹.模式页()->步骤一单元();
    QVERIFY(单元.可见(ModePage::单元::选择模式超级按钮));
    QCOMPARE(单元.左边(ModePage::单元::选择模式超级按钮), 112);

    for (int 次 = 0; 次 < 2; ++次) {
        夹.单击("显示模式超级按钮");
        QCOMPARE(表->内容().行数(), 199);  // not 398, and nothing of the start-up
    }
    const auto 行 = 全部行(表);
    // Titled with the label of the period after the previous draw: across
    // the year's end the old year's last issue plus one.
    QCOMPARE(行[0][0], 中("2005218"));
    QCOMPARE(行[141][0], 中("2005359"));
    QCOMPARE(行[142][0], 中("2006002"));
    // 589 holds the pairs 89 (modes 2, 6), 59 (modes 7, 9, 10).
    QCOMPARE(行[198], QStringList({"2006058", "589", "0", "1", "0", "0", "0", "1", "1", "0", "1",
                                   "1", "0", "0"}));
    QVERIFY(夹.可见("超级列表框1"));

    const std::string 缓存 = 读字节(夹.数据("fcjlbk1.dat"));
    QCOMPARE(缓存.size(), 7562u);
    QCOMPARE(缓存, 缓存形式(行));
    QCOMPARE(读字节(夹.数据("moshitongjif.dat")), 夹.窗口->隐藏().模式曲线图编辑框);
    QVERIFY(夹.窗口->隐藏().模式曲线图编辑框.ends_with("2006058 0 1 0 0 0 1 1 0 1 1 0 0 5\r\n"));

    QVERIFY(!单元.可见(ModePage::单元::显示模式超级按钮));
    QVERIFY(单元.可见(ModePage::单元::选择模式超级按钮));
    QCOMPARE(单元.左边(ModePage::单元::选择模式超级按钮), 96);
    QVERIFY(!单元.可见(ModePage::单元::继续选择模式超级按钮));
    // The chart's toggle stands clear of the step-1 units in view.
    const QRect 开关 = 夹.单元("超级按钮4")->geometry();
    for (const char* 名 : {"选择模式超级按钮", "标签6", "标签7", "以大底为准选择框"})
        QVERIFY2(!开关.intersects(夹.单元(名)->geometry()), 名);
    QVERIFY(!夹.可见("画板2"));
    QVERIFY(夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText().isEmpty());
    QVERIFY(夹.平台.消息.empty());
    QVERIFY(!已载入图表模块());  // nothing has opened a chart
}

void StatsPagesTest::showStringsBuildsTableFilesAndShowsStepTwo() {
    统计夹具 夹(true);
    夹.到页(1);
    auto* 表 = 夹.单元<ReportList>("超级列表框2");
    QCOMPARE(表->内容().行数(), 5);
    auto& 单元 = 夹.字串页()->步骤二单元();
    using U = StringPage::单元;
    // The step-2 controls in their design: visible, keep and part 2 checked.
    QVERIFY(单元.选中(U::保留选择框) && !单元.选中(U::排除选择框) && 单元.选中(U::保留2单选框));
    QCOMPARE(单元.标题(U::保留12单选框), 中("保留1-2"));
    单元.设置可见(U::保留3单选框, false);  // as if hidden: the button shows them all
    单元.设置可见(U::标签4, false);

    for (int 次 = 0; 次 < 2; ++次) {
        夹.单击("显示字符串超级按钮");
        QCOMPARE(表->内容().行数(), 200);
    }
    const auto 行 = 全部行(表);
    QCOMPARE(行[0][0], 中("2005217"));
    QCOMPARE(行[199], QStringList({"2006058", "985", "2", "3", "2", "2", "1", "2", "2", "1"}));
    QCOMPARE(读字节(夹.数据("fcjlbk2.dat")).size(), 6000u);
    QCOMPARE(读字节(夹.数据("fcjlbk2.dat")), 缓存形式(行));
    QCOMPARE(读字节(夹.数据("zicuantongjif.dat")).size(), 5000u);
    QCOMPARE(读字节(夹.数据("zicuantongjif.dat")), 夹.窗口->隐藏().字串曲线图编辑框);

    for (U u : {U::选择字符串超级按钮, U::保留选择框, U::排除选择框, U::保留1单选框, U::保留2单选框,
                U::保留3单选框, U::保留12单选框, U::保留23单选框, U::标签3, U::标签4, U::标签5})
        QVERIFY(单元.可见(u));
    QVERIFY(夹.可见("标签2"));
    QVERIFY(!单元.可见(U::显示字符串超级按钮));
}

void StatsPagesTest::restartReloadsTheSameRows() {
    统计夹具 夹;
    夹.单击("显示模式超级按钮");
    夹.到页(1);
    夹.单击("显示字符串超级按钮");
    const auto 模式行 = 全部行(夹.单元<ReportList>("超级列表框1"));
    const auto 字串行 = 全部行(夹.单元<ReportList>("超级列表框2"));

    MainWindow 再启(夹.平台, 夹.运行目录());
    QVERIFY(再启._启动窗口_创建完毕());
    QCOMPARE(再启.隐藏().模式曲线图编辑框, 夹.窗口->隐藏().模式曲线图编辑框);
    QCOMPARE(再启.隐藏().字串曲线图编辑框, 夹.窗口->隐藏().字串曲线图编辑框);
    再启.show();
    再启._透明标签3_鼠标左键被按下();
    再启.选择分析页(分析页::字符串分析);
    QCOMPARE(全部行(再启.findChild<ReportList*>(中("超级列表框1"))), 模式行);
    QCOMPARE(全部行(再启.findChild<ReportList*>(中("超级列表框2"))), 字串行);
}

// A screen reader finds each list as a table: its name, its rows and
// columns, the column headers and the cells as the list shows them.
void StatsPagesTest::listsReadAsTablesByAssistiveTechnology() {
    统计夹具 夹(true);
    struct 例 {
        const char* 名;
        int 页, 行数, 列数;
        const char *首头, *末头, *格;  // the cell in the last row and column
    };
    for (const 例& e : {例{"超级列表框1", 0, 7, 14, "期号", "12", "1"},
                        例{"超级列表框2", 1, 5, 10, "     期   号", "8", "1"}}) {
        夹.到页(e.页);
        QCoreApplication::processEvents();  // the view lays its rows out
        QAccessibleInterface* 表 = QAccessible::queryAccessibleInterface(夹.单元(e.名));
        QVERIFY(表);
        QCOMPARE(表->text(QAccessible::Name), 中(e.名));
        QAccessibleTableInterface* 格表 = 表->tableInterface();
        QVERIFY2(格表, e.名);
        QCOMPARE(格表->rowCount(), e.行数);
        QCOMPARE(格表->columnCount(), e.列数);
        const auto* 内容 = &夹.单元<ReportList>(e.名)->内容();
        for (int r : {0, e.行数 - 1})
            for (int c : {0, 1, e.列数 - 1})
                QCOMPARE(格表->cellAt(r, c)->text(QAccessible::Name), 内容->格(r, c));
        QCOMPARE(格表->cellAt(e.行数 - 1, e.列数 - 1)->text(QAccessible::Name), 中(e.格));
        auto 列头 = [&](int c) {
            // The header cells are made for the caller and left to it: handed
            // to the registry, which deletes them.
            const auto 头 = 格表->cellAt(0, c)->tableCellInterface()->columnHeaderCells();
            const QString 名 = 头.isEmpty() ? QString() : 头.front()->text(QAccessible::Name);
            for (QAccessibleInterface* 格 : 头)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(格));
            return 名;
        };
        QCOMPARE(列头(0), 中(e.首头));
        QCOMPARE(列头(e.列数 - 1), 中(e.末头));
    }
}

// The header runs on to the list's right edge past the last column, whose
// width stays as designed: the face of a section, not the page, is seen there.
void StatsPagesTest::headersReachTheListsRightEdge() {
    统计夹具 夹(true);
    struct 例 {
        const char* 名;
        int 页;
        QList<int> 列宽;
    };
    const QList<int> 宽37(12, 37), 宽50(8, 50);
    for (const 例& e : {例{"超级列表框1", 0, QList<int>{80, 60} + 宽37},
                        例{"超级列表框2", 1, QList<int>{120, 80} + 宽50}}) {
        夹.到页(e.页);
        auto* 表 = 夹.单元<ReportList>(e.名);
        QList<int> 列宽;
        for (int c = 0; c < 表->内容().columnCount(); ++c) 列宽 << 表->columnWidth(c);
        QCOMPARE(列宽, e.列宽);
        QHeaderView* 头 = 表->header();
        QCOMPARE(头->width(), 表->viewport()->width());
        const int 止 = 头->length();
        QVERIFY2(止 + 8 < 头->width(), e.名);
        const QImage 图 = 头->grab().toImage();
        auto 竖条 = [&](int x) {
            QList<QRgb> 点;
            for (int y = 0; y < 图.height(); ++y) 点 << 图.pixel(x, y);
            return 点;
        };
        // Just inside the last section (its caption is centred) and past it.
        for (int x : {止 + 2, (止 + 头->width()) / 2, 头->width() - 3})
            QCOMPARE(竖条(x), 竖条(止 - 3));
    }
}

void StatsPagesTest::modeChartDrawsTheNewestPeriods() {
    统计夹具 夹;
    QVERIFY(!已载入图表模块());
    夹.单击("显示模式超级按钮");
    const auto 行 = 全部行(夹.单元<ReportList>("超级列表框1"));
    auto 命中数 = [&](int r) {
        int n = 0;
        for (int c = 2; c < 14; ++c) n += 行[r][c] == "1";
        return n;
    };

    夹.单击("超级按钮4");
    QVERIFY(已载入图表模块());
    曲线图接口* 图 = 夹.模式页()->曲线图();
    QVERIFY(图);
    QCOMPARE(图->部件()->objectName(), 中("曲线图"));
    QVERIFY(夹.可见("曲线图") && !夹.可见("超级列表框1") && 夹.可见("编辑框15"));
    QCOMPARE(夹.单元<QPushButton>("超级按钮4")->text(), 中("关闭曲线图"));
    for (int n = 1; n <= 13; ++n) QVERIFY(夹.可见(("单选框" + std::to_string(n)).c_str()));
    QCOMPARE(夹.单元<QLineEdit>("编辑框15")->text(), 中("50"));

    // Mode 1 (单选框1, red) over the 50 newest periods, oldest left.
    QCOMPARE(图->点数(), 50);
    QCOMPARE(图->标签(0), 行[149][0].right(3));
    QCOMPARE(图->值(0), 行[149][2].toDouble());
    QCOMPARE(图->标签(49), 中("058"));
    QCOMPARE(图->颜色(), QColor(255, 0, 0));
    auto* 序列 = qobject_cast<QLineSeries*>(
        夹.单元<QChartView>("曲线图")->chart()->series().value(0));
    QVERIFY(序列);
    QCOMPARE(序列->count(), 50);
    QCOMPARE(序列->color(), QColor(255, 0, 0));

    // The modes hit, redrawn at every change of N.
    夹.单击("单选框13");
    struct 例 {
        const char* N;
        int 点数, 首行;
    };
    for (const 例& e : {例{"50", 50, 149}, 例{"1", 1, 198}, 例{"30.5", 30, 169}, 例{"500", 199, 0},
                        例{"0", 0, 0}, 例{"", 0, 0}, 例{"-4", 0, 0}}) {
        夹.设期数("编辑框15", e.N);
        QCOMPARE(图->点数(), e.点数);
        if (!e.点数) continue;
        QCOMPARE(图->标签(0), 行[e.首行][0].right(3));
        QCOMPARE(图->值(0), 命中数(e.首行));
        QCOMPARE(图->标签(e.点数 - 1), 中("058"));
        QCOMPARE(图->值(e.点数 - 1), 命中数(198));
    }
    夹.设期数("编辑框15", "50");
    夹.单击("单选框11");
    QCOMPARE(图->颜色(), QColor(255, 255, 255));

    // Closing: the table back, the controls hidden, the caption again.
    夹.单击("超级按钮4");
    QVERIFY(!夹.可见("曲线图") && 夹.可见("超级列表框1") && !夹.可见("编辑框15"));
    QVERIFY(!夹.可见("单选框1") && !夹.可见("单选框13"));
    QCOMPARE(夹.单元<QPushButton>("超级按钮4")->text(), 中("打开曲线图"));

    // Showing the modes with the chart open leaves the chart in front, so
    // the toggle still closes it.
    夹.单击("超级按钮4");
    夹.单击("显示模式超级按钮");
    QVERIFY(夹.可见("曲线图") && !夹.可见("超级列表框1"));
    夹.单击("超级按钮4");
    QVERIFY(!夹.可见("曲线图") && 夹.可见("超级列表框1"));
    QVERIFY(夹.平台.消息.empty());
}

void StatsPagesTest::stringChartDrawsOnItsOwnPage() {
    统计夹具 夹;
    夹.到页(1);
    夹.单击("显示字符串超级按钮");
    const auto 行 = 全部行(夹.单元<ReportList>("超级列表框2"));
    夹.单击("超级按钮5");
    曲线图接口* 图 = 夹.字串页()->曲线图();
    QVERIFY(图);
    QCOMPARE(图->部件()->objectName(), 中("曲线图1"));
    QCOMPARE(图->点数(), 50);
    QCOMPARE(图->标签(0), 行[150][0].right(3));
    QCOMPARE(图->值(0), 行[150][2].toDouble());
    QCOMPARE(图->标签(49), 中("058"));
    QCOMPARE(图->值(49), 2.0);  // 985 in string 1
    夹.单击("单选框15");
    QCOMPARE(图->值(49), 3.0);
    QCOMPARE(图->颜色(), QColor(0, 0, 255));
    夹.设期数("编辑框11", "300");
    QCOMPARE(图->点数(), 200);
    QCOMPARE(图->标签(0), 中("217"));

    // On another page nothing is drawn: the chart keeps its points.
    夹.到页(0);
    夹.设期数("编辑框11", "5");
    QCOMPARE(图->点数(), 200);
    // The mode chart, opened without a table built, draws the start-up's
    // (here empty) curve text: no point, no crash.
    夹.单击("超级按钮4");
    QCOMPARE(夹.模式页()->曲线图()->点数(), 0);
}

void StatsPagesTest::badCurveLineKeepsTheNewerLines() {
    统计夹具 夹;
    auto& 曲线 = 夹.窗口->隐藏().模式曲线图编辑框;
    曲线 = "2006056 0 0 0 0 0 0 0 0 0 0 0 1 1\r\n"
           "2006057 0 0 0 0 0 0 0 0 0 0 0 1\r\n"  // 12 values
           "  2006058 1 0 0 0 0 0 0 0 0 0 0 0 1  \r\n\r\n"
           "2006059 1 1 0 0 0 0 0 0 0 0 0 0 2\r\n";
    夹.单击("超级按钮4");
    QCOMPARE(夹.平台.消息.size(), 1u);
    QCOMPARE(夹.平台.消息[0].文本, 中("请检查数据格式！"));
    QVERIFY(夹.平台.消息[0].标题.isEmpty());
    QCOMPARE(夹.平台.消息[0].图标, 消息图标::信息);
    QVERIFY(夹.可见("曲线图"));
    QCOMPARE(夹.模式页()->曲线图()->点数(), 0);  // not redrawn

    // The next redraw has the two lines newer than the faulty one.
    夹.单击("单选框2");
    曲线图接口* 图 = 夹.模式页()->曲线图();
    QCOMPARE(图->点数(), 2);
    QCOMPARE(图->标签(0), 中("058"));
    QCOMPARE(图->值(0), 0.0);
    QCOMPARE(图->标签(1), 中("059"));
    QCOMPARE(图->值(1), 1.0);
}

void StatsPagesTest::chartWithoutPointsDrawsNoLine() {
    统计夹具 夹;
    夹.单击("显示模式超级按钮");
    夹.单击("超级按钮4");
    auto* 视图 = 夹.单元<QChartView>("曲线图");
    QTRY_VERIFY(!视图->chart()->plotArea().isEmpty());
    // Inside the plot, clear of its frame: only the background, once the
    // points are gone (the grid lines of the removed labels went with them).
    const auto 线外 = [&] {
        const QImage 图 = 视图->grab().toImage();
        const QRect 内 = 视图->chart()->plotArea().toAlignedRect().adjusted(4, 4, -4, -4);
        const QRgb 底 = 图.pixel(内.topLeft());
        int 异 = 0;
        for (int x = 内.left(); x <= 内.right(); ++x)
            异 += 图.pixel(x, 内.center().y()) != 底;
        return 异;
    };
    QVERIFY(线外() > 0);  // the curve and its grid
    夹.设期数("编辑框15", "");
    QCOMPARE(夹.模式页()->曲线图()->点数(), 0);
    QCOMPARE(线外(), 0);
}

QTEST_MAIN(StatsPagesTest)
#include "stats_pages_test.moc"

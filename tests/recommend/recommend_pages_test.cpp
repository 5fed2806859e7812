// The custom-base page, the base maker and the calculator on the real window,
// driven by a user's clicks and typing.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "kit/report_list.h"
#include "kit/ui_text.h"
#include "recommend/custom_base_page.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

struct 已启动 : 已启动窗口 {
    // Messages from the start-up are dropped, so the counts checked later cover only what the test
    // itself causes.
    已启动() { 平台.消息.clear(); }
    QTabWidget* 高级() const { return 单元<QTabWidget>("高级选择夹1"); }
    // The analysis item, then a click on the tab of page n.
    void 到分析页(int n) const {
        按下("透明标签3");
        QTabBar* 标签栏 = 高级()->tabBar();
        QTest::mouseClick(标签栏, Qt::LeftButton, {}, 标签栏->tabRect(n).center());
        // QVERIFY would only return from this helper and let the test go on with the wrong page,
        // so a failed switch ends the whole program.
        if (高级()->currentIndex() != n) qFatal("tab %d not shown", n);
    }
    QString 文本(const char* 名字) const { return 单元<QPlainTextEdit>(名字)->toPlainText(); }
    void 键入(const char* 名字, const QStringList& 行) const {
        auto* 框 = 单元(名字);
        QTest::keyClick(框, Qt::Key_End, Qt::ControlModifier);  // under the text already there
        // Return is pressed between lines but not after the last, so typed text has no final line
        // end.
        for (int i = 0; i < 行.size(); ++i) {
            if (i > 0) QTest::keyClick(框, Qt::Key_Return);
            QTest::keyClicks(框, 行[i]);
        }
    }
    void 改写(const char* 名字, const char* 文字) const {
        auto* 框 = 单元<QLineEdit>(名字);
        框->selectAll();
        QTest::keyClicks(框, 中(文字));
    }
    // Gives the base as stored bytes with "\r\n", where 文本 gives the box's text with plain "\n".
    const std::string& 自定义大底() const { return 窗口->页面().自定义大底页->自定义大底(); }
};

}  // namespace

// Each slot starts its own window, so no text, tab or message carries over from one to the next.
class RecommendPagesTest : public QObject {
    Q_OBJECT

private slots:
    void customBaseMovesTextBetweenTheBoxes();
    void customBaseFilesKeepTheirBytes();
    void baseMakerCountsAndHandsOverToPage5();
    void calculatorDefaultTableCapAndRefusal();
};

void RecommendPagesTest::customBaseMovesTextBetweenTheBoxes() {
    已启动 夹;
    夹.到分析页(5);
    QVERIFY(夹.单元<QRadioButton>("添加空格单选框")->isChecked());
    const std::pair<const char*, const char*> 名[] = {
        {"自定义大底编辑框", "自定义大底"}, {"分割后编辑框", "转换后数据"},
        {"待分割编辑框", "转换前数据"},     {"编辑框7", "输入分割符号"},
        {"按钮8", "转换格式"},             {"超级按钮2", "<--"}};
    for (auto [单元名, 期望] : 名) QCOMPARE(夹.无障碍名(单元名), 中(期望));

    // Adding spaces keeps a line's first, second and last characters: "12" becomes "1 2 2" and
    // "0156" becomes "0 1 6". All four results are 5 bytes long, so "<--" takes them all.
    夹.键入("待分割编辑框", {"015", "889", "12", "0156"});
    夹.单击("按钮8");
    QCOMPARE(夹.文本("分割后编辑框"), 中("0 1 5\n8 8 9\n1 2 2\n0 1 6\n"));
    夹.单击("超级按钮2");  // "<--"
    QCOMPARE(夹.文本("自定义大底编辑框"), 中("0 1 5\n8 8 9\n1 2 2\n0 1 6\n"));
    QVERIFY(夹.自定义大底() == "0 1 5\r\n8 8 9\r\n1 2 2\r\n0 1 6\r\n");

    夹.单击("删除空格单选框");
    夹.单击("超级按钮1");  // "-->": the converted lines back to the input
    QCOMPARE(夹.文本("待分割编辑框"), 夹.文本("分割后编辑框"));
    夹.单击("按钮8");
    QCOMPARE(夹.文本("分割后编辑框"), 中("015\n889\n122\n016\n"));
    // The arrow replaces the base even when no line qualifies, which leaves it empty instead of
    // keeping the earlier four lines.
    夹.单击("超级按钮2");  // 3-byte lines: none is taken
    QVERIFY(夹.自定义大底().empty());

    夹.单击("分割符号单选框");
    夹.单击("按钮12");
    QVERIFY(夹.文本("待分割编辑框").isEmpty());
    // Splitting keeps the blank before "1 2 3", a 6-byte line that is trimmed only when "<--"
    // takes it; "015" has 3 bytes and is left out.
    夹.键入("待分割编辑框", {"0 1 5,0 2 7, 1 2 3,015"});
    夹.改写("编辑框7", ",");
    夹.单击("按钮8");
    QCOMPARE(夹.文本("分割后编辑框"), 中("0 1 5\n0 2 7\n 1 2 3\n015\n"));
    夹.单击("超级按钮2");
    QVERIFY(夹.自定义大底() == "0 1 5\r\n0 2 7\r\n1 2 3\r\n");

    // Typed by hand into the base: that is the custom base now.
    夹.键入("自定义大底编辑框", {"4 5 6"});
    QVERIFY(夹.自定义大底() == "0 1 5\r\n0 2 7\r\n1 2 3\r\n4 5 6");
    夹.单击("超级按钮3");  // upper "-->": the base back out, the base box emptied
    QCOMPARE(夹.文本("分割后编辑框"), 中("0 1 5\n0 2 7\n1 2 3\n4 5 6"));
    QVERIFY(夹.自定义大底().empty());
    夹.单击("按钮11");
    QVERIFY(夹.文本("分割后编辑框").isEmpty());
    夹.单击("超级按钮2");
    夹.单击("按钮10");
    QVERIFY(夹.文本("自定义大底编辑框").isEmpty());
    QVERIFY(夹.平台.消息.empty());
}

void RecommendPagesTest::customBaseFilesKeepTheirBytes() {
    已启动 夹;
    夹.到分析页(5);
    // A GBK line, a byte pair that is no GBK, and a lone line feed.
    const std::string 字节 = GBK("0 1 5\r\n大底\r\n") + "\x81\x20\n1 2 3\r\n";
    const auto 文件 = 夹.运行目录() / "base.txt";
    写字节(文件, 字节);
    夹.平台.文件选择.push_back(QString::fromStdString(文件.string()));
    夹.单击("按钮7");
    // The base must equal the file byte for byte. Text rebuilt from the box could not do that,
    // since the box shows "\r\n" and a lone "\n" alike.
    QVERIFY(夹.自定义大底() == 字节);
    QCOMPARE(夹.平台.文件过滤.back(), 中("文本文件 (*.txt)"));

    夹.平台.文件选择.push_back(QString::fromStdString(文件.string()));
    夹.单击("按钮9");
    夹.单击("超级按钮1");  // the empty converted box replaces the input
    QVERIFY(夹.文本("待分割编辑框").isEmpty());
    夹.平台.文件选择.push_back(QString::fromStdString(文件.string()));
    夹.单击("按钮9");
    QCOMPARE(夹.文本("待分割编辑框"), 显示文本(字节));

    // Cancelled, and a folder that cannot be read: the boxes keep their text.
    夹.单击("按钮7");
    // Choosing a folder makes the read fail. That gives the single message counted below, which
    // names the path; the cancelled choice before it gives none.
    夹.平台.文件选择.push_back(QString::fromStdString(夹.运行目录().string()));
    夹.单击("按钮9");
    QVERIFY(夹.自定义大底() == 字节);
    QCOMPARE(夹.文本("待分割编辑框"), 显示文本(字节));
    QCOMPARE(夹.平台.消息.size(), std::size_t{1});
    QVERIFY(夹.平台.消息[0].文本.contains(QString::fromStdString(夹.运行目录().string())));
}

void RecommendPagesTest::baseMakerCountsAndHandsOverToPage5() {
    已启动 夹;
    夹.到分析页(6);
    QCOMPARE(夹.无障碍名("编辑框13"), 中("编辑框13"));
    QCOMPARE(夹.无障碍名("编辑框14"), 中("编辑框14"));

    const auto 文件 = 夹.运行目录() / "lists.txt";
    写字节(文件, "015\r\n123\r\n015\r\n456\r\n015\r\n");
    夹.平台.文件选择.push_back(QString::fromStdString(文件.string()));
    夹.单击("按钮14");
    QCOMPARE(夹.平台.文件过滤.back(), 中("文本文件 (*.txt)"));
    夹.键入("编辑框13", {"789", "123"});  // two more lines typed under the file's
    夹.单击("按钮13");
    const QString 结果 = 中("  一次    \n456\n789\n  二次    \n123\n  三次    \n015\n");
    QCOMPARE(夹.文本("编辑框14"), 结果);
    // The input has 5 + 2 = 7 lines. The result also has 7: three headings and four different
    // numbers, grouped by how often each occurs.
    QCOMPARE(夹.单元<QLabel>("标签28")->text(), 中("共有7行"));
    QCOMPARE(夹.单元<QLabel>("标签27")->text(), 中("共有7行"));

    夹.单击("按钮17");
    QCOMPARE(夹.高级()->currentIndex(), 5);
    QCOMPARE(夹.文本("待分割编辑框"), 结果);
    QCOMPARE(夹.文本("编辑框14"), 结果);  // kept
    // Without spaces the headings shrink to two characters, 4 bytes in GBK, and the numbers have 3
    // bytes, so "<--" finds nothing to take.
    夹.单击("删除空格单选框");
    夹.单击("按钮8");
    夹.单击("超级按钮2");  // the headings are no 5- or 6-byte lines
    QVERIFY(夹.自定义大底().empty());

    夹.到分析页(6);
    夹.单击("按钮15");
    夹.单击("按钮16");
    QVERIFY(夹.文本("编辑框13").isEmpty() && 夹.文本("编辑框14").isEmpty());
    夹.单击("按钮13");
    QCOMPARE(夹.单元<QLabel>("标签28")->text(), 中("共有0行"));
    QCOMPARE(夹.单元<QLabel>("标签27")->text(), 中("共有0行"));
}

void RecommendPagesTest::calculatorDefaultTableCapAndRefusal() {
    已启动 夹;
    夹.单元<QAction>("倍数计算器")->trigger();
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 2);
    const std::pair<const char*, const char*> 输入[] = {
        {"投入期数编辑框", "投入期数"}, {"投入句数编辑框", "投入注数"},
        {"起始倍数编辑框", "起始倍数"}, {"单句奖金编辑框", "单注奖金"},
        {"最多投入资金编辑框", "最多投入资金"}, {"预期收益率编辑框", "预期收益率（%）"}};
    for (auto [单元名, 标签] : 输入) QCOMPARE(夹.无障碍名(单元名), 中(标签));
    QCOMPARE(夹.无障碍名("倍投超级列表框"), 中("倍投超级列表框"));
    QCOMPARE(夹.无障碍名("计算收益按钮"), 中("计       算"));

    auto* 表 = 夹.单元<ReportList>("倍投超级列表框");
    QStringList 表头;
    for (int c = 0; c < 表->内容().columnCount(); ++c)
        表头 << 表->内容().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(表头, (QStringList{中("期数"), 中("倍数"), 中("本期投入"), 中("累计投入"),
                                中("本期收益"), 中("累计收益"), 中("收益率")}));
    auto 行 = [表](int i) {
        QStringList 格;
        for (int c = 0; c < 7; ++c) 格 << 表->内容().格(i, c);
        return 格.join(QLatin1Char(' '));
    };
    // The columns follow the headers above. In period 6 a multiple of 1 would leave 160 - 120 =
    // 40, or 33.33% of the total staked; a multiple of 2 stakes 40, brings the total to 140 and
    // leaves 320 - 140 = 180, or 128.57%.
    const char* 默认表[10] = {
        "1 1 20 20 160 140 700",      "2 1 20 40 160 120 300",      "3 1 20 60 160 100 166.67",
        "4 1 20 80 160 80 100",       "5 1 20 100 160 60 60",       "6 2 40 140 320 180 128.57",
        "7 2 40 180 320 140 77.78",   "8 3 60 240 480 240 100",     "9 3 60 300 480 180 60",
        "10 4 80 380 640 260 68.42"};

    夹.单击("计算收益按钮");
    QCOMPARE(表->内容().行数(), 10);
    for (int i = 0; i < 10; ++i) QCOMPARE(行(i), 中(默认表[i]));
    QCoreApplication::processEvents();  // the view lays its rows out
    QAccessibleTableInterface* 格表 = QAccessible::queryAccessibleInterface(表)->tableInterface();
    QCOMPARE(格表->rowCount(), 10);
    // Accessible rows start at 0 without the header, so row 2 is period 3 and column 6 its rate.
    QCOMPARE(格表->cellAt(2, 6)->text(QAccessible::Name), 中("166.67"));
    夹.单击("计算收益按钮");  // again: the rows are replaced, not added
    QCOMPARE(表->内容().行数(), 10);

    // The cap is inclusive: period 9 brings the total to exactly 300 and stays, while period 10
    // would need 380.
    夹.改写("最多投入资金编辑框", "300");
    夹.单击("计算收益按钮");
    QCOMPARE(表->内容().行数(), 9);
    QCOMPARE(行(8), 中(默认表[8]));

    夹.改写("投入句数编辑框", "80");
    夹.单击("计算收益按钮");
    QCOMPARE(夹.平台.消息.size(), std::size_t{1});
    QCOMPARE(夹.平台.消息[0].文本, 中("投入句数太多！"));
    QVERIFY(夹.平台.消息[0].标题.isEmpty());
    QCOMPARE(表->内容().行数(), 9);  // a refusal leaves the last table
    // 投入句数 is still 80 here, yet the last message is now the one for incorrect data.
    夹.改写("投入期数编辑框", "0");
    夹.单击("计算收益按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("数据不正确！"));
}

QTEST_MAIN(RecommendPagesTest)
#include "recommend_pages_test.moc"

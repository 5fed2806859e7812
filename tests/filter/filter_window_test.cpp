// A user's whole filter on the real window, offscreen: step 1 on the
// recommended base, a further pass, step 2, the custom string, step 3, the
// save into the program's directory, and the reset.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "kit/ui_text.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

struct 已启动 : 已启动窗口 {
    int 分析页() const { return 单元<QTabWidget>("高级选择夹1")->currentIndex(); }
    QString 标题(const char* 名) const { return 单元<QPushButton>(名)->text(); }
    QString 最后消息标题() const { return 平台.消息.empty() ? QString() : 平台.消息.back().标题; }
};

}  // namespace

class FilterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void wholeFilterIsSavedAsShownWithItsRecord();
    void optionsRandomStringAndRefusals();
    void unitsCarryAccessibleNames();
    void stepsUseTheRecordsOfThisStart();
};

void FilterWindowTest::wholeFilterIsSavedAsShownWithItsRecord() {
    已启动 夹;
    夹.按下("透明标签3");

    // Step 1 with the design choices: the recommended base, exclude, mode 1.
    夹.单击("选择模式超级按钮");
    QCOMPARE(夹.分析页(), 3);
    QCOMPARE(夹.平台.提示音次数, 1);
    QCOMPARE(夹.最后消息标题(), 中("过滤引导第一步：提示"));
    const QString 清单一 = 夹.单元<QPlainTextEdit>("结果编辑框")->toPlainText();
    QVERIFY(清单一.startsWith(中("                      第2006059期选出的投注号")));

    // Back: the further pass on the candidates, no base.
    夹.单击("返回继续模式过滤");
    QCOMPARE(夹.分析页(), 0);
    QVERIFY(夹.可见("继续选择模式超级按钮"));
    QCOMPARE(夹.单元("继续选择模式超级按钮")->x(), 88);
    QVERIFY(!夹.可见("选择模式超级按钮"));
    QVERIFY(!夹.可见("以大底为准选择框"));
    QCOMPARE(夹.单元("标签6")->geometry().left(), 336);
    QCOMPARE(夹.单元("标签6")->width(), 178);
    夹.单击("模式7");
    夹.单击("继续选择模式超级按钮");
    QCOMPARE(夹.平台.提示音次数, 2);
    QCOMPARE(夹.分析页(), 3);

    // Next: step 2 with keep, string 1, part 2.
    夹.单击("下一步超级按钮");
    QCOMPARE(夹.分析页(), 1);
    QCOMPARE(夹.标题("返回继续模式过滤"), 中("返回字符串继续过滤"));
    QVERIFY(!夹.可见("选择模式超级按钮"));
    夹.单击("选择字符串超级按钮");
    QCOMPARE(夹.平台.提示音次数, 3);
    QCOMPARE(夹.最后消息标题(), 中("过滤引导第二步：提示"));

    // Next: the custom string page; the table, then step 3 excluding 1-2.
    夹.单击("下一步超级按钮");
    QCOMPARE(夹.分析页(), 2);
    夹.单击("显示自定义字符串超级按钮");
    const QString 表 = 夹.单元<QPlainTextEdit>("编辑框8")->toPlainText();
    QVERIFY(表.startsWith(中(" 期号      奖号    结果\n****************************\n")));
    QVERIFY(表.endsWith(中("\n2006058    985       1\n")));
    QCOMPARE(夹.平台.提示音次数, 3);  // the table is no listing
    夹.单击("自定义字符串排除选择框");
    QVERIFY(!夹.单元<QCheckBox>("自定义字符串保留选择框")->isChecked());
    夹.单击("选择自定义字符串超级按钮");
    QCOMPARE(夹.平台.提示音次数, 4);
    QCOMPARE(夹.标题("下一步超级按钮"), 中("完成并保存"));
    QCOMPARE(夹.标题("返回继续模式过滤"), 中("返回自定义串继续过滤"));

    // Save: the listing as shown, then the record, GBK, no final line end.
    const std::string 清单 = 框内文本(夹.单元<QPlainTextEdit>("结果编辑框")->toPlainText());
    夹.单击("下一步超级按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("保存成功。保存在本软件的运行目录内。"));
    QCOMPARE(夹.分析页(), 2);
    const std::string 记录 = GBK(
        "                 以下是您本次设置的过滤条件             \r\n"
        "              ********************************               \r\n"
        "第一步（模式过滤）：以大底为准，排除模式：1，7，\r\n"
        "第二步（字符串过滤）：保留字符串1 =2，\r\n"
        "第三步（自定义串过滤）：排除0 3 6 9=1-2,");
    QVERIFY(清单.ends_with("\r\n"));
    QCOMPARE(读字节(夹.运行目录() / "28日21时15分30秒选择注数.txt"), 清单 + 记录);

    // Reset: nothing filtered, step 1 as at the start.
    夹.单击("超级按钮6");
    QCOMPARE(夹.分析页(), 0);
    QVERIFY(夹.单元<QPlainTextEdit>("结果编辑框")->toPlainText().isEmpty());
    QCOMPARE(夹.标题("下一步超级按钮"), 中("下一步"));
    QCOMPARE(夹.标题("返回继续模式过滤"), 中("返回继续模式过滤"));
    QVERIFY(夹.可见("选择模式超级按钮"));
    QVERIFY(夹.可见("以大底为准选择框"));
    QVERIFY(!夹.可见("继续选择模式超级按钮"));
    QCOMPARE(夹.单元("标签6")->geometry(), QRect(280, 夹.单元("标签6")->y(), 256, 夹.单元("标签6")->height()));
    QCOMPARE(夹.平台.提示音次数, 4);
}

void FilterWindowTest::optionsRandomStringAndRefusals() {
    已启动 夹;
    夹.按下("透明标签3");
    // Exclude recaptions the five part radios; the checked one stays.
    夹.单击("排除选择框");
    QVERIFY(!夹.单元<QCheckBox>("保留选择框")->isChecked());
    QCOMPARE(夹.单元<QRadioButton>("保留1单选框")->text(), 中("排除 1"));
    QCOMPARE(夹.单元<QRadioButton>("保留23单选框")->text(), 中("排除2-3"));
    QVERIFY(夹.单元<QRadioButton>("保留2单选框")->isChecked());
    夹.单击("保留选择框");
    QCOMPARE(夹.单元<QRadioButton>("保留12单选框")->text(), 中("保留1-2"));

    // The random string: five distinct digits, each followed by a space, and its table.
    夹.单击("按钮3");
    const QString 串 = 夹.单元<QLineEdit>("自定义字符串编辑框")->text();
    QCOMPARE(串.size(), 10);
    QVERIFY(串.endsWith(u' '));
    const QStringList 数字 = 串.split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(QSet<QString>(数字.begin(), 数字.end()).size(), 5);
    QVERIFY(!夹.单元<QPlainTextEdit>("编辑框8")->toPlainText().isEmpty());
    // Nine digits with their spaces fill the box past what a user may type.
    夹.单元<QSpinBox>("编辑框10")->setValue(9);
    夹.单击("按钮3");
    QCOMPARE(夹.单元<QLineEdit>("自定义字符串编辑框")->text().size(), 18);
    夹.单元<QLineEdit>("自定义字符串编辑框")->clear();
    QTest::keyClicks(夹.单元("自定义字符串编辑框"), "0 1 2 3 4 5 6 7 8 9");
    QCOMPARE(夹.单元<QLineEdit>("自定义字符串编辑框")->text(), 中("0 1 2 3 4 5 6 7 8"));
    夹.单元<QLineEdit>("自定义字符串编辑框")->clear();
    夹.单击("显示自定义字符串超级按钮");
    QCOMPARE(夹.平台.消息.back().标题, 中("错误"));

    夹.单击("下一步超级按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("请先进行第一步，（模式过滤）。"));
    夹.单击("选择字符串超级按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("第一步请进入模式分析"));
    QCOMPARE(夹.分析页(), 0);
    夹.单击("选择自定义字符串超级按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("第一步请进入模式分析"));
    QCOMPARE(夹.平台.提示音次数, 0);
    // A custom base that is empty: the message, and nothing listed.
    夹.单击("自定义大底选择框");
    QVERIFY(!夹.单元<QCheckBox>("以大底为准选择框")->isChecked());
    夹.单击("选择模式超级按钮");
    QCOMPARE(夹.平台.消息.back().文本, 中("没发现自定义大底数据"));
    QCOMPARE(夹.平台.提示音次数, 0);
    QVERIFY(!夹.可见("进度条1"));
}

void FilterWindowTest::unitsCarryAccessibleNames() {
    已启动 夹;
    夹.建立全部页面();
    const std::pair<const char*, const char*> 单元[] = {
        {"结果编辑框", "结果编辑框"},       {"编辑框8", "编辑框8"},
        {"自定义字符串编辑框", "填入字符串："}, {"编辑框10", "随机字符串为：      位"},
        {"下一步超级按钮", "下一步"},       {"自定义12单选框", "自定义1-2"}};
    for (auto [名, 期望] : 单元) QCOMPARE(夹.无障碍名(名), 中(期望));
}

void FilterWindowTest::stepsUseTheRecordsOfThisStart() {
    // Step 1 on the recommended base lists the same bets whether or not the
    // start could replace a jjfx.dat left from another history (newest 205).
    QString 清单[2];
    for (bool 可写 : {true, false}) {
        窗口夹具 夹;
        std::string 旧历史 = 二百期历史();
        旧历史.replace(旧历史.size() - 5, 3, "205");
        夹.放入("3D.dat", 旧历史);
        QVERIFY(夹.窗口->_启动窗口_创建完毕());
        const std::string 陈旧 = 读字节(夹.数据("jjfx.dat"));

        夹.窗口 = std::make_unique<MainWindow>(夹.平台, 夹.运行目录());
        夹.放入("3D.dat", 二百期历史());
        QVERIFY(可写 ? 夹.窗口->_启动窗口_创建完毕() : 夹.只读启动());
        QCOMPARE(读字节(夹.数据("jjfx.dat")) == 陈旧, !可写);
        夹.按下("透明标签3");
        夹.单击("选择模式超级按钮");
        清单[可写] = 夹.单元<QPlainTextEdit>("结果编辑框")->toPlainText();
    }
    QVERIFY(清单[1].startsWith(中("                      第2006059期选出的投注号")));
    QCOMPARE(清单[0], 清单[1]);
}

QTEST_MAIN(FilterWindowTest)
#include "filter_window_test.moc"

// The three recommended-base features on the real window: each puts its
// listing on the output page, and none computes from a missing record.

#include <QAction>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "data/gap_records.h"
#include "data/history.h"
#include "data/tables.h"
#include "data/text_list.h"
#include "kit/ui_text.h"
#include "recommend/base.h"
#include "recommend/listings.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

// A full history whose newest draw is 2006058 205 (record 0 2 5).
std::string 历史025() {
    std::string 文本 = 二百期历史();
    文本.replace(文本.size() - 5, 3, "205");
    return 文本;
}

// The newest record as the start-up wrote it, for the expected listings.
间距分析记录 最新记录(const 窗口夹具& 夹) {
    return *解析间距分析记录(拆行(夹.窗口->隐藏().间距分析编辑框).back());
}

void 选菜单(const 窗口夹具& 夹, const char* 名) { 夹.单元<QAction>(名)->trigger(); }

QString 输出(const 窗口夹具& 夹) { return 夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText(); }

void 在输出页(const 窗口夹具& 夹) {
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 1);
    QVERIFY(夹.可见("显示编辑框"));
    QVERIFY(!夹.可见("高级选择夹1"));
    QVERIFY(!夹.可见("画板2"));
}

}  // namespace

class RecommendActionsTest : public QObject {
    Q_OBJECT

private slots:
    void baseListingOnTheOutputPage();
    void deepBetsFollowTheCheckedMode();
    void backTestListsEveryPeriod();
    void nothingIsComputedWithoutARecord();
    void listingsUseTheRecordsOfThisStart();
};

void RecommendActionsTest::baseListingOnTheOutputPage() {
    窗口夹具 夹;
    夹.放入("3D.dat", 历史025());
    QVERIFY(夹.窗口->_启动窗口_创建完毕());
    夹.按下("透明标签3");  // another page first: the listing must switch away from it

    选菜单(夹, "推荐大底");
    在输出页(夹);
    const auto r = 最新记录(夹);
    QCOMPARE(r.字段[1], std::string("025"));
    QCOMPARE(输出(夹), 显示文本(推荐大底清单(2006059, 计算推荐大底(r))));
    QVERIFY(输出(夹).contains(中("组六65注 ")));
    QVERIFY(输出(夹).contains(中("组三82注 ")));

    // Twice in a row: the same text, nothing accumulates.
    const QString 第一次 = 输出(夹);
    选菜单(夹, "推荐大底");
    QCOMPARE(输出(夹), 第一次);
    QVERIFY(夹.平台.消息.empty());
}

void RecommendActionsTest::deepBetsFollowTheCheckedMode() {
    窗口夹具 夹;
    夹.放入("3D.dat", 历史025());
    QVERIFY(夹.窗口->_启动窗口_创建完毕());

    夹.按下("透明标签2");  // 模式1, checked by the start-up
    在输出页(夹);
    QVERIFY(输出(夹).contains(中("组六  17  注   ：   投资  34  元")));
    QVERIFY(输出(夹).contains(中("组三  0  注   ：    投资  0  元")));

    夹.单击("模式12");
    夹.按下("透明标签2");
    QCOMPARE(输出(夹), 显示文本(深度推荐投注清单(2006059, 计算推荐大底(最新记录(夹)), 模式号码表(12))));
    QVERIFY(输出(夹).contains(中("组六  23  注   ：   投资  46  元")));
    QVERIFY(输出(夹).contains(中("组三  64  注   ：    投资  128  元")));
}

void RecommendActionsTest::backTestListsEveryPeriod() {
    窗口夹具 夹;
    夹.放入("3D.dat", 二百期历史());
    QVERIFY(夹.窗口->_启动窗口_创建完毕());

    选菜单(夹, "验证");
    在输出页(夹);
    const QString 文本 = 输出(夹);
    QCOMPARE(文本, 显示文本(验证(夹.窗口->隐藏().间距分析编辑框)));
    QCOMPARE(文本.count(QLatin1Char('\n')), 199);
    // The last line labels the newest period: 2006057 + 1, then the newest draw.
    QVERIFY(文本.endsWith(QLatin1Char('\n')));
    QVERIFY(文本.section(QLatin1Char('\n'), -2, -2).startsWith(中("2006058  589")));
    auto* 进度 = 夹.单元<QProgressBar>("进度条1");
    QVERIFY(!夹.可见("进度条1"));
    QCOMPARE(进度->value(), 0);
}

void RecommendActionsTest::nothingIsComputedWithoutARecord() {
    窗口夹具 夹;
    QVERIFY(夹.窗口->_启动窗口_创建完毕());  // no history
    夹.平台.消息.clear();
    const QString 横幅 = 输出(夹);

    选菜单(夹, "推荐大底");
    夹.按下("透明标签2");  // hidden without a history, but its handler must still refuse
    选菜单(夹, "验证");

    QCOMPARE(夹.平台.消息.size(), 3u);
    for (const auto& 消息 : 夹.平台.消息) {
        QCOMPARE(消息.文本, 显示文本(缺少记录消息().文本));
        QCOMPARE(消息.标题, 显示文本(缺少记录消息().标题));
    }
    QCOMPARE(输出(夹), 横幅);
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 10);
}

void RecommendActionsTest::listingsUseTheRecordsOfThisStart() {
    // jjfx.dat still holds the records of another history (newest draw 205),
    // and this start cannot replace it.
    窗口夹具 夹;
    const std::string 陈旧 = 生成间距分析记录(检查开奖历史(历史025()).工作列表);
    夹.放入("jjfx.dat", 陈旧);
    夹.放入("3D.dat", 二百期历史());  // newest draw 985
    QVERIFY(夹.只读启动());
    QCOMPARE(读字节(夹.数据("jjfx.dat")), 陈旧);

    // The listings are those of the history this start loaded: base 589.
    const auto r = 最新记录(夹);
    QCOMPARE(r.字段[1], std::string("589"));
    选菜单(夹, "推荐大底");
    const QString 推荐 = 显示文本(推荐大底清单(2006059, 计算推荐大底(r)));
    QCOMPARE(输出(夹), 推荐);
    夹.按下("透明标签2");
    QCOMPARE(输出(夹), 显示文本(深度推荐投注清单(2006059, 计算推荐大底(r), 模式号码表(1))));

    // Nor does a jjfx.dat cut short while the program runs change them.
    夹.放入("jjfx.dat", std::string(陈旧, 0, 24 * 199));
    选菜单(夹, "推荐大底");
    QCOMPARE(输出(夹), 推荐);
    QVERIFY(夹.平台.消息.empty());
}

QTEST_MAIN(RecommendActionsTest)
#include "recommend_actions_test.moc"

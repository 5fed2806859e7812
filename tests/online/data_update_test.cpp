// The data-update page on the real window against a result site on the
// loopback server: every decision of the online update, and manual entry.

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <optional>

#include "kit/ui_text.h"
#include "online/hosts.h"
#include "tests/app/window_fixture.h"
#include "tests/online/draw_site.h"

using namespace lanshu;
using namespace lanshu::test;

// Drives the real window with clicks and checks what is left on screen and on disk. A case starts
// its 开奖站 or 静默服务器 first, if it needs one, because the host has to be in the settings.ini that
// 更新窗口 writes before start-up. Replies queued in 平台.回答 answer the message boxes, and 平台.消息 records
// them for 比较消息. The history text, the window's visibility and the server's request counts then
// show which way the update went. Table cases build their own window and servers, so no state
// passes from one to the next.
class DataUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void onlineUpdateDecisions();
    void falseListsNeverBlockAGenuineUpdate();
    void progressLabelAndListDuringADownload();
    void unsetAndStalledSources();
    void manualEntry();
    void unitsOfThePage();
};

namespace {

// A started window whose hosts point at the given servers, on page 4.
struct 更新窗口 : 窗口夹具 {
    // Both files have to be in place before 创建完毕 runs the start-up. Without a 历史 no 3D.dat is
    // written, which is the first-use situation. The short time-outs keep the cases with a silent
    // host to about a second.
    更新窗口(const std::optional<std::string>& 历史, const std::string& 一号, const std::string& 二号) {
        if (历史) 放入("3D.dat", *历史);
        放入("settings.ini", "[hosts]\nsource1=" + 一号 + "\nsource2=" + 二号 +
                                 "\n[network]\nconnect_timeout=2\ntimeout=1\n");
        // qFatal ends the whole run: a check macro would only return from the constructor and
        // leave the test working on a half-started window.
        if (!窗口->_启动窗口_创建完毕()) qFatal("start-up failed");
        窗口->show();
        if (!QTest::qWaitForWindowExposed(窗口.get())) qFatal("window not exposed");
        按下("透明标签4");
        平台.消息.clear();  // the start-up's own message, if any
    }
    // Gives nullopt for a missing file and also for a directory of that name, so the case with 阻写
    // can expect nullopt like any other case without a history.
    std::optional<std::string> 历史文件() const {
        if (!std::filesystem::is_regular_file(数据("3D.dat"))) return std::nullopt;
        return 读字节(数据("3D.dat"));
    }
};

// The texts are borrowed pointers, so whatever they point at has to outlive the comparison. The
// defaults fit a plain notice with one OK button; 询问 overrides them.
struct 期望消息 {
    const char* 文本;
    const char* 标题 = "在线更新数据";
    消息图标 图标 = 消息图标::无;
    消息按钮 按钮 = 消息按钮::确定;
};

const 期望消息 一号无数据{"1号服务器无法获取新的3D数据！\n现在进入2号服务器更新数据。"};
const 期望消息 二号无数据{"无法获取新的3D数据，请查看是否在线！或 稍候更新......。"};
const 期望消息 询问{"发现了新的 3D 数据,是否更新 ？", "在线更新数据", 消息图标::警告, 消息按钮::确定取消};
const 期望消息 完毕{"数据更新完毕，请重新启动｛岚枢星仪）！"};
const 期望消息 无新{"没有发现新的 3D 数据 ！"};
const 期望消息 下载错误{"下载数据错误 请错过晚上7--9点的时间，或者手工更新数据"};
const 期望消息 首次创建{"首次使用本软件 系统将创建新的3D数据。请重新启动本软件。"};
const 期望消息 首次不全{"首次使用本软件 请错过晚上7--9点的时间"};

// Compares number, order and all four parts of the messages. A failed check returns from this
// function only, and the calling test goes on with its next line.
void 比较消息(const std::vector<记录消息>& 实际, const std::vector<期望消息>& 期望, const char* 名) {
    // The sizes have to agree first, since the loop below indexes 实际 by the length of 期望.
    QVERIFY2(实际.size() == 期望.size(),
             qPrintable(QString("%1: %2 messages, first: %3").arg(名).arg(实际.size())
                            .arg(实际.empty() ? QString() : 实际[0].文本)));
    for (std::size_t i = 0; i < 期望.size(); ++i) {
        QVERIFY2(实际[i].文本 == 中(期望[i].文本), qPrintable(QString(名) + ": " + 实际[i].文本));
        QVERIFY2(实际[i].标题 == 中(期望[i].标题), 名);
        QVERIFY2(实际[i].图标 == 期望[i].图标, 名);
        QVERIFY2(实际[i].按钮 == 期望[i].按钮, 名);
    }
}

}  // namespace

void DataUpdateTest::onlineUpdateDecisions() {
    const std::string 已存 = 开奖历史(100);  // newest 2005300
    struct 源 {
        bool 在线;
        // 首 is the index of the oldest draw served: 102 and 200 give draws 102 to 301, issues
        // 2005103 to 2005302, two newer than the stored 2005300.
        int 首, 个数;  // draws served, newest first
    };
    const 源 下线{false, 0, 0};
    // The cases are filled in by position, so a new field belongs at the end with a default, as
    // the last three flags have.
    struct 例 {
        const char* 名;
        std::optional<std::string> 历史;
        int 选源;
        源 一号, 二号;
        std::vector<消息回答> 回答;
        std::vector<期望消息> 消息;
        std::optional<std::string> 文件;  // 3D.dat afterwards
        bool 关闭;
        bool 静默 = false;  // both hosts accept and never answer
        bool 阻写 = false;  // 3D.dat cannot be replaced
        bool 坏行 = false;  // page 2 of source 1 has a letter in its issues
    };
    // The counts sit on the edges. Source 2 has 30 rows a page, so 200 draws are six pages and 20
    // rows; with 210 served from draw 92, the newest 200 start at draw 102. A short list is an
    // error only if its newest draw is new: 130 and 180 end at draw 309, while 100 and 180 end at
    // 279, before the stored 299.
    const 例 例子[] = {
        {"complete and new, OK", 已存, 1, {true, 102, 200}, 下线, {消息回答::确定}, {询问, 完毕},
         开奖历史(102), true},
        {"complete and new, Cancel", 已存, 1, {true, 102, 200}, 下线, {消息回答::取消}, {询问},
         已存, false},
        {"source 2 chosen: six pages and 20 rows of page 7", 已存, 2, 下线, {true, 92, 210},
         {消息回答::确定}, {询问, 完毕}, 开奖历史(102), true},
        {"ten new draws end in the same digit", 已存, 1, {true, 110, 200}, 下线, {消息回答::确定},
         {询问, 完毕}, 开奖历史(110), true},
        {"nothing new", 已存, 1, {true, 100, 200}, 下线, {}, {无新}, 已存, false},
        {"complete but older, oldest digits differ", 已存, 2, 下线, {true, 85, 210}, {}, {无新}, 已存,
         false},
        {"short list", 已存, 1, {true, 130, 180}, 下线, {}, {下载错误}, 已存, false},
        {"short and not newer", 已存, 1, {true, 100, 180}, 下线, {}, {无新}, 已存, false},
        {"a malformed row", 已存, 1, {true, 102, 200}, 下线, {}, {下载错误}, 已存, false, false, false,
         true},
        {"first use, complete", std::nullopt, 1, {true, 102, 200}, 下线, {}, {首次创建},
         开奖历史(102), true},
        {"first use, short", std::nullopt, 1, {true, 102, 150}, 下线, {}, {首次不全}, std::nullopt,
         false},
        {"first use, a malformed row", std::nullopt, 1, {true, 102, 200}, 下线, {}, {下载错误},
         std::nullopt, false, false, false, true},
        {"source 1 down, source 2 up", 已存, 1, 下线, {true, 92, 210}, {消息回答::确定},
         {一号无数据, 询问, 完毕}, 开奖历史(102), true},
        {"both down", 已存, 1, 下线, 下线, {}, {一号无数据, 二号无数据}, 已存, false},
        {"both stalled", 已存, 1, 下线, 下线, {}, {一号无数据, 二号无数据}, 已存, false, true},
        {"first use, 3D.dat cannot be written", std::nullopt, 1, {true, 102, 200}, 下线, {},
         {首次创建, {"", "在线更新数据", 消息图标::错误}}, std::nullopt, false, false, true},
    };
    for (const auto& e : 例子) {
        开奖站 站;
        站.一号 = {e.一号.在线, 新到旧(e.一号.首, e.一号.个数)};
        站.二号 = {e.二号.在线, 新到旧(e.二号.首, e.二号.个数)};
        if (e.坏行)
            站.改页 = [](int 源, int k, std::string& 页) {
                // The letter O replaces one zero, so the row keeps its length and only the digits
                // of the issue are wrong.
                if (源 == 1 && k == 2) 替换(页, "FFFFFF\">2005", "FFFFFF\">20O5");
            };
        const std::string 主机 = 站.启动();
        静默服务器 静默;
        更新窗口 夹(e.历史, e.静默 ? 静默.主机() : 主机, e.静默 ? 静默.主机() : 主机);
        // Made after the start-up, which therefore still sees a first use; a directory under that
        // name then stops the file from being written.
        if (e.阻写) std::filesystem::create_directory(夹.数据("3D.dat"));
        夹.平台.回答.assign(e.回答.begin(), e.回答.end());
        // Source 1 is the page's preset choice, so only source 2 needs a click.
        if (e.选源 == 2) 夹.单元<QRadioButton>("单选框23")->click();
        夹.单击("按钮4");

        if (e.阻写) {
            // The failure is told with what failed; the text depends on the system.
            QCOMPARE(夹.平台.消息.size(), 2u);
            QVERIFY(夹.平台.消息[1].文本.startsWith(中("3D 数据无法写入，原有数据没有改变：\n")));
            QCOMPARE(夹.平台.消息[1].图标, 消息图标::错误);
            // The second message has been checked by its beginning; without it the rest can go
            // through the exact comparison.
            夹.平台.消息.pop_back();
            比较消息(夹.平台.消息, {首次创建}, e.名);
            QVERIFY(std::filesystem::is_directory(夹.数据("3D.dat")));
            QCOMPARE(夹.窗口->隐藏().启动提取数据编辑框, std::string());
        } else {
            比较消息(夹.平台.消息, e.消息, e.名);
        }
        QVERIFY2(夹.历史文件() == e.文件, e.名);
        QVERIFY2(夹.窗口->isVisible() == !e.关闭, e.名);
        // The carrier follows the file only when the file was written.
        if (e.文件) QVERIFY2(夹.窗口->隐藏().启动提取数据编辑框 == *e.文件, e.名);
        // Source 1 is asked only when chosen, source 2 only when chosen or fallen through to.
        if (e.选源 == 2) QVERIFY2(站.请求数(1) == 0, e.名);
        // With source 1 down the update falls through to source 2, so the zero count holds only
        // while source 1 is up.
        if (e.选源 == 1 && e.一号.在线) QVERIFY2(站.请求数(2) == 0, e.名);
    }
}

// A list of well-formed rows that are not the site's latest draws is a
// download error, also on first use; nothing is written, so once the site
// serves its real pages the next click takes them.
void DataUpdateTest::falseListsNeverBlockAGenuineUpdate() {
    const std::string 已存 = 开奖历史(100);
    for (const auto& 假 : 假列表们(102)) {
        for (const bool 首次 : {false, true}) {
            // Both branches need one common type, hence the explicit optional around the stored
            // text.
            const std::optional<std::string> 历史 =
                首次 ? std::nullopt : std::optional<std::string>(已存);
            const QByteArray 名 = QByteArray(假.名) + (首次 ? ", first use" : "");
            开奖站 站;
            站.一号.行 = 假.行;
            const std::string 主机 = 站.启动();
            更新窗口 夹(历史, 主机, 主机);
            夹.单击("按钮4");
            比较消息(夹.平台.消息, {下载错误}, 名);
            // If a false list were stored, its newest issue, such as 9999216, would make the
            // genuine 2005302 look old from then on.
            QVERIFY2(夹.历史文件() == 历史, 名);
            QVERIFY2(夹.窗口->isVisible(), 名);

            站.一号.行 = 新到旧(102, 200);
            夹.平台.消息.clear();
            // The download has brought the output page to the front, so the update page has to be
            // opened again before its button can be clicked.
            夹.按下("透明标签4");
            夹.单击("按钮4");
            比较消息(夹.平台.消息, 首次 ? std::vector{首次创建} : std::vector{询问, 完毕}, 名);
            QVERIFY2(夹.历史文件() == 开奖历史(102), 名);
            QVERIFY2(!夹.窗口->isVisible(), 名);
        }
    }
}

void DataUpdateTest::progressLabelAndListDuringADownload() {
    开奖站 站;
    站.一号.行 = 新到旧(102, 200);
    const std::string 主机 = 站.启动();
    更新窗口 夹(开奖历史(100), 主机, 主机);
    auto* 条 = 夹.单元<QProgressBar>("进度条1");
    auto* 标签 = 夹.单元<QLabel>("下载历史数据标签");
    std::vector<int> 进度;
    std::vector<bool> 标签可见, 等待;
    // The slot runs inside the change of value, so label and cursor are sampled at that very step
    // and the three lists stay in line, one entry a change.
    QObject::connect(条, &QProgressBar::valueChanged, [&](int v) {
        进度.push_back(v);
        标签可见.push_back(标签->isVisibleTo(标签->parentWidget()));
        const QCursor* 光标 = QGuiApplication::overrideCursor();
        等待.push_back(光标 && 光标->shape() == Qt::WaitCursor);
    });
    // Cancel keeps the window open; an accepted update would close it before the widgets could be
    // looked at.
    夹.平台.回答.push_back(消息回答::取消);
    夹.单击("按钮4");

    // The 200 rows come 25 a page, so eight steps from 12 to 100 follow the 5 and the 1, and the
    // final 0 resets the bar.
    QCOMPARE(进度, (std::vector<int>{5, 1, 12, 25, 37, 50, 63, 75, 88, 100, 0}));
    // The wait cursor while the pages come in, gone before the question.
    QCOMPARE(等待, (std::vector<bool>{false, true, true, true, true, true, true, true, true, true,
                                       false}));
    QVERIFY(!QGuiApplication::overrideCursor());
    // all_of also passes on an empty list; the comparison of 进度 above has already proved eleven
    // entries.
    QVERIFY(std::all_of(标签可见.begin(), 标签可见.end(), [](bool b) { return b; }));
    QVERIFY(!夹.可见("下载历史数据标签"));
    QVERIFY(!夹.可见("进度条1"));
    // The list stays on the output page, oldest first: what 3D.dat would get.
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 1);
    QVERIFY(!夹.可见("高级选择夹1"));
    QVERIFY(夹.可见("显示编辑框"));
    QCOMPARE(夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText(), 显示文本(开奖历史(102)));
}

void DataUpdateTest::unsetAndStalledSources() {
    // Unset (empty, or of no host's form), stalled or up, for source 1 and 2.
    enum 状态 { 未设, 无效, 静默, 在线 };
    const 期望消息 未设置{"", "福彩3d岚枢星仪", 消息图标::警告};
    const struct {
        const char* 名;
        状态 一号, 二号;
        std::vector<期望消息> 消息;
        int 二号页数;  // pages of source 2 served
    } 例子[] = {
        {"neither set", 未设, 未设, {未设置}, 0},
        {"neither is a host", 无效, 未设, {未设置}, 0},
        {"source 1 not set", 未设, 在线, {一号无数据, 询问}, 7},
        {"source 1 of no host's form", 无效, 在线, {一号无数据, 询问}, 7},
        {"source 1 stalled, source 2 another host", 静默, 在线, {一号无数据, 询问}, 7},
        {"both stalled on one host", 静默, 静默, {一号无数据, 二号无数据}, 0},
    };
    for (const auto& e : 例子) {
        开奖站 站;
        站.二号.行 = 新到旧(92, 210);
        const std::string 站主机 = 站.启动();
        静默服务器 静默主机;
        const auto 主机 = [&](状态 s) -> std::string {
            switch (s) {
            case 未设: return "";
            // The host is the live site's own, so it is the path behind it that makes the setting
            // invalid.
            case 无效: return "http://" + 站主机 + "/cp";
            case 静默: return 静默主机.主机();
            case 在线: break;
            }
            return 站主机;
        };
        更新窗口 夹(开奖历史(100), 主机(e.一号), 主机(e.二号));
        // Replies are used up in message order: where source 1 gives no data, the first goes to
        // that notice and the second to 询问.
        夹.平台.回答 = {消息回答::确定, 消息回答::取消};  // the question is cancelled
        const QString 输出 = 夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText();
        const auto 起 = std::chrono::steady_clock::now();
        夹.单击("按钮4");
        const double 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();

        std::vector<期望消息> 期望 = e.消息;
        QByteArray 未设文本;
        // This compares pointers, not characters. It works because the table's entries are copies
        // of 未设置 and keep its title pointer.
        if (期望[0].标题 == 未设置.标题) {
            // 未设文本 is declared outside this block because 期望[0] keeps a pointer into it until the
            // comparison below.
            未设文本 = 显示文本(未设主机消息({主机项::一号服务器, 主机项::二号服务器}).文本).toUtf8();
            期望[0].文本 = 未设文本.constData();
        }
        比较消息(夹.平台.消息, 期望, e.名);
        QVERIFY2(站.请求数(2) == e.二号页数, e.名);
        // A stalled host costs one time-out (1 s) in the whole action.
        QVERIFY2(秒 < 1.8, qPrintable(QString("%1: %2 s").arg(e.名).arg(秒)));
        QVERIFY(!QGuiApplication::overrideCursor());
        if (期望[0].标题 == 未设置.标题) {
            // Nothing else: no download started, the page still in front.
            QVERIFY2(夹.可见("高级选择夹1") && !夹.可见("进度条1"), e.名);
            QVERIFY2(夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText() == 输出, e.名);
        }
        QVERIFY2(夹.历史文件() == 开奖历史(100), e.名);
    }
}

void DataUpdateTest::manualEntry() {
    const std::string 已存 = 开奖历史(100);
    struct 例 {
        const char* 名;
        std::optional<std::string> 历史;
        const char* 输入;
        期望消息 消息;
        std::optional<std::string> 文件;
        bool 关闭;
        const char* 输入框之后;
    };
    // A history line is 7 + 1 + 3 digits and blank plus CR LF, 13 bytes, so substr(13) drops the
    // oldest draw and the file stays at 200. The entered issue need not follow the newest one
    // directly: 2006060 is accepted after 2005300. The input box is emptied after a wrong format
    // but keeps a good draw that could not be stored.
    const 例 例子[] = {
        {"a draw", 已存, "2006060 985", 完毕, 已存.substr(13) + "2006060 985\r\n", true, "2006060 985"},
        {"empty", 已存, "", {"数据框没有任何内容", "福彩3d岚枢星仪"}, 已存, false, ""},
        {"not the format", 已存, "2006060 98x",
         {"输入的数据格式不对，正规格式如：2006058 128 \n请重新输入！", "福彩3d岚枢星仪"}, 已存, false,
         ""},
        {"no history", std::nullopt, "2006060 985",
         {"系统内没有3D数据，无法手工更新。\n请先在线更新数据。", "福彩3d岚枢星仪"}, std::nullopt,
         false, "2006060 985"},
    };
    for (const auto& e : 例子) {
        // Both hosts are empty, since manual entry has to work without any server.
        更新窗口 夹(e.历史, "", "");
        auto* 框 = 夹.单元<QLineEdit>("手工更新数据编辑框");
        QTest::keyClicks(框, 中(e.输入));
        夹.单击("按钮5");
        比较消息(夹.平台.消息, {e.消息}, e.名);
        QVERIFY2(夹.历史文件() == e.文件, e.名);
        QVERIFY2(夹.窗口->isVisible() == !e.关闭, e.名);
        QVERIFY2(框->text() == 中(e.输入框之后), e.名);
    }
}

void DataUpdateTest::unitsOfThePage() {
    更新窗口 夹(std::nullopt, "", "");
    QVERIFY(夹.单元<QRadioButton>("单选框22")->isChecked());
    QCOMPARE(夹.单元<QRadioButton>("单选框23")->text(), 中("二号服务器"));
    auto* 标签 = 夹.单元<QLabel>("透明标签20");
    QCOMPARE(标签->buddy(), 夹.单元("手工更新数据编辑框"));
    QCOMPARE(夹.单元<QLabel>("透明标签21")->text(),
             中("手工输入数据的格式为：顶格输入7位期号，  空1格输入3位奖号。 如：2006060 985"));
    QCOMPARE(夹.单元<QTabWidget>("高级选择夹1")->currentIndex(), 4);
}

QTEST_MAIN(DataUpdateTest)
#include "data_update_test.moc"

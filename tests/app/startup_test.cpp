// The start-up on real data folders: the five outcomes of the history check,
// the curve files, the table reload and the banner.

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "data/history.h"
#include "kit/report_list.h"
#include "kit/ui_text.h"
#include "tests/app/window_fixture.h"
#include "tests/data/file_permissions.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

QStringList 行标题(const ReportList* 表) {
    QStringList 标题;
    for (int i = 0; i < 表->内容().行数(); ++i) 标题 << 表->内容().格(i, 0);
    return 标题;
}

QStringList 行格(const ReportList* 表, int 行) {
    QStringList 格;
    for (int c = 0; c < 表->内容().columnCount(); ++c) 格 << 表->内容().格(行, c);
    return 格;
}

}  // namespace

// Every test builds its own 窗口夹具, puts files in place, then calls _启动窗口_创建完毕 itself and reads the
// outcome from the return value, the recorded messages, the data folder and the widgets. Files
// must be placed before that call, since the start-up reads them there.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunWithoutHistory();
    void wrongLengthDeletesHistoryAndEnds_data();
    void wrongLengthDeletesHistoryAndEnds();
    void badLineKeepsHistoryAndEnds();
    void unreadableHistoryIsKeptAndEnds_data();
    void unreadableHistoryIsKeptAndEnds();
    void validHistoryWritesRecordsAndBanner();
    void leftoverTemporaryFilesGoLookAlikesStay();
    void tablesReloadCachesThenOptionalTablesTwice_data();
    void tablesReloadCachesThenOptionalTablesTwice();
};

void StartupTest::firstRunWithoutHistory() {
    窗口夹具 夹;
    // Building the window must not touch the disk; the data folder appears with the start-up call
    // below.
    QVERIFY(!std::filesystem::exists(夹.运行目录() / "岚枢星仪"));

    QVERIFY(夹.窗口->_启动窗口_创建完毕());

    // Data folder and the two curve files, created empty.
    QVERIFY(std::filesystem::is_directory(夹.运行目录() / "岚枢星仪"));
    // jjfx.dat is created along with the curve files and is empty too, matching the empty 间距分析编辑框
    // checked further down.
    for (const char* 名 : {"moshitongjif.dat", "zicuantongjif.dat", "jjfx.dat"}) {
        QVERIFY2(std::filesystem::exists(夹.数据(名)), 名);
        QCOMPARE(std::filesystem::file_size(夹.数据(名)), 0u);
    }
    QVERIFY(!std::filesystem::exists(夹.数据("3D.dat")));
    QVERIFY(夹.窗口->隐藏().启动提取数据编辑框.empty());
    QVERIFY(夹.窗口->隐藏().间距分析编辑框.empty());
    QVERIFY(夹.窗口->隐藏().模式曲线图编辑框.empty());

    QCOMPARE(夹.平台.消息.size(), 1u);
    const 记录消息& 消息 = 夹.平台.消息.front();
    QCOMPARE(消息.文本, 中("     系统内没有3D数据\n\n软件启动后请先更新数据"));
    QCOMPARE(消息.标题, 中("福彩3D岚枢星仪       友情提示"));
    QCOMPARE(消息.图标, 消息图标::信息);
    QCOMPARE(消息.按钮, 消息按钮::确定);

    // Only the data update (enlarged) and items 7 to 9 remain.
    for (const char* 名 : {"透明标签1", "透明标签2", "透明标签3", "透明标签5", "透明标签6"})
        QVERIFY2(!夹.可见(名), 名);
    for (const char* 名 : {"透明标签4", "透明标签7", "透明标签8", "透明标签9"})
        QVERIFY2(夹.可见(名), 名);
    // Enlarged for the case without history; with a valid history the same item measures 56 by 16,
    // as validHistoryWritesRecordsAndBanner checks.
    QCOMPARE(夹.单元("透明标签4")->geometry(), QRect(16, 48, 489, 392));

    // The rest of the start state is reached all the same.
    夹.建立全部页面();
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 10);
    QVERIFY(夹.单元<QRadioButton>("添加空格单选框")->isChecked());
    QVERIFY(夹.单元<QRadioButton>("模式1")->isChecked());
    QCOMPARE(夹.单元<QPlainTextEdit>("显示编辑框")->toPlainText(), 显示文本(欢迎横幅()));
    QCOMPARE(夹.单元<ReportList>("超级列表框1")->内容().行数(), 0);
    QCOMPARE(夹.单元<ReportList>("超级列表框2")->内容().行数(), 0);

    // The enlarged item leads to the data-update page.
    夹.按下("透明标签4");
    QCOMPARE(夹.单元<QTabWidget>("高级选择夹1")->currentIndex(), 4);
}

// 删减 is the number of bytes cut from the end of a valid 2600-byte history. A negative value stands
// for one byte too many: -1 appends a space and gives 2601, while 2600 leaves an empty file, which
// counts as a wrong length and not as a missing history.
void StartupTest::wrongLengthDeletesHistoryAndEnds_data() {
    QTest::addColumn<int>("删减");
    QTest::newRow("2599 bytes") << 1;
    QTest::newRow("2601 bytes") << -1;
    QTest::newRow("empty file") << 2600;
}

void StartupTest::wrongLengthDeletesHistoryAndEnds() {
    QFETCH(int, 删减);
    窗口夹具 夹;
    const std::string 全 = 二百期历史();
    const std::string 历史 =
        删减 > 0 ? 全.substr(0, 全.size() - static_cast<std::size_t>(删减)) : 全 + " ";
    夹.放入("3D.dat", 历史);

    // False means that the program is to end. The file is gone afterwards, and jjfx.dat must not
    // appear, so the length is judged before any analysis is written.
    QVERIFY(!夹.窗口->_启动窗口_创建完毕());

    QCOMPARE(夹.平台.消息.size(), 1u);
    QCOMPARE(夹.平台.消息[0].文本, 中("数据错误，请错过晚上7--9点的时间 重新启动下载数据"));
    QVERIFY(夹.平台.消息[0].标题.isEmpty());
    QCOMPARE(夹.平台.消息[0].图标, 消息图标::无);
    QVERIFY(!std::filesystem::exists(夹.数据("3D.dat")));
    QVERIFY(!std::filesystem::exists(夹.数据("jjfx.dat")));
}

void StartupTest::badLineKeepsHistoryAndEnds() {
    窗口夹具 夹;
    // The 200 records with LF alone (2400 bytes), padded with LF to 2600:
    // there is no CR LF, so the history is one line far longer than 11 bytes.
    std::string 历史 = 二百期历史("\n");
    // The padding brings the file to exactly the accepted length; without it the length check
    // would fire first and delete the history, and the line check would not be reached.
    历史.resize(2600, '\n');
    QCOMPARE(历史.size(), 2600u);
    夹.放入("3D.dat", 历史);

    QVERIFY(!夹.窗口->_启动窗口_创建完毕());

    QCOMPARE(夹.平台.消息.size(), 1u);
    QCOMPARE(夹.平台.消息[0].文本, 中("数据错误，"));
    QVERIFY(夹.平台.消息[0].标题.isEmpty());
    // Unlike a wrong length, a bad line leaves the file in place, byte for byte.
    QCOMPARE(读字节(夹.数据("3D.dat")), 历史);
    QVERIFY(!std::filesystem::exists(夹.数据("jjfx.dat")));
}

void StartupTest::unreadableHistoryIsKeptAndEnds_data() {
    QTest::addColumn<bool>("读出错");
    QTest::newRow("no read permission") << false;
    QTest::newRow("I/O error") << true;
}

void StartupTest::unreadableHistoryIsKeptAndEnds() {
    QFETCH(bool, 读出错);
    窗口夹具 夹;
    const std::string 历史 = 二百期历史();
    夹.放入("3D.dat", 历史);
    // Two ways for a read to fail: a link whose target opens the way to an I/O error, or the real
    // file with all its permission bits removed. The placed file has to go first so that the link
    // can take its name.
    if (读出错) {
        std::filesystem::remove(夹.数据("3D.dat"));
        链接到读不出的文件(夹.数据("3D.dat"));
    } else {
        std::filesystem::permissions(夹.数据("3D.dat"), std::filesystem::perms::none);
    }

    bool 启动;
    {
        // The guard lives in a block of its own so that it covers the start-up call and nothing
        // after it; 启动 is declared outside to outlive the block.
        遵守文件权限 守;
        启动 = 夹.窗口->_启动窗口_创建完毕();
    }
    QVERIFY(!启动);

    // Told why, as a failed read and not as a wrong length; the file stays.
    QCOMPARE(夹.平台.消息.size(), 1u);
    const QString 原因 = 读出错 ? "Input/output error" : "Permission denied";
    QCOMPARE(夹.平台.消息[0].文本, 中("3D 数据无法读取，原有文件没有改变：\ncannot read ") +
                                       QString::fromStdString(夹.数据("3D.dat").string()) + ": " +
                                       原因);
    QCOMPARE(夹.平台.消息[0].图标, 消息图标::错误);
    // is_symlink looks at the link itself, so it shows that the name was neither removed nor
    // replaced without reading the target. In the other case the read permission must come back
    // before the bytes can be compared.
    if (读出错) {
        QVERIFY(std::filesystem::is_symlink(夹.数据("3D.dat")));
    } else {
        std::filesystem::permissions(夹.数据("3D.dat"), std::filesystem::perms::owner_read);
        QCOMPARE(读字节(夹.数据("3D.dat")), 历史);
    }
    QVERIFY(!std::filesystem::exists(夹.数据("jjfx.dat")));
}

void StartupTest::validHistoryWritesRecordsAndBanner() {
    窗口夹具 夹;
    const std::string 历史 = 二百期历史();
    QCOMPARE(历史.size(), 2600u);
    夹.放入("3D.dat", 历史);
    // Old content that the start-up has to replace, not append to: the 4800-byte size and the
    // match with the box below would both fail if it stayed.
    夹.放入("jjfx.dat", "stale");
    夹.放入夹具("moshitongjif.dat");
    夹.放入夹具("zicuantongjif.dat");
    夹.单元<QPlainTextEdit>("显示编辑框")->setPlainText("old");

    QVERIFY(夹.窗口->_启动窗口_创建完毕());

    QVERIFY(夹.平台.消息.empty());
    const 隐藏数据& 隐 = 夹.窗口->隐藏();
    QCOMPARE(隐.启动提取数据编辑框, 历史);
    QCOMPARE(隐.模式曲线图编辑框, 读字节(夹.数据("moshitongjif.dat")));
    QCOMPARE(隐.字串曲线图编辑框, 读字节(夹.数据("zicuantongjif.dat")));
    // A fixed size shows that the fixture has content, so the comparison above cannot pass on two
    // empty strings.
    QCOMPARE(隐.模式曲线图编辑框.size(), 70u);

    // One 24-byte record per draw, oldest first, in the box and in jjfx.dat.
    const std::string 记录 = 读字节(夹.数据("jjfx.dat"));
    // 200 draws of 24 bytes make 4800, so the newest record starts at 4800 - 24 = 4776.
    QCOMPARE(记录.size(), 4800u);
    QCOMPARE(记录, 隐.间距分析编辑框);
    QVERIFY(记录.starts_with("2005217,"));
    const std::string 最新 = 记录.substr(4800 - 24);
    QVERIFY2(最新.starts_with("2006058,589,") && 最新.ends_with("\r\n"), 最新.c_str());

    for (int n = 1; n <= 9; ++n) {
        const std::string 名 = "透明标签" + std::to_string(n);
        QVERIFY2(夹.可见(名.c_str()), 名.c_str());
    }
    QCOMPARE(夹.单元("透明标签4")->geometry(), QRect(264, 64, 56, 16));

    auto* 显示 = 夹.单元<QPlainTextEdit>("显示编辑框");
    QCOMPARE(显示->toPlainText(), 显示文本(欢迎横幅()));
    QVERIFY(显示->toPlainText().endsWith(QString(68, u'-')));
    QVERIFY(夹.可见("显示编辑框"));
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 10);
}

// A leftover is recognised by its whole name: a dot, the target's name, a dot, a number and .tmp,
// in the folder where that target is written. The look-alikes each break one part of this, such as
// no number, 12x, a leading zero in 012, no dot in front, day 08 or 32, or a target of the data
// folder found in the run folder.
void StartupTest::leftoverTemporaryFilesGoLookAlikesStay() {
    窗口夹具 夹;
    夹.放入("3D.dat", 二百期历史());
    const auto 放 = [](const std::filesystem::path& 夹路径, const std::set<std::string>& 名单) {
        for (const auto& 名 : 名单) 写字节(夹路径 / 名, "x");
    };
    const std::filesystem::path 数据夹 = 夹.运行目录() / "岚枢星仪";
    // What cut-off writes of the program's own files leave.
    放(数据夹, {".3D.dat.123.tmp", ".jjfx.dat.9.tmp", ".fcjlbk1.dat.0.tmp", ".fcjlbk2.dat.77.tmp",
              ".moshitongjif.dat.4294967295.tmp", ".zicuantongjif.dat.5.tmp"});
    // The second target's own name begins with a dot, so its leftover begins with two; the same
    // name with a single dot is in the list that stays.
    放(夹.运行目录(), {".8日13时5分3秒选择注数.txt.42.tmp", "..福彩3d岚枢星仪在线升级程序.6.tmp"});
    // The user's files and names of another shape or target.
    const std::set<std::string> 数据夹留 = {
        ".notes.txt.5.tmp", ".3D.dat.tmp", ".3D.dat.12x.tmp", ".3D.dat.012.tmp", "3D.dat.5.tmp",
        ".cjlbk1.dat.5.tmp", ".settings.ini.5.tmp", "notes.txt"};
    const std::set<std::string> 运行目录留 = {
        ".3D.dat.5.tmp", ".8日13时5分3秒选择注数.txt.tmp", ".08日13时5分3秒选择注数.txt.5.tmp",
        ".32日13时5分3秒选择注数.txt.5.tmp", "8日13时5分3秒选择注数.txt",
        ".福彩3d岚枢星仪在线升级程序", ".福彩3d岚枢星仪在线升级程序.6.tmp"};
    放(数据夹, 数据夹留);
    放(夹.运行目录(), 运行目录留);

    QVERIFY(夹.窗口->_启动窗口_创建完毕());

    // Directories are skipped because the data folder lies inside the run folder. A set makes the
    // comparison independent of the order in which the directory is listed.
    const auto 名单 = [](const std::filesystem::path& 夹路径) {
        std::set<std::string> 名;
        for (const auto& e : std::filesystem::directory_iterator(夹路径))
            if (!e.is_directory()) 名.insert(e.path().filename());
        return 名;
    };
    std::set<std::string> 期望 = 数据夹留;
    期望.insert({"3D.dat", "jjfx.dat", "moshitongjif.dat", "zicuantongjif.dat"});
    QCOMPARE(名单(数据夹), 期望);
    QCOMPARE(名单(夹.运行目录()), 运行目录留);
}

void StartupTest::tablesReloadCachesThenOptionalTablesTwice_data() {
    QTest::addColumn<bool>("先建页面");
    QTest::newRow("pages made when first used") << false;
    QTest::newRow("pages made before the start-up") << true;
}

// Rows read at start-up must end up the same whether the pages exist by then or are made later, so
// both cases share all the checks below.
void StartupTest::tablesReloadCachesThenOptionalTablesTwice() {
    QFETCH(bool, 先建页面);
    窗口夹具 夹;
    夹.放入("3D.dat", 二百期历史());
    for (const char* 名 : {"fcjlbk1.dat", "fcjlbk2.dat", "cjlbk1.dat", "cjlbk2.dat"}) 夹.放入夹具(名);
    if (先建页面) 夹.建立全部页面();

    QVERIFY(夹.窗口->_启动窗口_创建完毕());
    // The start-up itself makes no page that it does not show.
    QCOMPARE(夹.窗口->findChild<QWidget*>(中("高级选择夹1")) != nullptr, 先建页面);
    夹.建立全部页面();
    QVERIFY(夹.单元<QRadioButton>("添加空格单选框")->isChecked());

    // The lists are filled when their pages are first shown, with the rows
    // read at start-up, in the start-up's order.
    auto* 表1 = 夹.单元<ReportList>("超级列表框1");
    auto* 表2 = 夹.单元<ReportList>("超级列表框2");
    // Existing pages are not enough: the rows wait until a page is shown. Showing the window and
    // pressing 透明标签3 fills the first list, and switching to tab 1 fills the second.
    QCOMPARE(表1->内容().行数() + 表2->内容().行数(), 0);
    夹.窗口->show();
    夹.按下("透明标签3");
    夹.单元<QTabWidget>("高级选择夹1")->setCurrentIndex(1);

    // Three rows from the cache come first, then the two rows of the optional table twice over: 3
    // + 2 + 2 = 7. Row 6 therefore repeats row 4.
    QCOMPARE(行标题(表1), QStringList({"2006002", "2006003", "2006004", "2099001", "2099002",
                                       "2099001", "2099002"}));
    QCOMPARE(行格(表1, 0), QStringList({"2006002", "128", "0", "0", "1", "1", "1", "0", "1", "0",
                                        "1", "0", "0", "1"}));
    QCOMPARE(行格(表1, 6), 行格(表1, 4));

    QCOMPARE(行标题(表2), QStringList({"2006001", "2006002", "2006003", "2099001", "2099001"}));
    // The string cells count distinct digits: 113 has two, 1 and 3, so no cell exceeds 2, and 444
    // in the last row has one, so its cells are 0 or 1.
    QCOMPARE(行格(表2, 1), QStringList({"2006002", "113", "2", "1", "2", "1", "1", "1", "2", "1"}));
    QCOMPARE(行格(表2, 4), QStringList({"2099001", "444", "0", "1", "0", "0", "1", "1", "1", "1"}));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"

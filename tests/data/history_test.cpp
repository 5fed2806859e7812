/*
 * Checks how the stored draw history is loaded and judged, and what the user is told when it
 * cannot be used. The fixture class gives its tests a data folder into which sample files are
 * copied; loading then yields a status, the raw text, a derived work list and a message. Only a
 * valid history fills the work list, one line per draw in the form that the gap records are made
 * from. The plain tests at the end work on text alone, for the line check, the table reload and
 * the banner.
 */
#include "data/history.h"

#include <gtest/gtest.h>

#include "data/gbk.h"
#include "data/text_list.h"
#include "file_permissions.h"
#include "test_dir.h"

namespace lanshu {
namespace {

namespace fs = std::filesystem;

std::string 夹具(const std::string& 名) { return 读文件(fs::path(LANSHU_FIXTURES) / "history" / 名); }

class HistoryLoad : public ::testing::Test {
protected:
    // Declared before the folder object, whose initializer uses its path; members are initialized
    // in the order of declaration.
    test::临时目录 t;
    数据目录 目录{t.路径()};
    // The folder has to exist before a sample can be placed, because writing into a missing folder
    // fails.
    void SetUp() override { 目录.创建文件夹(); }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    void 放入(const std::string& 夹具名) { ASSERT_TRUE(目录.写全部(历史文件名, 夹具(夹具名))); }
};

TEST_F(HistoryLoad, MissingFileAsksForAnUpdate) {
    const auto h = 载入开奖历史(目录);
    EXPECT_EQ(h.状态, 历史状态::缺失);
    EXPECT_EQ(h.文本, "");
    EXPECT_EQ(h.工作列表, "");
    // Messages are held as GBK bytes, so the UTF-8 literals of this source are converted before
    // they are compared.
    EXPECT_EQ(h.消息.文本, 转GBK("     系统内没有3D数据\r\n\r\n软件启动后请先更新数据"));
    EXPECT_EQ(h.消息.标题, 转GBK("福彩3D岚枢星仪       友情提示"));
    EXPECT_EQ(h.消息.图标, 消息图标::信息);
}

TEST_F(HistoryLoad, WrongLengthOrBadLineEndsWithTheirMessages) {
    struct 例 {
        const char* 夹具名;
        历史状态 状态;
        const char* 消息;
    };
    const 例 例子[] = {
        {"short_3D.dat", 历史状态::长度错误, "数据错误，请错过晚上7--9点的时间 重新启动下载数据"},
        {"long_3D.dat", 历史状态::长度错误, "数据错误，请错过晚上7--9点的时间 重新启动下载数据"},
        {"lf_only_3D.dat", 历史状态::行错误, "数据错误，"},
        {"no_space_3D.dat", 历史状态::行错误, "数据错误，"},
    };
    for (const auto& e : 例子) {
        放入(e.夹具名);
        const auto h = 载入开奖历史(目录);
        EXPECT_EQ(h.状态, e.状态) << e.夹具名;
        EXPECT_EQ(h.消息.文本, 转GBK(e.消息)) << e.夹具名;
        // The title stays empty for these errors, unlike the one for a missing file.
        EXPECT_EQ(h.消息.标题, "") << e.夹具名;
        EXPECT_EQ(h.工作列表, "") << e.夹具名;
        // Loading only reads: deleting is the caller's step.
        EXPECT_TRUE(目录.存在(历史文件名)) << e.夹具名;
    }
    // An empty file (left by a manual entry without history) is a wrong length too.
    ASSERT_TRUE(目录.写全部(历史文件名, ""));
    EXPECT_EQ(载入开奖历史(目录).状态, 历史状态::长度错误);
}

TEST_F(HistoryLoad, UnreadableFileIsToldWithItsReasonAndKept) {
    // A whole, valid history the program cannot read is neither missing nor
    // of a wrong length: the caller must not delete it.
    struct 例 {
        const char* 名;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*准备)(const 数据目录&);
        const char* 原因;
    };
    const 例 例子[] = {
        {"no read permission",
         [](const 数据目录& d) { fs::permissions(d.路径(历史文件名), fs::perms::none); },
         "Permission denied"},
        {"folder not searchable",
         [](const 数据目录& d) { fs::permissions(d.数据文件夹(), fs::perms::owner_read); },
         "Permission denied"},
        {"I/O error",
         [](const 数据目录& d) {
             // The sample has to go first, since a link cannot be created under a name that is
             // taken.
             fs::remove(d.路径(历史文件名));
             test::链接到读不出的文件(d.路径(历史文件名));
         },
         "Input/output error"},
    };
    for (const auto& e : 例子) {
        放入("valid_3D.dat");
        e.准备(目录);
        // Declared outside the block so that the result outlives the guard; the checks after it
        // run with normal rights again.
        开奖历史 h;
        {
            test::遵守文件权限 守;
            h = 载入开奖历史(目录);
        }
        // Needed after the folder case, where neither looking up the file nor removing it would
        // otherwise work for an ordinary user.
        fs::permissions(目录.数据文件夹(), fs::perms::owner_all);
        EXPECT_EQ(h.状态, 历史状态::读取错误) << e.名;
        const std::string 期望 = 转GBK("3D 数据无法读取，原有文件没有改变：\r\ncannot read ") +
                                 转GBK(目录.路径(历史文件名).string()) + ": " + e.原因;
        EXPECT_EQ(h.消息.文本, 期望) << e.名;
        EXPECT_EQ(h.消息.图标, 消息图标::错误) << e.名;
        EXPECT_EQ(h.文本, "") << e.名;
        EXPECT_EQ(h.工作列表, "") << e.名;
        // Looks at the link itself and does not follow it, so in the I/O error case it shows that
        // the entry is still in the folder.
        EXPECT_TRUE(fs::exists(fs::symlink_status(目录.路径(历史文件名)))) << e.名;
        fs::remove(目录.路径(历史文件名));
    }
}

TEST_F(HistoryLoad, ValidHistoryGivesTheDrawWorkList) {
    放入("valid_3D.dat");
    const auto h = 载入开奖历史(目录);
    ASSERT_EQ(h.状态, 历史状态::有效);
    EXPECT_EQ(h.文本, 夹具("valid_3D.dat"));
    const auto 行 = 拆行(h.工作列表);
    ASSERT_EQ(行.size(), 200u);
    EXPECT_EQ(行.back(), "2006058,9 8 5");
    EXPECT_EQ(h.消息.文本, "");
    // Every line keeps its issue and the digits in draw order.
    const auto 历史行 = 拆行(h.文本);
    for (std::size_t i = 0; i < 200; ++i) {
        const auto 源 = 历史行[i];
        // Position 7 holds the space, and positions 8 to 10 hold the digits: "2006058 985" becomes
        // "2006058,9 8 5".
        const std::string 期望 = std::string(源.substr(0, 7)) + "," + 源[8] + " " + 源[9] + " " + 源[10];
        EXPECT_EQ(行[i], 期望);
    }
}

TEST(HistoryCheck, ElevenByteLinesOfAnyContentPass) {
    // Only lengths and the one space are checked: letters read as the digit 0.
    std::string 文本;
    // 11 characters and CR LF make 13 bytes a line, 2600 in all, so the length check passes.
    for (int i = 0; i < 200; ++i) 文本 += "2006058 abc\r\n";
    const auto h = 检查开奖历史(文本);
    ASSERT_EQ(h.状态, 历史状态::有效);
    EXPECT_EQ(拆行(h.工作列表)[0], "2006058,0 0 0");
}

TEST(TableReload, RowsOfNCellsAndShortLinesSkipped) {
    // A backslash ends a cell and CR LF ends a row. The first row has exactly the 14 cells asked
    // for, the second only three, and the third 15, of which the last is cut off.
    const std::string 缓存 =
        "2006059\\128\\0\\0\\1\\1\\1\\0\\1\\0\\1\\0\\0\\1\\\r\n"
        "2006060\\985\\1\\\r\n"  // too few cells: skipped, no half row
        "2006061\\019\\0\\1\\1\\1\\1\\1\\0\\1\\0\\0\\1\\1\\extra\\\r\n";
    const auto 行集 = 表格重载(缓存, 14);
    ASSERT_EQ(行集.size(), 2u);
    EXPECT_EQ(行集[0].size(), 14u);
    EXPECT_EQ(行集[0][0], "2006059");
    EXPECT_EQ(行集[0][1], "128");
    EXPECT_EQ(行集[0][13], "1");
    EXPECT_EQ(行集[1][0], "2006061");
    EXPECT_EQ(行集[1].size(), 14u);
    EXPECT_TRUE(表格重载("", 10).empty());
}

TEST(WelcomeBanner, ExactText) {
    const std::string 线(68, '-');
    // The banner ends with the second rule of 68 dashes, with no line end after it.
    EXPECT_EQ(欢迎横幅(), "\r\n\r\n\r\n" + 线 + "\r\n\r\n" + std::string(14, ' ') +
                              转GBK("欢 迎 您 使 用 福 彩 3D 岚 枢 星 仪") + "\r\n\r\n" + 线);
}

}  // namespace
}  // namespace lanshu

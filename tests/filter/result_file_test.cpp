/*
 * Covers the file a finished filter is saved to: its name made from the local time, the
 * recognition of such names, and the bytes written. The save tests share a fixture with a
 * temporary directory and a small state, and read the file back after saving. Names are compared
 * in GBK where they are generated, but as UTF-8 where they stand for files on disk.
 */
#include "filter/result_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_folder.h"
#include "tests/data/test_dir.h"
#include "tests/filter/filter_test_util.h"

namespace lanshu {
namespace {

using test::G;

TEST(ResultFile, NameFromTheLocalTimeWithoutLeadingZeros) {
    EXPECT_EQ(选择注数文件名({8, 13, 5, 3}), G("8日13时5分3秒选择注数.txt"));
    EXPECT_EQ(选择注数文件名({31, 0, 0, 59}), G("31日0时0分59秒选择注数.txt"));
}

TEST(ResultFile, OnlyTheNamesOfSavedResultsAreKnownAsSuch) {
    // The accepted ranges are day 1 to 31, hour 0 to 23, and minute and second 0 to 59. Numbers
    // must be present and without padding, and the whole name must match, including the case of
    // the ending.
    const struct {
        const char* 名;  // as the file system spells it
        bool 是;
    } 表[] = {
        {"8日13时5分3秒选择注数.txt", true},
        {"31日0时0分59秒选择注数.txt", true},
        {"1日23时59分0秒选择注数.txt", true},
        {"08日13时5分3秒选择注数.txt", false},  // the program writes no leading zero
        {"8日13时05分3秒选择注数.txt", false},
        {"0日13时5分3秒选择注数.txt", false},
        {"32日13时5分3秒选择注数.txt", false},
        {"8日24时5分3秒选择注数.txt", false},
        {"8日13时60分3秒选择注数.txt", false},
        {"8日13时5分60秒选择注数.txt", false},
        {"8日13时5分3秒选择注数.txt.bak", false},
        {"8日13时5分秒选择注数.txt", false},
        {"x8日13时5分3秒选择注数.txt", false},
        {"8日13时5分3秒选择注数.TXT", false},
        {"", false},
    };
    for (const auto& 例 : 表) EXPECT_EQ(是选择注数文件名(例.名), 例.是) << 例.名;
}

class ResultFileSave : public testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so a test may change s without
    // affecting the next.
    test::临时目录 目录;
    过滤状态 s = [] {
        过滤状态 x;
        x.结果编辑框 = G("清单\r\n");
        x.过滤步骤记录编辑框 = G("记录：排除0 3 6 9=1-2,");
        return x;
    }();
    std::filesystem::path 文件(const char* utf8) const { return 目录.路径() / utf8; }
};

TEST_F(ResultFileSave, ListingThenRecordWithoutAFinalLineEnd) {
    const auto 消息 = 保存选择注数(目录.路径(), {8, 13, 5, 3}, s);
    EXPECT_EQ(消息.文本, G("保存成功。保存在本软件的运行目录内。"));
    EXPECT_EQ(消息.标题, "");
    // Nothing is inserted between the two texts; the line break comes from the listing's own end.
    EXPECT_EQ(读文件(文件("8日13时5分3秒选择注数.txt")), G("清单\r\n记录：排除0 3 6 9=1-2,"));
}

TEST_F(ResultFileSave, TheSameSecondReplacesTheEarlierFile) {
    保存选择注数(目录.路径(), {8, 13, 5, 3}, s);
    // Shorter than the first record, so any bytes left over from the earlier file would show in
    // the comparison.
    s.过滤步骤记录编辑框 = "later";
    保存选择注数(目录.路径(), {8, 13, 5, 3}, s);
    EXPECT_EQ(读文件(文件("8日13时5分3秒选择注数.txt")), G("清单\r\n") + "later");
    std::size_t 文件数 = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(目录.路径())) ++文件数;
    EXPECT_EQ(文件数, 1u);  // no temporary file left beside it
}

TEST_F(ResultFileSave, AFailedWriteIsToldWithItsReason) {
    // Saving does not create the directory, so the write fails and the message carries the
    // system's reason after its fixed opening. rfind from position 0 tests for a prefix.
    const auto 消息 = 保存选择注数(目录.路径() / "missing", {8, 13, 5, 3}, s);
    EXPECT_EQ(消息.文本.rfind(G("保存失败"), 0), 0u);
    EXPECT_NE(消息.文本.find("No such file"), std::string::npos);
    EXPECT_EQ(消息.图标, 消息图标::错误);
}

}  // namespace
}  // namespace lanshu

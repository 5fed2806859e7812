/*
 * Follows a draw from its work line to a record, from the record to its parsed fields, and from a
 * list of records to the one chosen by number. A record is a line of seven comma-separated fields:
 * issue, sorted digits, four gap attributes and the two gaps written together. The full-history
 * test chains the steps, feeding the work list of a checked history into the generator and reading
 * the newest record back.
 */
#include "data/gap_records.h"

#include <gtest/gtest.h>

#include "data/history.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

namespace fs = std::filesystem;

TEST(GapRecords, RecordOfADraw) {
    struct 例 {
        std::string 工作行, 记录;
    };
    // The digits are sorted first, so all three orders of 5, 8, 9 give one record. Its gaps are
    // 8-5=3 and 9-8=1; the fields are the smaller gap 1, the larger 3, half the span 4/2=2, the
    // span 4, and "31" for both gaps in digit order. For 0 2 5 the span 5 halves to 2, rounded
    // down.
    const 例 例子[] = {
        {"2006058,9 8 5", "2006058,589,1,3,2,4,31"},
        {"2006058,8 5 9", "2006058,589,1,3,2,4,31"},
        {"2006058,5 9 8", "2006058,589,1,3,2,4,31"},
        {"2006001,0 0 0", "2006001,000,0,0,0,0,00"},
        {"2006001,7 7 7", "2006001,777,0,0,0,0,00"},
        {"2006001,0 1 9", "2006001,019,1,8,4,9,18"},
        {"2006001,1 1 2", "2006001,112,0,1,0,1,01"},
        {"2006001,1 0 1", "2006001,011,0,1,0,1,10"},
        {"2006001,2 5 0", "2006001,025,2,3,2,5,23"},
    };
    for (const auto& e : 例子) EXPECT_EQ(生成间距分析记录(e.工作行 + "\r\n"), e.记录 + "\r\n") << e.工作行;
    EXPECT_EQ(生成间距分析记录(""), "");
}

TEST(GapRecords, ParsedRecordGivesLabelAttributesAndFirstGap) {
    const auto r = 解析间距分析记录("2006058,589,1,3,2,4,31");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->字段[1], "589");
    EXPECT_EQ(r->下期期号, 2006059);
    EXPECT_EQ(r->间距属性, (std::array<int, 4>{1, 3, 2, 4}));
    // This is the gap between the two lowest digits, 8-5=3, not the smaller gap, which is 1.
    EXPECT_EQ(r->首间距, 3);
    // No year roll-over.
    EXPECT_EQ(解析间距分析记录("2005358,000,0,0,0,0,00")->下期期号, 2005359);
    // Six fields instead of seven give no record at all rather than a partly filled one.
    EXPECT_FALSE(解析间距分析记录("2006058,589,1,3,2,4"));
    EXPECT_FALSE(解析间距分析记录(""));
}

TEST(GapRecordRead, FullHistoryGives4800BytesAndRecord200IsTheNewestDraw) {
    const auto h = 检查开奖历史(读文件(fs::path(LANSHU_FIXTURES) / "history" / "valid_3D.dat"));
    ASSERT_EQ(h.状态, 历史状态::有效);
    const std::string 记录 = 生成间距分析记录(h.工作列表);
    // 22 characters and CR LF make 24 bytes a record, and 200 x 24 = 4800.
    EXPECT_EQ(记录.size(), 4800u);
    EXPECT_EQ(项数(记录), 200u);

    const auto r = 读取间距分析记录(记录, "200");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->字段[0], "2006058");
    EXPECT_EQ(r->字段[1], "589");
    EXPECT_EQ(r->下期期号, 2006059);
    EXPECT_EQ(r->首间距, 3);
    // Record 1 is the oldest; "1" and the first record agree.
    EXPECT_EQ(读取间距分析记录(记录, "1")->字段[0], 拆行(记录)[0].substr(0, 7));
}

// The number is read as a decimal, trunc(N - 1) lines are dropped, and the first line left is
// parsed. "2.5" drops trunc(1.5) = 1 line and gives the second; an empty text counts as 0, drops
// none and gives the first.
TEST(GapRecordRead, RecordNIsTheNthLine) {
    const std::string a = "2006001,589,1,3,2,4,31", b = "2006002,000,0,0,0,0,00";
    const struct {
        std::string 记录;
        const char* 期数;
        const char* 期号;  // nullptr: no record
    } 表[] = {
        {a + "\r\n" + b + "\r\n", "2", "2006002"},
        {a + "\n" + b + "\n", "2", "2006002"},        // LF alone ends a line too
        {a + "\r\n" + b, "2", "2006002"},             // a last line needs no end
        {"\r\n" + b + "\r\n", "2", "2006002"},      // an empty line is a line
        {"\r\n" + b + "\r\n", "1", nullptr},        // ... and no record
        {a + "\r\n" + b + "\r\n", "3", nullptr},    // fewer than N lines
        {a + "\r\n" + b + "\r\n", "2.5", "2006002"},  // trunc(N - 1) lines dropped
        {a + "\r\n" + b + "\r\n", "1.9", "2006001"},
        {a + "\r\n" + b + "\r\n", "0", "2006001"},  // none dropped when N - 1 < 1
        {a + "\r\n" + b + "\r\n", "", "2006001"},
        {"", "1", nullptr},
    };
    for (const auto& 例 : 表) {
        const auto r = 读取间距分析记录(例.记录, 例.期数);
        // A null issue means no record is expected, and the result must not be dereferenced in
        // that case.
        if (!例.期号) {
            EXPECT_FALSE(r) << 例.记录 << " N=" << 例.期数;
            continue;
        }
        ASSERT_TRUE(r) << 例.记录 << " N=" << 例.期数;
        EXPECT_EQ(r->字段[0], 例.期号) << 例.记录 << " N=" << 例.期数;
    }
    // With 199 lines, asking for 200 drops all of them and leaves nothing to parse, while 199
    // still finds the last line.
    std::string 短;
    for (int i = 0; i < 199; ++i) 短 += a + "\r\n";
    EXPECT_FALSE(读取间距分析记录(短, "200"));
    EXPECT_TRUE(读取间距分析记录(短, "199"));
}

}  // namespace
}  // namespace lanshu

/*
 * Checks how often a draw's digits hit the entries of a custom string, how that count sorts the
 * combinations into parts, and how the table, message and progress come back together. The parts
 * and the table come from one call, so most tests make that call and inspect different members of
 * its result. The random string tests replace the random source with a scripted one, which makes
 * the expected text exact.
 */
#include "filter/custom_string.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/tables.h"
#include "tests/filter/filter_test_util.h"

namespace lanshu {
namespace {

using test::G;

// Reads exactly three characters of 数 as digits, so each case must give at least three.
int 命中(const char* 数, std::string_view 串) {
    return 自定义串命中数(数[0] - '0', 数[1] - '0', 数[2] - '0', 自定义串项(串));
}

TEST(CustomString, HitCounts) {
    struct 例 {
        const char* 数;
        const char* 串;
        int 次;
    };
    // Every digit is compared with every entry, and repeats count on both sides: 336 against "0 3
    // 6 9" gives 1+1+1 = 3, while 333 against "3 3" gives 3 x 2 = 6. Entries compare as numbers,
    // so "09" hits 9 and "12" hits no single digit.
    const 例 例子[] = {
        {"985", "0 3 6 9", 1}, {"336", "0 3 6 9", 3}, {"000", "0 3 6 9", 3}, {"124", "0 3 6 9", 0},
        {"113", "1", 2},       {"333", "3 3", 6},     {"033", "3 3", 4},     {"013", "3 3", 2},
        {"123", "12", 0},      {"999", "09", 3},      {"999", "9", 3},
    };
    for (const auto& e : 例子) EXPECT_EQ(命中(e.数, e.串), e.次) << e.数 << " / " << e.串;
}

TEST(CustomString, SevenPartsOfTheDesignString) {
    const auto r = 显示自定义字符串("0 3 6 9", "");
    // The first four sizes are the combinations with 0, 1, 2 and 3 hits: 56+84+60+20 = 220. The
    // joined parts are sums of neighbours: 56+84 = 140, 84+60 = 144 and 60+20 = 80.
    const std::size_t 期望[] = {56, 84, 60, 20, 140, 144, 80};
    for (std::size_t p = 0; p < 自定义部分数; ++p) EXPECT_EQ(项数(r.段.段[p]), 期望[p]) << p;
    // Parts 0 .. 3 hold every combination once, each in combination order.
    std::vector<std::string> 全;
    for (std::size_t p = 0; p < 4; ++p)
        for (auto x : 拆行(r.段.段[p])) 全.emplace_back(x);
    EXPECT_EQ(std::set<std::string>(全.begin(), 全.end()).size(), 220u);
    const auto 一二 = 拆行(r.段[自定义部分::一二]);
    EXPECT_TRUE(std::is_sorted(一二.begin(), 一二.end()));
    EXPECT_EQ(一二.front(), "0 0 1");
    EXPECT_EQ(拆行(r.段[自定义部分::三]).front(), "0 0 0");
}

TEST(CustomString, RepeatedEntryPutsHighCountsInNoPart) {
    const auto r = 显示自定义字符串("3 3", "");
    const auto 有 = [&](自定义部分 p, const std::string& x) {
        return r.段[p].find(x + "\r\n") != std::string::npos;
    };
    // With 3 entered twice, "0 3 3" scores 4 and "3 3 3" scores 6, above the highest part, whereas
    // "0 1 3" scores 2.
    for (std::size_t p = 0; p < 自定义部分数; ++p) {
        EXPECT_FALSE(有(static_cast<自定义部分>(p), "3 3 3"));
        EXPECT_FALSE(有(static_cast<自定义部分>(p), "0 3 3"));
    }
    EXPECT_TRUE(有(自定义部分::二, "0 1 3"));
}

TEST(CustomString, TableHasOneRowPerDrawInHistoryOrder) {
    const auto r = 显示自定义字符串("0 3 6 9", "2006059 336\r\n2006060 985\r\n");
    ASSERT_TRUE(r.统计表);
    EXPECT_EQ(*r.统计表, G(" 期号      奖号    结果\r\n****************************\r\n") +
                             "2006059    336       3\r\n"
                             "2006060    985       1\r\n");
    EXPECT_FALSE(r.消息);
    // No history: the header alone, the parts as usual.
    const auto 空 = 显示自定义字符串("0 3 6 9", "");
    EXPECT_EQ(*空.统计表, G(" 期号      奖号    结果\r\n****************************\r\n"));
}

TEST(CustomString, EmptyStringIsRefusedAndThePartsEmptied) {
    int 调用 = 0;
    const auto r = 显示自定义字符串("", "2006059 336\r\n", [&](int) { ++调用; });
    EXPECT_EQ(调用, 0);
    ASSERT_TRUE(r.消息);
    EXPECT_EQ(r.消息->文本, G("输入框内没有字符串，请填写你要察看的字符串。"));
    EXPECT_EQ(r.消息->标题, G("错误"));
    EXPECT_FALSE(r.统计表);
    EXPECT_EQ(r.段, 自定义串段集{});
}

TEST(CustomString, ProgressReachesOneHundred) {
    std::vector<int> 位置;
    显示自定义字符串("1 2", "2006059 336\r\n", [&](int p) { 位置.push_back(p); });
    ASSERT_FALSE(位置.empty());
    EXPECT_EQ(位置.front(), 0);
    EXPECT_TRUE(std::is_sorted(位置.begin(), 位置.end()));
    EXPECT_EQ(位置.back(), 100);
    EXPECT_LE(位置.size(), 11u);
}

TEST(RandomString, DistinctDigitsInDrawOrderWithAFinalSpace) {
    // A scripted source: repeats and out-of-range values are drawn again.
    const std::vector<int> 序列{7, 2, 7, 9, 12, -1, 0, 2, 4, 8, 8};
    std::size_t i = 0;
    // The index wraps, so the source never runs dry. For five digits the second 7, then 12 and -1,
    // then the second 2 are skipped, leaving 7 2 9 0 4.
    const auto 源 = [&] { return 序列[i++ % 序列.size()]; };
    EXPECT_EQ(随机字符串(5, 源), "7 2 9 0 4 ");
    i = 0;
    EXPECT_EQ(随机字符串(1, 源), "7 ");
    int n = 0;
    const auto 轮 = [&] { return n++ % 10; };
    EXPECT_EQ(随机字符串(9, 轮), "0 1 2 3 4 5 6 7 8 ");
    EXPECT_EQ(随机字符串(99, 轮).size(), 20u);  // at most the ten digits
}

}  // namespace
}  // namespace lanshu

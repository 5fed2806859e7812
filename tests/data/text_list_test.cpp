/*
 * Pins down the text helpers that the other data code builds on: splitting and joining lists,
 * reading and writing numbers, set operations on lists, and conversion between UTF-8 and GBK.
 * Lists are plain texts whose items end in CR LF, so most tests are tables of input and expected
 * text. The set operations differ in what they take as equal: counting and intersection compare
 * whole texts, the difference compares numbers.
 */
#include "data/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gbk.h"

namespace lanshu {
namespace {

std::vector<std::string> 项目(std::string_view 文本, std::string_view 分隔符 = 换行) {
    std::vector<std::string> 结果;
    for (auto 项 : 分割文本(文本, 分隔符)) 结果.emplace_back(项);
    return 结果;
}

using 列表 = std::vector<std::string>;

TEST(TextListSplit, SameRuleForEverySeparator) {
    struct 例 {
        std::string 文本, 分隔符;
        列表 期望;
    };
    // A separator ends an item rather than standing between two. So "a" CR LF gives one item and
    // not a second empty one, while two separators in a row do give an empty item. An empty text
    // has no items, and an empty separator leaves the text whole.
    const 例 例子[] = {
        {"", "\r\n", {}},
        {"0 1 5\r\n", "\r\n", {"0 1 5"}},
        {"0 1 5\r\n0 2 7\r\n", "\r\n", {"0 1 5", "0 2 7"}},
        {"0 1 5\r\n0 2 7", "\r\n", {"0 1 5", "0 2 7"}},
        {"a\r\n\r\nb\r\n", "\r\n", {"a", "", "b"}},
        {"\r\n", "\r\n", {""}},
        {"a\nb\n", "\r\n", {"a\nb\n"}},
        {"0 1 5 ", " ", {"0", "1", "5"}},
        {"0  1", " ", {"0", "", "1"}},
        {"015,123,456", ",", {"015", "123", "456"}},
        {"P\\128\\0\\", "\\", {"P", "128", "0"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& e : 例子) EXPECT_EQ(项目(e.文本, e.分隔符), e.期望) << e.文本;
}

TEST(TextListSplit, JoinAndCount) {
    // Joining puts CR LF after every item, the last one included, so splitting the result gives
    // the same items back.
    EXPECT_EQ(合并行(列表{"015", "027"}), "015\r\n027\r\n");
    EXPECT_EQ(合并行(列表{}), "");
    EXPECT_EQ(项数("015\r\n027\r\n"), 2u);
    EXPECT_EQ(项数(""), 0u);
}

TEST(NumberForms, TextToNumber) {
    struct 例 {
        std::string 文本;
        double 值;
        long long 整;
    };
    // Reading skips leading blanks, takes a sign, digits and a decimal point, and stops at the
    // first other character: "1e5" is 1 and "abc" is 0. The integer form cuts toward zero, so
    // "-2.9" gives -2. Values beyond the 64-bit range are held at 9223372036854774784, which is
    // 2^63 - 1024, the largest double below 2^63.
    const 例 例子[] = {
        {"3.5", 3.5, 3},       {"2.9", 2.9, 2},         {"-2.9", -2.9, -2},   {"7", 7, 7},
        {"2006058", 2006058, 2006058}, {"  12", 12, 12}, {"+4", 4, 4},        {"10.9", 10.9, 10},
        {"", 0, 0},            {"abc", 0, 0},           {"-", 0, 0},          {"12abc", 12, 12},
        {"1e5", 1, 1},         {".5", 0.5, 0},          {"09", 9, 9},
        {"99999999999999999999", 1e20, 9223372036854774784},
        {"-99999999999999999999", -1e20, -9223372036854774784},
    };
    for (const auto& e : 例子) {
        EXPECT_DOUBLE_EQ(到数值(e.文本), e.值) << e.文本;
        EXPECT_EQ(到整数(e.文本), e.整) << e.文本;
    }
}

TEST(NumberForms, NumberToPlainDecimal) {
    struct 例 {
        double 值;
        std::string 文本;
    };
    // Whole numbers are written without a decimal point or exponent, and negative zero loses its
    // sign.
    const 例 例子[] = {
        {4.0, "4"},   {2.5, "2.5"}, {0.5, "0.5"},       {166.67, "166.67"}, {0.0, "0"},
        {-0.0, "0"},  {-3.0, "-3"}, {2006058.0 + 1, "2006059"}, {128.57, "128.57"},
    };
    for (const auto& e : 例子) EXPECT_EQ(到文本(e.值), e.文本) << e.值;
    // This is the way from an issue number to the next one; the result must stay plain digits, as
    // it is used as text.
    EXPECT_EQ(到文本(取整(到数值("2006058") + 1)), "2006059");
    EXPECT_EQ(到文本(17 * 2), "34");
}

// A difference of 1e-8 counts as equal and one of 2e-7 does not. The strict comparisons follow the
// same tolerance, so values that are nearly equal are neither greater nor smaller.
TEST(NumberForms, Tolerance) {
    EXPECT_TRUE(约等于(1.0, 1.0 + 1e-8));
    EXPECT_FALSE(约等于(1.0, 1.0 + 2e-7));
    EXPECT_TRUE(大于(1.0 + 2e-7, 1.0));
    EXPECT_FALSE(大于(1.0 + 1e-8, 1.0));
    EXPECT_TRUE(小于(1.0, 1.0 + 2e-7));
    EXPECT_FALSE(小于(1.0, 1.0 + 1e-8));
}

TEST(NumberForms, SpacesAddedRemovedTrimmed) {
    EXPECT_EQ(添加空格("015"), "0 1 5");
    EXPECT_EQ(添加空格("112"), "1 1 2");
    // The result is the first, the second and the last character, joined by blanks. With two
    // characters the second is also the last; with one the middle is empty, which leaves two
    // blanks in "7  7".
    EXPECT_EQ(添加空格("12"), "1 2 2");
    EXPECT_EQ(添加空格("7"), "7  7");
    EXPECT_EQ(删除空格("1 1 2"), "112");
    EXPECT_EQ(删除空格(" 0 1 5 6 "), "0156");
    EXPECT_EQ(删首尾空("  0 1 5 "), "0 1 5");
    EXPECT_EQ(删首尾空("   "), "");
}

TEST(CountByOccurrence, OnceAndTwiceInFirstOccurrenceOrder) {
    struct 例 {
        std::string 输入, 一次, 两次;
    };
    // In the fourth row b stands twice, a three times, c and d once: a falls out of both lists,
    // and the others keep the order of their first appearance.
    const 例 例子[] = {
        {"", "", ""},
        {"0 1 5\r\n", "0 1 5\r\n", ""},
        {"0 1 5\r\n0 1 5\r\n0 1 5\r\n", "", ""},
        // Judged where each item first stands, by its total count.
        {"b\r\na\r\nb\r\nc\r\na\r\na\r\nd\r\n", "c\r\nd\r\n", "b\r\n"},
        {"x\r\ny\r\ny\r\nx\r\nz\r\n", "z\r\n", "x\r\ny\r\n"},
        // Whole texts compare byte for byte.
        {"0 1 5\r\n0  1 5\r\n", "0 1 5\r\n0  1 5\r\n", ""},
    };
    for (const auto& e : 例子) {
        const auto r = 按出现次数取行(e.输入);
        EXPECT_EQ(r.一次, e.一次) << e.输入;
        EXPECT_EQ(r.两次, e.两次) << e.输入;
    }
}

TEST(KeepAndExclude, IntersectionKeepsOrderOfX) {
    struct 例 {
        std::string X, Y, 结果;
    };
    // An item is kept when it stands exactly twice in X and Y taken together. That is why a repeat
    // within X passes with an empty Y, and why it drops out at three once Y holds it too.
    const 例 例子[] = {
        {"0 1 5\r\n0 2 7\r\n", "0 2 7\r\n0 1 5\r\n", "0 1 5\r\n0 2 7\r\n"},
        {"0 1 5\r\n0 2 7\r\n", "", ""},
        {"", "0 1 5\r\n", ""},
        {"0 1 5\r\n0 2 7\r\n", "0 2 7\r\n", "0 2 7\r\n"},
        // Repeats in X: counted with Y's items, as the rule says.
        {"0 1 5\r\n0 1 5\r\n", "", "0 1 5\r\n"},
        {"0 1 5\r\n0 1 5\r\n", "0 1 5\r\n", ""},
        // Texts, not numbers: other spacing is another item.
        {"0 1 5\r\n", "0  1 5\r\n", ""},
    };
    for (const auto& e : 例子) EXPECT_EQ(交集(e.X, e.Y), e.结果) << e.X << "|" << e.Y;
}

TEST(KeepAndExclude, DifferenceComparesThreeNumbers) {
    struct 例 {
        std::string X, M, 结果;
    };
    // An item stays when its three numbers match no other item of X or M. What stays keeps its own
    // text; the numbers serve only for the comparison.
    const 例 例子[] = {
        {"0 1 5\r\n0 2 7\r\n", "0 2 7\r\n", "0 1 5\r\n"},
        {"0 1 5\r\n0 2 7\r\n", "", "0 1 5\r\n0 2 7\r\n"},
        {"", "0 2 7\r\n", ""},
        // 0 and 00 are the same number; a trailing blank or a fourth part is not compared.
        {"0 1 5\r\n0 2 7\r\n", "00 1 5\r\n", "0 2 7\r\n"},
        {"0 1 5 \r\n0 2 7\r\n", "0 1 5\r\n", "0 2 7\r\n"},
        {"0 1 5 6\r\n", "0 1 5\r\n", ""},
        // A repeated item of X is dropped even unmatched; one matching two equal items too.
        {"0 1 5\r\n0 1 5\r\n0 2 7\r\n", "", "0 2 7\r\n"},
        {"0 1 5\r\n0 2 7\r\n", "0 1 5\r\n0 1 5\r\n", "0 2 7\r\n"},
        // Without three parts an item matches nothing.
        {"015\r\n0 2 7\r\n", "015\r\n", "015\r\n0 2 7\r\n"},
    };
    for (const auto& e : 例子) EXPECT_EQ(差集(e.X, e.M), e.结果) << e.X << "|" << e.M;
}

TEST(Gbk, RoundTripAndBytes) {
    const std::string 组六 = 转GBK("组六");
    EXPECT_EQ(组六, "\xD7\xE9\xC1\xF9");
    EXPECT_EQ(转UTF8(组六), "组六");
    EXPECT_EQ(转GBK("3D ：，"), "3D \xA3\xBA\xA3\xAC");
    // A byte that is not valid GBK becomes the replacement character U+FFFD, three bytes in UTF-8.
    EXPECT_EQ(转UTF8("ab\xFF"), "ab\xEF\xBF\xBD");
    // A character GBK lacks becomes one "?", not one for each of its four bytes. The literal is
    // split before b, because b is a hex digit and would be read into the escape.
    EXPECT_EQ(转GBK("a\xF0\x9F\x98\x80" "b"), "a?b");
}

}  // namespace
}  // namespace lanshu

/*
 * Checks the constant number tables and the functions that derive hits and parts from them. Three
 * kinds of item appear: three different digits (组六), a pair and another digit (组三), and triples.
 * The method is mostly the same: one test pins the size of each table, others show that its items
 * ascend strictly and all satisfy the table's rule. As exactly that many such items exist, this
 * proves the whole content without listing it. Fixed samples and out-of-range arguments complete
 * the checks.
 */
#include "data/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/text_list.h"

namespace lanshu {
namespace {

using 列表 = std::vector<std::string>;

// Copies the items into strings of their own, so whole lists can be compared with == and sliced by
// iterators.
列表 行(std::string_view 文本) {
    列表 结果;
    for (auto 项 : 拆行(文本)) 结果.emplace_back(项);
    return 结果;
}

// The distinct digits of a 组选形式 or 空格形式 item.
std::set<int> 数字集(std::string_view 项) {
    // Repeats collapse and blanks are skipped: "0 0 4" and "004" both give {0, 4}. The size of the
    // set therefore tells the kind of item: 3, 2, or 1 for a triple.
    std::set<int> 集;
    for (char ch : 项)
        if (ch != ' ') 集.insert(ch - '0');
    return 集;
}

bool 是组六(std::string_view 项) { return 数字集(项).size() == 3; }
bool 是组三(std::string_view 项) { return 数字集(项).size() == 2; }

// Strictly ascending: for items of equal width this is the numeric order and
// also rules out repeats.
bool 严格升序(列表::const_iterator 头, 列表::const_iterator 尾) {
    // Finding no neighbours with x >= y means the order is strict; two equal items in a row
    // already fail. A range of no or one item passes.
    return std::adjacent_find(头, 尾, [](const auto& x, const auto& y) { return x >= y; }) == 尾;
}

// The digits of a combination item in ascending order, as every table writes them.
bool 数字有序(std::string_view 项) {
    // Works for both forms, since "0 1 5" is reduced to "015" before the digits are compared.
    const std::string 无空格 = 删除空格(项);
    return std::is_sorted(无空格.begin(), 无空格.end());
}

const 字符串部分 全部部分[] = {字符串部分::一, 字符串部分::二, 字符串部分::三, 字符串部分::一二, 字符串部分::二三};

TEST(TableBytes, SizesLineEndsAndWidths) {
    struct 例 {
        std::string 名;
        const std::string* 文本;
        std::size_t 行数, 字节, 行宽;
        bool 末尾换行;
    };
    // Where the text ends with CR LF, the size is rows x (width + 2): 220 x 7 = 1540 and 160 x 7 =
    // 1120. The string box has no final line end, so its 8 rows take 8 x 13 + 7 x 2 = 118 bytes.
    std::vector<例> 例子 = {
        {"全组合编辑框", &全组合编辑框(), 220, 1540, 5, true},
        {"全组合提取编辑框", &全组合提取编辑框(), 220, 3960, 16, true},
        {"固定大底集", &固定大底集(), 160, 1120, 5, true},
        {"期数编辑框", &期数编辑框(), 1, 3, 3, false},
        {"字符串编辑框", &字符串编辑框(), 8, 118, 13, false},
    };
    // Modes 1 to 11 have 50 items of three digits, mode 12 has 120; at 5 bytes a line that is 250
    // and 600.
    for (int k = 1; k <= 12; ++k)
        例子.push_back({"模式" + std::to_string(k), &模式号码表(k), k == 12 ? 120u : 50u, k == 12 ? 600u : 250u,
                        3, true});
    // A string has 7 digits and leaves 3 out. Three hits: C(7,3) = 35. Two hits: 21 x 3 = 63 with
    // three different digits and 7 x 6 = 42 with a pair, 105 in all. One hit: 7 x 3 = 21, then 7 x
    // 3 x 2 = 42 with a pair and 7 triples, 70 in all. The combined parts are the sums 70 + 105
    // and 105 + 35.
    const std::pair<字符串部分, std::size_t> 部分行数[] = {
        {字符串部分::一, 70}, {字符串部分::二, 105}, {字符串部分::三, 35}, {字符串部分::一二, 175}, {字符串部分::二三, 140}};
    for (int n = 1; n <= 8; ++n)
        for (auto [部分, 行数] : 部分行数)
            例子.push_back({"字符串" + std::to_string(n) + "/" + std::to_string(static_cast<int>(部分)),
                            &字符串段(n, 部分), 行数, 行数 * 5, 3, true});

    for (const auto& e : 例子) {
        const std::string& t = *e.文本;
        EXPECT_EQ(t.size(), e.字节) << e.名;
        EXPECT_EQ(项数(t), e.行数) << e.名;
        EXPECT_EQ(t.ends_with("\r\n"), e.末尾换行) << e.名;
        // A width match alone would let a stray CR or LF pass as one of the characters, so these
        // are ruled out as well.
        for (const auto& 项 : 行(t))
            EXPECT_TRUE(项.size() == e.行宽 && 项.find_first_of("\r\n") == std::string::npos) << e.名 << ": " << 项;
    }
}

TEST(TableBytes, FirstAndLastLines) {
    struct 例 {
        std::string 名;
        const std::string* 文本;
        列表 开头, 结尾;
    };
    const 例 例子[] = {
        {"全组合编辑框", &全组合编辑框(), {"0 0 0", "0 0 1"}, {"8 9 9", "9 9 9"}},
        {"全组合提取编辑框", &全组合提取编辑框(), {"0 0 0,0,0,0,0,00", "0 0 1,0,1,0,1,01"},
         {"8 9 9,0,1,0,1,10", "9 9 9,0,0,0,0,00"}},
        {"固定大底集", &固定大底集(), {"0 0 4", "0 0 5"}, {"7 9 9"}},
        {"期数编辑框", &期数编辑框(), {"200"}, {"200"}},
        {"模式1", &模式号码表(1), {"015", "016"}, {"499"}},
        {"模式12", &模式号码表(12), {"015", "019"}, {"899"}},
        {"字符串1/3", &字符串段(1, 字符串部分::三), {"012", "013"}, {"689"}},
        {"字符串1/1", &字符串段(1, 字符串部分::一), {"045", "047"}, {"999"}},
    };
    for (const auto& e : 例子) {
        const 列表 全部 = 行(*e.文本);
        // Guards the iterator arithmetic below, which would leave the list if it were shorter than
        // the expected head or tail.
        ASSERT_GE(全部.size(), std::max(e.开头.size(), e.结尾.size())) << e.名;
        EXPECT_EQ(列表(全部.begin(), 全部.begin() + e.开头.size()), e.开头) << e.名;
        EXPECT_EQ(列表(全部.end() - e.结尾.size(), 全部.end()), e.结尾) << e.名;
    }
}

TEST(CombinationTable, EveryCombinationOnceAscending) {
    // 220 strictly ascending items with sorted digits can only be all of them.
    const 列表 全部 = 行(全组合编辑框());
    // 120 items with three different digits, 90 with a pair and 10 triples make 220.
    ASSERT_EQ(全部.size(), 220u);
    EXPECT_TRUE(严格升序(全部.begin(), 全部.end()));
    for (const auto& 项 : 全部) EXPECT_TRUE(数字有序(项) && 项[1] == ' ' && 项[3] == ' ') << 项;

    // The attribute table lists the same combinations in the same order.
    列表 提取前段;
    // Only the part before the first comma is the combination; the attributes after it are tested
    // on samples below.
    for (const auto& 项 : 行(全组合提取编辑框())) 提取前段.push_back(项.substr(0, 项.find(',')));
    EXPECT_EQ(提取前段, 全部);
}

TEST(CombinationTable, AttributeRows) {
    const 列表 全部 = 行(全组合提取编辑框());
    // After the combination come the smaller gap, the larger gap, half the span, the span and both
    // gaps. For 4 4 9 the gaps are 0 and 5, so the row ends in 0,5,2,5,05; for 2 5 9 they are 3
    // and 4, and the span 7 halves to 3.
    const std::pair<std::string, std::string> 例子[] = {
        {"4 4 9", "4 4 9,0,5,2,5,05"},
        {"0 0 0", "0 0 0,0,0,0,0,00"},
        {"0 1 9", "0 1 9,1,8,4,9,18"},
        {"0 9 9", "0 9 9,0,9,4,9,90"},  // g1 g2 in digit order, not sorted
        {"2 5 9", "2 5 9,3,4,3,7,34"},  // odd span: half rounds down
        {"3 3 3", "3 3 3,0,0,0,0,00"},
    };
    for (const auto& [组合, 期望] : 例子) {
        auto 位 = std::find_if(全部.begin(), 全部.end(), [&](const auto& 项) { return 项.starts_with(组合 + ","); });
        // Stops the test before the iterator is dereferenced if the combination is not in the
        // table.
        ASSERT_NE(位, 全部.end()) << 组合;
        EXPECT_EQ(*位, 期望);
    }
}

// The rule is at least one digit from 4 to 7, but not three different digits all from that range.
// Of the 220 combinations, 56 use only the other six digits, which leaves 164; the four excluded
// ones, 456, 457, 467 and 567, bring it to 160.
TEST(CombinationTable, FixedBaseSet) {
    const 列表 全部 = 行(固定大底集());
    const std::pair<std::string, bool> 例子[] = {
        {"4 4 4", true}, {"5 5 5", true}, {"6 6 6", true}, {"7 7 7", true}, {"0 0 4", true},
        {"4 4 5", true}, {"4 5 8", true}, {"0 7 9", true}, {"4 5 6", false}, {"4 5 7", false},
        {"4 6 7", false}, {"5 6 7", false}, {"0 1 2", false}, {"8 9 9", false}, {"0 0 0", false},
    };
    for (const auto& [项, 在] : 例子) EXPECT_EQ(std::count(全部.begin(), 全部.end(), 项), 在 ? 1 : 0) << 项;

    // 160 distinct combinations that all follow the rule are the whole set.
    EXPECT_TRUE(严格升序(全部.begin(), 全部.end()));
    for (const auto& 项 : 全部) {
        const auto 集 = 数字集(项);
        const bool 有四到七 = std::any_of(集.begin(), 集.end(), [](int d) { return d >= 4 && d <= 7; });
        // The set is sorted, so its first and last elements are the lowest and the highest digit.
        const bool 全在四到七组六 = 集.size() == 3 && *集.begin() >= 4 && *集.rbegin() <= 7;
        EXPECT_TRUE(数字有序(项) && 有四到七 && !全在四到七组六) << 项;
    }
}

TEST(ModeTable, PairsPartitionTheDigits) {
    const std::string 期望[] = {
        "05 16 27 38 49", "01 23 45 67 89", "09 18 27 36 45", "05 19 28 37 46", "09 12 34 56 78", "01 23 46 57 89",
        "03 14 28 59 67", "01 27 39 48 56", "06 18 24 37 59", "07 13 24 59 68", "09 17 25 36 48", "05 19 28 36 47",
    };
    // The pair table is indexed from 0, while modes are numbered from 1; hence k + 1 in the
    // messages.
    for (int k = 0; k < 12; ++k) {
        std::string 文本;
        std::set<int> 用过;
        for (const auto& 对 : 模式配对()[k]) {
            if (!文本.empty()) 文本 += ' ';
            文本 += std::to_string(对.甲) + std::to_string(对.乙);
            用过.insert({对.甲, 对.乙});
        }
        EXPECT_EQ(文本, 期望[k]) << "mode " << k + 1;
        // Five pairs have ten places, so ten distinct digits mean that each digit is used exactly
        // once.
        EXPECT_EQ(用过.size(), 10u) << "mode " << k + 1;
    }
}

TEST(ModeTable, Mode2Layout) {
    const 列表 全部 = 行(模式号码表(2));
    ASSERT_EQ(全部.size(), 50u);
    EXPECT_EQ(列表(全部.begin(), 全部.begin() + 3), (列表{"012", "013", "014"}));
    // After the 40 items with three different digits come two for each pair: 01 gives 001 and 011,
    // 23 gives 223 and 233.
    EXPECT_EQ(列表(全部.begin() + 40, 全部.end()),
              (列表{"001", "011", "223", "233", "445", "455", "667", "677", "889", "899"}));
}

TEST(ModeTable, EveryModeHoldsItsPairs) {
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("mode " + std::to_string(k));
        const auto& 对 = 模式配对()[k - 1];
        // Counts the pairs of the mode whose two digits both occur in the item. The pairs share no
        // digit, so three digits can hold one at most: in mode 2, 012 holds 01 and counts 1, while
        // 024 holds none.
        auto 含对数 = [&](std::string_view 项) {
            const auto 集 = 数字集(项);
            return std::count_if(对.begin(), 对.end(), [&](const auto& d) { return 集.contains(d.甲) && 集.contains(d.乙); });
        };
        const 列表 全部 = 行(模式号码表(k));
        ASSERT_EQ(全部.size(), k == 12 ? 120u : 50u);
        for (const auto& 项 : 全部) EXPECT_TRUE(数字有序(项)) << 项;

        // 40 distinct 组六 with one pair each: exactly the 5 x 8 that exist.
        const auto 分界 = 全部.begin() + 40;
        EXPECT_TRUE(严格升序(全部.begin(), 分界));
        for (auto i = 全部.begin(); i != 分界; ++i) EXPECT_TRUE(是组六(*i) && 含对数(*i) == 1) << *i;

        // 组三 only, no triple: its own 10 (p p q, p q q), or for mode 12 the
        // other 80 of the 90.
        EXPECT_TRUE(严格升序(分界, 全部.end()));
        // In mode 12 this run is the complement: 90 items with a pair minus the 10 made from its
        // own pairs leaves 80, and 40 + 80 = 120.
        for (auto i = 分界; i != 全部.end(); ++i) EXPECT_TRUE(是组三(*i) && 含对数(*i) == (k == 12 ? 0 : 1)) << *i;
    }
}

TEST(ModeTable, OutOfRangeIsEmpty) {
    for (int k : {0, 13, -1}) EXPECT_EQ(模式号码表(k), "") << k;
}

TEST(StringTable, BoxBytesAndDigits) {
    EXPECT_EQ(字符串编辑框(),
              "0 1 2 3 6 8 9\r\n0 1 4 5 6 8 9\r\n0 1 3 6 7 8 9\r\n0 1 2 6 7 8 9\r\n"
              "0 2 3 4 6 7 8\r\n2 3 4 5 6 7 8\r\n1 2 3 4 5 7 9\r\n0 2 3 4 5 6 7");
    const 列表 字符串 = 行(字符串编辑框());
    ASSERT_EQ(字符串.size(), 8u);
    // The digit list and the box text must agree, since the hit count and the parts are judged by
    // these strings.
    for (int n = 1; n <= 8; ++n) {
        std::string 文本;
        for (int d : 字符串数字(n)) {
            if (!文本.empty()) 文本 += ' ';
            文本 += std::to_string(d);
        }
        EXPECT_EQ(文本, 字符串[n - 1]) << n;
    }
}

TEST(StringTable, HitCount) {
    struct 例 {
        int 串, a, b, c, 命中;
    };
    // Hits count distinct digits: 0 0 0 hits string 1 once, and 1 1 8 twice. String 7 holds the 9,
    // so 9 9 9 is one hit there. A string number outside 1 to 8 gives 0 hits.
    const 例 例子[] = {
        {1, 0, 0, 0, 1}, {1, 0, 1, 2, 3}, {1, 4, 5, 7, 0}, {1, 0, 0, 4, 1}, {1, 1, 1, 8, 2},
        {1, 9, 0, 4, 2},  // any digit order
        {6, 0, 1, 9, 0}, {6, 2, 3, 4, 3}, {7, 9, 9, 9, 1}, {8, 1, 8, 9, 0},
        {0, 0, 1, 2, 0}, {9, 0, 1, 2, 0},  // no such string
    };
    for (const auto& e : 例子)
        EXPECT_EQ(字符串命中数(e.串, e.a, e.b, e.c), e.命中) << e.串 << ": " << e.a << e.b << e.c;
}

TEST(StringTable, PartsFollowTheHitCount) {
    const 列表 字符串 = 行(字符串编辑框());
    ASSERT_EQ(字符串.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const auto 串数字 = 数字集(字符串[n - 1]);
        for (auto 部分 : 全部部分) {
            SCOPED_TRACE("string " + std::to_string(n) + " part " + std::to_string(static_cast<int>(部分)));
            const int 码 = static_cast<int>(部分);
            // The part's numeric code gives the allowed hits: 1, 2 and 3 stand for exactly that
            // many, 12 for one or two, 23 for two or three.
            const int 最少 = 码 == 23 ? 2 : 码 == 12 ? 1 : 码;
            const int 最多 = 码 == 12 ? 2 : 码 == 23 ? 3 : 码;
            const 列表 全部 = 行(字符串段(n, 部分));

            // 组六 first, then the rest; each run strictly ascending. With the
            // sizes pinned above, members that all qualify make the exact set.
            const auto 分界 = std::find_if_not(全部.begin(), 全部.end(), [](const auto& 项) { return 是组六(项); });
            EXPECT_TRUE(std::none_of(分界, 全部.end(), [](const auto& 项) { return 是组六(项); }));
            EXPECT_TRUE(严格升序(全部.begin(), 分界));
            EXPECT_TRUE(严格升序(分界, 全部.end()));
            for (const auto& 项 : 全部) {
                const auto 集 = 数字集(项);
                // Counts over the set of digits, so a repeated digit is one hit, as in the hit
                // count above.
                const auto 命中 = std::count_if(集.begin(), 集.end(), [&](int d) { return 串数字.contains(d); });
                EXPECT_TRUE(数字有序(项) && 命中 >= 最少 && 命中 <= 最多) << 项;
            }
        }
    }
}

TEST(StringTable, String1Part3IsTheTriplesOfItsDigits) {
    const std::string 数字 = "0123689";
    std::string 期望;
    // With i < j < k over ascending digits, the 35 triples come out in the table's own order, so
    // the texts can be compared byte for byte.
    for (std::size_t i = 0; i < 数字.size(); ++i)
        for (std::size_t j = i + 1; j < 数字.size(); ++j)
            for (std::size_t k = j + 1; k < 数字.size(); ++k) 追加行(期望, std::string{数字[i], 数字[j], 数字[k]});
    EXPECT_EQ(字符串段(1, 字符串部分::三), 期望);
}

TEST(StringTable, TripleZeroStandsInParts1And12) {
    // String 1 contains 0, and 000 has one distinct digit: one hit, which belongs to part 1 and to
    // the combined part for one or two hits.
    const std::pair<字符串部分, bool> 例子[] = {
        {字符串部分::一, true}, {字符串部分::二, false}, {字符串部分::三, false}, {字符串部分::一二, true}, {字符串部分::二三, false}};
    for (auto [部分, 在] : 例子) {
        const 列表 全部 = 行(字符串段(1, 部分));
        EXPECT_EQ(std::count(全部.begin(), 全部.end(), "000"), 在 ? 1 : 0) << static_cast<int>(部分);
    }
}

TEST(StringTable, OutOfRange) {
    for (int n : {0, 9, -1}) {
        for (auto 部分 : 全部部分) EXPECT_EQ(字符串段(n, 部分), "") << n;
        for (int d : 字符串数字(n)) EXPECT_EQ(d, -1) << n;
    }
    // The code 4 belongs to none of the five parts, so even a valid string number gives an empty
    // text.
    EXPECT_EQ(字符串段(1, static_cast<字符串部分>(4)), "");
}

}  // namespace
}  // namespace lanshu

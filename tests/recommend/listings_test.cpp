/*
 * Checks the exact text of the recommended-base listing, the deep-bet listing and the back-test. A
 * draw such as "0 2 5" goes through 大底之, which makes a record and computes the base from it;
 * 推荐大底清单 prints that base whole, 深度推荐投注清单 only the part a mode selects. 大底清单之 and 投注清单之 build the
 * expected frame around hand-written number lists. The back-test starts from whole record texts
 * instead and sets each record against the draw after it.
 */
#include "recommend/listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gap_records.h"
#include "data/gbk.h"
#include "data/tables.h"
#include "data/text_list.h"
#include "recommend/base.h"

namespace lanshu {
namespace {

std::string G(std::string_view utf8) { return 转GBK(utf8); }
const std::string 横线(80, '-');
std::string 空格(std::size_t n) { return std::string(n, ' '); }

// The recommended base of one draw, from its record as the start-up makes it.
std::string 大底之(const std::string& 奖号) {
    const auto r = 解析间距分析记录(拆行(生成间距分析记录("2006058," + 奖号 + "\r\n")).at(0));
    // A record that does not parse gives an empty base, so the long number lists expected below
    // cannot match it.
    return r ? 计算推荐大底(*r) : std::string();
}

// "016 038" -> "016 038 ": every number followed by one space.
std::string 各加空格(std::string_view 号码) { return 号码.empty() ? "" : std::string(号码) + " "; }

// ---- 推荐大底 ----------------------------------------------------------------

std::string 大底清单之(long long P, std::string_view 组六, std::size_t 六数, std::string_view 组三, std::size_t 三数) {
    // The 80-dash rule has no line end: the first number follows it directly. The counts are
    // passed in rather than taken from the lists, so a slip in either shows up.
    return "\r\n" + 空格(32) + std::to_string(P) + G("期推荐大底\r\n") + 横线 + 各加空格(组六) + G("组六") +
           std::to_string(六数) + G("注") + " " + "\r\n\r\n\r\n" + 各加空格(组三) + G("组三") + std::to_string(三数) +
           G("注") + " " + 横线 + " ";
}

// The expected text is spelled out without 大底清单之, so a mistake in that helper cannot hide here.
// The second case shows that an empty base still prints both heads, each with a count of 0.
TEST(BaseListing, SplitsTheBaseByKindAndPrintsGroupForms) {
    struct 例 {
        const char* 大底;
        std::string 期望;
    };
    const 例 例子[] = {
        // Triples and both kinds of pair land in 组三; base order is kept.
        {"0 1 5\r\n0 0 0\r\n0 0 1\r\n9 9 9\r\n0 1 1\r\n1 2 3\r\n",
         "\r\n" + 空格(32) + "2006059" + G("期推荐大底\r\n") + 横线 + "015 123 " + G("组六2注 ") + "\r\n\r\n\r\n" +
             "000 001 999 011 " + G("组三4注 ") + 横线 + " "},
        {"", "\r\n" + 空格(32) + "2006059" + G("期推荐大底\r\n") + 横线 + G("组六0注 ") + "\r\n\r\n\r\n" + G("组三0注 ") +
                 横线 + " "},
    };
    for (const auto& e : 例子) EXPECT_EQ(推荐大底清单(2006059, e.大底), e.期望) << e.大底;
}

TEST(BaseListing, RecordZeroTwoFive) {
    const std::string 组六 =
        "012 013 016 017 018 019 036 037 038 039 046 047 048 049 056 057 058 059 067 068 069 078 079 089 "
        "123 124 127 128 129 147 148 149 157 158 159 167 168 169 178 179 189 234 235 238 239 258 259 268 "
        "269 278 279 289 345 346 349 369 379 389 456 457 567 568 678 679 789";
    const std::string 组三 =
        "000 001 002 003 004 006 007 008 009 011 033 044 066 077 088 099 111 112 113 114 115 117 118 119 "
        "122 144 155 177 188 199 222 223 224 225 226 228 229 233 255 266 288 299 333 334 335 336 337 339 "
        "344 366 377 399 444 445 446 447 448 455 477 488 555 556 557 558 559 566 588 599 666 667 668 669 "
        "677 699 777 778 779 788 888 889 899 999";
    EXPECT_EQ(推荐大底清单(2006059, 大底之("0 2 5")), 大底清单之(2006059, 组六, 65, 组三, 82));
}

// ---- 深度推荐投注 ------------------------------------------------------------

std::string 投注清单之(long long P, std::string_view 组六, std::size_t 六数, std::string_view 组三, std::size_t 三数) {
    return "\r\n" + 空格(31) + std::to_string(P) + G("期推荐投注\r\n") + 横线 + "\r\n" + 各加空格(组六) + "\r\n\r\n" +
           空格(15) + G("组六  ") + std::to_string(六数) + G("  注   ：   投资  ") + std::to_string(六数 * 2) +
           G("  元\r\n\r\n") + 各加空格(组三) + "\r\n\r\n" + 空格(15) + G("组三  ") + std::to_string(三数) +
           G("  注   ：    投资  ") + std::to_string(三数 * 2) + G("  元\r\n") + 横线;
}

TEST(DeepBets, LiteralFrame) {
    // The full-width colon, three spaces before it, three or four after it.
    const std::string 期望 = "\r\n" + 空格(31) + "2006059" + G("期推荐投注\r\n") + 横线 + "\r\n" + "016 " + "\r\n\r\n" +
                             空格(15) + G("组六  1  注   ：   投资  2  元\r\n\r\n") + "001 555 " + "\r\n\r\n" + 空格(15) +
                             G("组三  2  注   ：    投资  4  元\r\n") + 横线;
    // Only numbers in both the base and the mode list are kept, though one writes "0 1 6" and the
    // other "016"; 027 is in the base alone and drops out. The order is that of the base: 001
    // comes before 555 although the mode list names 555 first. Each number costs 2, hence 2 and 4.
    EXPECT_EQ(深度推荐投注清单(2006059, "0 0 1\r\n0 1 6\r\n0 2 7\r\n5 5 5\r\n", "555\r\n016\r\n001\r\n"), 期望);
}

TEST(DeepBets, RecordZeroTwoFiveByMode) {
    struct 例 {
        std::string 模式列表, 组六;
        std::size_t 六数;
        std::string 组三;
        std::size_t 三数;
        std::string 组六投资, 组三投资;
    };
    const 例 例子[] = {
        {模式号码表(1), "016 038 049 056 057 058 059 127 149 167 168 169 238 278 279 349 389", 17, "", 0, "34", "0"},
        {模式号码表(12),
         "019 036 047 056 057 058 059 128 129 147 149 159 169 179 189 238 258 268 278 289 346 369 457", 23,
         "001 002 003 004 006 007 008 009 011 033 044 066 077 088 099 112 113 114 115 117 118 122 144 155 "
         "177 188 223 224 225 226 229 233 255 266 299 334 335 337 339 344 377 399 445 446 448 455 488 556 "
         "557 558 559 566 588 599 667 668 669 677 699 778 779 788 889 899",
         64, "46", "128"},
        {"", "", 0, "", 0, "0", "0"},  // no mode checked
    };
    const std::string 大底 = 大底之("0 2 5");
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.六数);
        const std::string 清单 = 深度推荐投注清单(2006059, 大底, e.模式列表);
        EXPECT_EQ(清单, 投注清单之(2006059, e.组六, e.六数, e.组三, e.三数));
        // 投注清单之 doubles the counts itself, so the amounts are also looked for as literals. The
        // spaces on both sides keep 34 from matching inside a longer amount.
        EXPECT_NE(清单.find(G("投资  ") + e.组六投资 + G("  元")), std::string::npos);
        EXPECT_NE(清单.find(G("投资  ") + e.组三投资 + G("  元")), std::string::npos);
    }
}

// The count after a group's head ("组六  " / "组三  ") in a listing.
long long 注数(const std::string& 清单, const std::string& 头) {
    // A result of -1 tells a missing head from a printed count of 0. The number is followed by
    // more text, as in "65注", so reading has to stop after the digits.
    const auto 位 = 清单.find(头);
    return 位 == std::string::npos ? -1 : 到整数(std::string_view(清单).substr(位 + 头.size()));
}

TEST(Listings, GroupSizesOverEveryRecordAndMode) {
    long long 最少组六 = 999, 最少组三 = 999, 最少投注 = 999, 最多投注 = 0;
    std::string 最少组六者, 最少组三者;
    for (auto 项 : 拆行(全组合编辑框())) {
        const std::string 奖号(项);
        const std::string 大底 = 大底之(奖号);
        const std::string 清单 = 推荐大底清单(1, 大底);
        const long long 六 = 注数(清单, G("组六")), 三 = 注数(清单, G("组三"));
        // A base line dropped or printed twice would upset this sum; for 0 2 5 it is 65 + 82 =
        // 147.
        EXPECT_EQ(std::size_t(六 + 三), 项数(大底)) << 奖号;
        // The strict < keeps the first draw that reaches a minimum, so on a tie the names asserted
        // below depend on the order of 全组合编辑框.
        if (六 < 最少组六) 最少组六 = 六, 最少组六者 = 奖号;
        if (三 < 最少组三) 最少组三 = 三, 最少组三者 = 奖号;
        for (int k = 1; k <= 12; ++k) {
            const std::string 投注 = 深度推荐投注清单(1, 大底, 模式号码表(k));
            const long long d6 = 注数(投注, G("组六  ")), d3 = 注数(投注, G("组三  "));
            // Every draw and mode must leave some 组六 number, while 组三 may be empty, as 0 0 0 with
            // mode 2 shows.
            EXPECT_GT(d6, 0) << 奖号 << " mode " << k;
            if (奖号 == "0 0 0" && k == 2) {
                EXPECT_EQ(d3, 0);
            }
            if (奖号 == "0 5 5" && k == 1) {
                EXPECT_EQ(d6 + d3, 10);
            }
            if (奖号 == "0 9 9" && k == 12) {
                EXPECT_EQ(d6 + d3, 114);
            }
            最少投注 = std::min(最少投注, d6 + d3);
            最多投注 = std::max(最多投注, d6 + d3);
        }
    }
    EXPECT_EQ(最少组六, 58);
    EXPECT_EQ(最少组六者, "0 1 4");
    EXPECT_EQ(最少组三, 40);
    EXPECT_EQ(最少组三者, "0 0 2");
    EXPECT_EQ(最少投注, 10);
    EXPECT_EQ(最多投注, 114);
}

// ---- 验证 --------------------------------------------------------------------

std::string 记录文本(const std::vector<std::string>& 工作行) {
    std::string 工作列表;
    for (const auto& 行 : 工作行) 工作列表 += 行 + "\r\n";
    return 生成间距分析记录(工作列表);
}

// Each record's base is judged against the next record's draw, so seven records give six lines.
// The first line takes the base of 5 2 0, sorted to 025, with 65 and 82 numbers; the next draw,
// 000, is among the 82, hence 中. The last line uses that base again, from 2006006, against 1 0 0,
// printed as 001.
TEST(BackTest, OneLinePerPeriod) {
    const std::string 记录 = 记录文本({"2006001,5 2 0", "2006002,0 0 0", "2006003,4 3 4", "2006004,1 1 1",
                                       "2006005,0 1 5", "2006006,0 2 5", "2006365,1 0 0"});
    const char* 期望[] = {
        "2006002  000   中   豹子   组六65注::组三82注",  // hit, triple
        "2006003  344   0    组3    组六96注::组三50注",  // miss, 组三
        "2006004  111   0    豹子   组六96注::组三50注",  // miss, triple
        "2006005  015   中   组六   组六96注::组三50注",  // hit, 组六
        "2006006  025   0    组六   组六64注::组三44注",  // miss, 组六
        "2006007  001   中   组3    组六65注::组三82注",  // hit, 组三; the label is issue + 1
    };
    std::string 期望文本;
    for (const char* 行 : 期望) 期望文本 += G(行) + "\r\n";
    int 次数 = 0;
    EXPECT_EQ(验证(记录, [&] { ++次数; }), 期望文本);
    EXPECT_EQ(次数, 6);
    EXPECT_EQ(验证(记录), 期望文本);  // no progress callback
}

TEST(BackTest, ShortOrBrokenRecords) {
    const std::string 三条 = 记录文本({"2006001,0 2 5", "2006002,0 0 1", "2006003,0 0 0"});
    const auto 行 = 拆行(三条);
    const std::string 第一行 = G("2006002  001   中   组3    组六65注::组三82注\r\n");
    struct 例 {
        std::string 文本, 期望;
        int 期数;
    };
    // 期数 counts pairs of neighbouring lines, not printed results: five lines with garbage in the
    // middle give four callbacks but two results. An empty line between records counts as a line
    // too, so that case has three callbacks and one result.
    const 例 例子[] = {
        {"", "", 0},
        {std::string(行[0]) + "\r\n", "", 0},
        {std::string(行[0]), "", 0},  // without its line end
        {三条, 第一行 + G("2006003  000   0    豹子   组六96注::组三50注\r\n"), 2},
        // A line that is no record leaves out the two periods it takes part in.
        {std::string(行[0]) + "\r\n" + std::string(行[1]) + "\r\n" + "garbage\r\n" + std::string(行[0]) + "\r\n" +
             std::string(行[1]) + "\r\n",
         第一行 + 第一行, 4},
        {std::string(行[0]) + "\r\n" + std::string(行[1]) + "\r\n\r\n" + std::string(行[2]) + "\r\n", 第一行, 3},
        {std::string(行[0]) + "\r\n" + "2006002,01,0,1,0,1,01\r\n", "", 1},  // no three-digit draw
    };
    for (const auto& e : 例子) {
        int 次数 = 0;
        EXPECT_EQ(验证(e.文本, [&] { ++次数; }), e.期望) << e.文本;
        EXPECT_EQ(次数, e.期数) << e.文本;
    }
}

}  // namespace
}  // namespace lanshu

/*
 * Exercises the three filter steps, each of which takes a state, a choice and a draw's record and
 * returns a new state with page, message, sound and progress. The main check is that keep and
 * exclude with the same choice split the candidates into two complementary parts. Other tests
 * follow the texts a step writes: the candidates, the listing made from them and the growing
 * condition record. Steps are chained by handing the state of one result to the next, so the order
 * of calls decides which headings and captions appear. Refusals are checked by comparing the whole
 * state with the one passed in.
 */
#include "filter/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/tables.h"
#include "recommend/base.h"
#include "tests/filter/filter_test_util.h"

namespace lanshu {
namespace {

using test::G;
using test::记录之;

// Copies each line into a string of its own, so the result does not depend on how long 列表 lives.
std::vector<std::string> 项(std::string_view 列表) {
    std::vector<std::string> v;
    for (auto x : 拆行(列表)) v.emplace_back(x);
    return v;
}

// The digits stand at bytes 0, 2 and 4. The length is tested first, which keeps the indexing in
// range and leaves out a line with a trailing blank.
bool 是三同(std::string_view x) { return x.size() == 5 && x[0] == x[2] && x[2] == x[4]; }

// The candidates keep their list's order and split it into two disjoint parts.
void 分成两份(std::string_view 全部, std::string_view 甲, std::string_view 乙) {
    // Takes the whole list and its two parts and reports three faults separately: a line in both
    // parts, a line of the whole in neither, and a part whose order differs from the whole. The
    // arguments must be in the whole's order; a caller with a sorted part has to turn it round
    // first.
    std::vector<std::string> 合;
    const auto a = 项(甲), b = 项(乙);
    std::set<std::string> 甲集(a.begin(), a.end());
    for (const auto& x : b) EXPECT_FALSE(甲集.count(x)) << x;
    std::vector<std::string> 按序;
    for (const auto& x : 项(全部))
        if (甲集.count(x) || std::count(b.begin(), b.end(), x)) 按序.push_back(x);
    // 按序 drops the lines found in neither part, so equality means that none was lost.
    EXPECT_EQ(按序, 项(全部));
    // Each part is a subsequence of the whole.
    for (const auto& 份 : {a, b}) {
        // i advances only when the next line of the part turns up while walking through the whole.
        // It reaches the part's size only if each line exists there and in the same order; a
        // swapped pair leaves it short.
        std::size_t i = 0;
        for (const auto& x : 项(全部))
            if (i < 份.size() && 份[i] == x) ++i;
        EXPECT_EQ(i, 份.size());
    }
}

// Runs step 1 with the default record, the draw 9 8 5 of issue 2006058, which is why expected
// listings name issue 2006059. The state defaults to a fresh one; tests pass their own to see what
// a first pass leaves in place.
过滤结果 首次(大底选项 大底, 保留排除 方式, int 模式, std::string_view 自定义 = {},
             const 过滤状态& s = {}) {
    return 模式过滤(s, {大底, 方式, 模式}, 记录之(), 自定义);
}

// ---- step 1 -----------------------------------------------------------------

TEST(ModeFilter, AllCombinationsSplitByEveryMode) {
    for (int k = 1; k <= 12; ++k) {
        const auto 留 = 首次(大底选项::不以大底为准, 保留排除::保留, k).状态.结果临时编辑框;
        const auto 除 = 首次(大底选项::不以大底为准, 保留排除::排除, k).状态.结果临时编辑框;
        SCOPED_TRACE(k);
        // Each pair adds up to the 220 combinations: 50+170, and for mode 12 120+100.
        EXPECT_EQ(项数(留), k == 12 ? 120u : 50u);
        EXPECT_EQ(项数(除), k == 12 ? 100u : 170u);
        分成两份(全组合编辑框(), 留, 除);
        // Keep is the mode's set in combination order; no triple in it.
        auto 集 = 项(模式列表(k));
        // Sorted because the mode's list need not be in combination order. The lines are single
        // digits separated by blanks, so text order and number order agree.
        std::sort(集.begin(), 集.end());
        EXPECT_EQ(项(留), 集);
        const auto 留项 = 项(留), 除项 = 项(除);
        EXPECT_EQ(std::count_if(留项.begin(), 留项.end(), 是三同), 0);
        // No mode contains a triple, so the ten from 0 0 0 to 9 9 9 are always left by exclude.
        EXPECT_EQ(std::count_if(除项.begin(), 除项.end(), 是三同), 10);
    }
}

TEST(ModeFilter, RecommendedBaseIsSplitInItsOrderWithItsTriples) {
    // The same record must serve both the expected base and the filter, since the recommended base
    // is computed from it. That is why this test calls the step directly and not through 首次.
    const auto 记录 = 记录之("0 2 5");
    const std::string 推荐 = 计算推荐大底(*记录);
    ASSERT_EQ(项数(推荐), 147u);
    for (int k : {1, 3, 12}) {
        const auto 留 = 模式过滤({}, {大底选项::以大底为准, 保留排除::保留, k}, 记录, {});
        const auto 除 = 模式过滤({}, {大底选项::以大底为准, 保留排除::排除, k}, 记录, {});
        分成两份(推荐, 留.状态.结果临时编辑框, 除.状态.结果临时编辑框);
        const auto 除项 = 项(除.状态.结果临时编辑框);
        EXPECT_EQ(std::count_if(除项.begin(), 除项.end(), 是三同), 10) << k;
    }
}

TEST(ModeFilter, FirstPassStartsTheFilter) {
    // Looks like the state of an earlier filter, to separate what a first pass rewrites, such as
    // the record, from what it leaves, such as the step 2 flag and the caption.
    过滤状态 前;
    前.第二步已做 = true;
    前.下一步 = 下一步标题::完成并保存;
    前.过滤步骤记录编辑框 = "old";
    std::vector<int> 位置;
    const auto r = 模式过滤(前, {大底选项::以大底为准, 保留排除::排除, 3}, 记录之(), {},
                            [&](int p) { 位置.push_back(p); });
    // Exact positions, unlike the further pass, which has no base to prepare and reports 1, 80 and
    // 100.
    EXPECT_EQ(位置, (std::vector<int>{1, 30, 50, 80, 100}));
    EXPECT_TRUE(r.开始运行);
    EXPECT_EQ(r.进度, 进度收尾::隐藏);
    EXPECT_EQ(r.页, 过滤页::结果);
    EXPECT_TRUE(r.提示音);
    EXPECT_TRUE(r.状态.第一步已做);
    // The step-2 flag and the caption stay as they were.
    EXPECT_TRUE(r.状态.第二步已做);
    EXPECT_EQ(r.状态.下一步, 下一步标题::完成并保存);
    EXPECT_EQ(r.状态.结果编辑框, 输出投注号清单(2006059, r.状态.结果临时编辑框));
    EXPECT_EQ(r.状态.过滤步骤记录编辑框, 记录开头(大底选项::以大底为准) + G("排除模式：3，"));
    ASSERT_TRUE(r.消息);
    EXPECT_EQ(r.消息->标题, G("过滤引导第一步：提示"));
    EXPECT_EQ(r.消息->文本, G("1) 如果您想再删除一种模式请点击〔返回继续模式过滤〕按钮。\r\n"
                              "2) 如果您想进行第二步操作请点击〔下一步〕按钮，进入字符串过滤。\r\n"
                              "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。"));
}

TEST(ModeFilter, FurtherPassNarrowsTheCandidatesAndRecordsTheModeOnly) {
    const auto 一 = 首次(大底选项::不以大底为准, 保留排除::保留, 2);
    std::vector<int> 位置;
    const auto 同 = 继续模式过滤(一.状态, 保留排除::保留, 2, 记录之(), [&](int p) { 位置.push_back(p); });
    EXPECT_EQ(位置, (std::vector<int>{1, 80, 100}));
    EXPECT_EQ(同.状态.结果临时编辑框, 一.状态.结果临时编辑框);  // keeping it twice changes nothing
    // A further pass adds just the mode number and its comma, continuing the list that the first
    // pass opened.
    EXPECT_EQ(同.状态.过滤步骤记录编辑框, 一.状态.过滤步骤记录编辑框 + G("2，"));
    EXPECT_EQ(同.状态.第一步已做, true);
    EXPECT_EQ(同.消息->标题, G("过滤引导第一步：提示"));
    EXPECT_EQ(同.消息->文本, G("1) 如果您想再继续删除一种模式请点击〔返回继续模式过滤〕按钮。\r\n"
                               "2) 如果您想进行第二步操作请点击〔下一步〕按钮，进入字符串过滤。\r\n"
                               "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。"));

    // The candidates are exactly mode 2, so excluding mode 2 leaves none. The step still succeeds
    // and writes a listing with zero bets.
    const auto 空 = 继续模式过滤(一.状态, 保留排除::排除, 2, 记录之());
    EXPECT_EQ(空.状态.结果临时编辑框, "");
    EXPECT_EQ(空.状态.结果编辑框, 输出投注号清单(2006059, ""));
    // An empty list is not refused.
    const auto 再 = 继续模式过滤(空.状态, 保留排除::保留, 5, 记录之());
    EXPECT_EQ(再.页, 过滤页::结果);
    EXPECT_EQ(再.状态.结果临时编辑框, "");
}

TEST(ModeFilter, CustomBase) {
    struct 例 {
        const char* 名;
        const char* 大底;
        保留排除 方式;
        int 模式;
        const char* 结果;  // nullptr: refused with 消息
        const char* 消息 = nullptr;
    };
    // The rows agree with counting each line over base and mode together: keep yields the lines
    // found exactly twice, exclude those found once. "0 1 5" given twice has count 2 outside the
    // mode and is kept once, but count 3 inside mode 1 and is lost. Keep compares text, so a
    // trailing blank prevents a match; exclude compares the three numbers, and therefore refuses a
    // line that does not split into three, whatever its length.
    const 例 例子[] = {
        {"last line without its line end", "0 1 2\r\n0 1 3", 保留排除::保留, 2, "0 1 2\r\n0 1 3\r\n"},
        {"trailing blank never matches on keep", "0 1 5 \r\n0 1 2\r\n", 保留排除::保留, 2, "0 1 2\r\n"},
        {"trailing blank compared by parts", "0 1 5 \r\n0 1 2\r\n", 保留排除::排除, 3,
         "0 1 5 \r\n0 1 2\r\n"},
        {"trailing blank excluded by parts", "0 1 5 \r\n0 0 0\r\n", 保留排除::排除, 1, "0 0 0\r\n"},
        {"repeat outside the mode survives once", "0 1 5\r\n0 1 5\r\n", 保留排除::保留, 3, "0 1 5\r\n"},
        {"repeat inside the mode is lost", "0 1 5\r\n0 1 5\r\n", 保留排除::保留, 1, ""},
        {"repeat always lost on exclude", "0 1 5\r\n0 1 5\r\n0 0 0\r\n", 保留排除::排除, 3, "0 0 0\r\n"},
        {"short line on exclude", "0 1 5\r\n015\r\n", 保留排除::排除, 3, nullptr, "自定义大底错误"},
        {"five bytes in two parts", "015  \r\n", 保留排除::排除, 3, nullptr, "自定义大底错误"},
        {"short line passes keep", "015\r\n0 1 2\r\n", 保留排除::保留, 2, "0 1 2\r\n"},
        {"empty", "", 保留排除::保留, 2, nullptr, "没发现自定义大底数据"},
    };
    // Filled with old content, so that a successful row must replace the candidates and a refused
    // row must leave them.
    过滤状态 前;
    前.结果临时编辑框 = "9 9 9\r\n";
    前.结果编辑框 = "listing";
    前.过滤步骤记录编辑框 = "record";
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.名);
        const auto r = 首次(大底选项::自定义大底, e.方式, e.模式, e.大底, 前);
        if (e.结果) {
            EXPECT_EQ(r.状态.结果临时编辑框, e.结果);
            EXPECT_FALSE(r.消息->标题.empty());
            continue;
        }
        ASSERT_TRUE(r.消息);
        EXPECT_EQ(r.消息->文本, G(e.消息));
        EXPECT_EQ(r.消息->标题, "");
        // Only the listing is gone; nothing is listed, nothing sounds.
        过滤状态 期望 = 前;
        期望.结果编辑框.clear();
        EXPECT_EQ(r.状态, 期望);
        EXPECT_FALSE(r.页);
        EXPECT_FALSE(r.提示音);
        // An empty base is refused with the progress bar hidden; a base with a malformed line is
        // refused with the bar left standing.
        EXPECT_EQ(r.进度, *e.大底 ? 进度收尾::停留 : 进度收尾::隐藏);
    }
    EXPECT_TRUE(首次(大底选项::自定义大底, 保留排除::保留, 12, "0 0 1\r\n")
                    .状态.过滤步骤记录编辑框.ends_with(G("第一步（模式过滤）：自定义大底，保留模式12，")));
}

TEST(FilterSteps, NoRecordStopsBeforeChangingAnything) {
    过滤状态 s;
    // Candidates, a listing and real parts are supplied so that the missing record is the one
    // thing each step can stop on.
    s.结果临时编辑框 = "0 1 2\r\n";
    s.结果编辑框 = "listing";
    s.第一步已做 = true;
    int 调用 = 0;
    const auto 计 = [&](int) { ++调用; };
    const 自定义串段集 段 = 显示自定义字符串("0 3 6 9", "").段;
    for (const auto& r : {模式过滤(s, {}, std::nullopt, {}, 计), 继续模式过滤(s, 保留排除::保留, 1, std::nullopt, 计),
                          字符串过滤(s, {}, std::nullopt), 自定义串过滤(s, {}, true, 段, std::nullopt)}) {
        EXPECT_EQ(r.状态, s);
        ASSERT_TRUE(r.消息);
        EXPECT_EQ(r.消息->文本, 缺少记录消息().文本);
        EXPECT_FALSE(r.开始运行);
        EXPECT_FALSE(r.页);
        EXPECT_FALSE(r.提示音);
        EXPECT_EQ(r.进度, 进度收尾::无);
    }
    // Covers the two mode steps, the ones given the callback: they stop before reporting any
    // progress.
    EXPECT_EQ(调用, 0);
}

// ---- step 2 -----------------------------------------------------------------

TEST(StringFilter, KeepAndExcludeSplitTheCandidatesForEveryPart) {
    过滤状态 s;
    // The candidates in descending order: the results follow them, not the part.
    auto 全 = 项(全组合编辑框());
    std::reverse(全.begin(), 全.end());
    s.结果临时编辑框 = 合并行(全);
    s.第一步已做 = true;
    struct 部 {
        字符串部分 部分;
        std::size_t 数;
    };
    for (int n = 1; n <= 8; ++n) {
        // The joined parts are sums, 70+105 = 175 and 105+35 = 140. The single parts come to 210
        // of 220 lines, so at least ten combinations are in none of them and survive every
        // exclusion.
        for (auto [p, 数] : {部{字符串部分::一, 70}, 部{字符串部分::二, 105}, 部{字符串部分::三, 35},
                             部{字符串部分::一二, 175}, 部{字符串部分::二三, 140}}) {
            SCOPED_TRACE(testing::Message() << n << " " << static_cast<int>(p));
            const auto 留 = 字符串过滤(s, {n, 保留排除::保留, p}, 记录之()).状态.结果临时编辑框;
            const auto 除 = 字符串过滤(s, {n, 保留排除::排除, p}, 记录之()).状态.结果临时编辑框;
            EXPECT_EQ(项数(留), 数);
            分成两份(s.结果临时编辑框, 留, 除);
        }
    }
}

TEST(StringFilter, RecordsTheHeadingOnceAndEveryCondition) {
    const auto 一 = 首次(大底选项::不以大底为准, 保留排除::排除, 3);
    // An empty choice stands for string 1, keep, part 2, as the recorded text shows.
    const auto 二 = 字符串过滤(一.状态, {}, 记录之());  // the design choices
    EXPECT_EQ(二.状态.过滤步骤记录编辑框,
              一.状态.过滤步骤记录编辑框 + G("\r\n第二步（字符串过滤）：保留字符串1 =2，"));
    EXPECT_TRUE(二.状态.第二步已做);
    EXPECT_EQ(二.页, 过滤页::结果);
    EXPECT_TRUE(二.提示音);
    EXPECT_EQ(二.状态.结果编辑框, 输出投注号清单(2006059, 二.状态.结果临时编辑框));
    EXPECT_EQ(二.消息->标题, G("过滤引导第二步：提示"));
    EXPECT_EQ(二.消息->文本, G("1) 如果您想继续字符串过滤请点击〔返回字符串继续过滤〕按钮。\r\n"
                               "2) 如果您想进行第三步操作请点击〔下一步〕按钮，进入自定义字符串过滤。\r\n"
                               "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。"));
    // The step 2 flag is now set, so the condition is appended to the same line without a second
    // heading.
    const auto 三 = 字符串过滤(二.状态, {3, 保留排除::排除, 字符串部分::一二}, 记录之());
    EXPECT_EQ(三.状态.过滤步骤记录编辑框, 二.状态.过滤步骤记录编辑框 + G("排除字符串3 =1-2，"));

    // A new first pass rewrites the record but leaves the step-2 flag: no heading.
    const auto 新 = 首次(大底选项::以大底为准, 保留排除::保留, 5, {}, 三.状态);
    // The record starts over with the opening for the new base, so the conditions of the earlier
    // filter are gone from it.
    EXPECT_EQ(新.状态.过滤步骤记录编辑框, 记录开头(大底选项::以大底为准) + G("保留模式5，"));
    const auto 续 = 字符串过滤(新.状态, {8, 保留排除::排除, 字符串部分::三}, 记录之());
    EXPECT_EQ(续.状态.过滤步骤记录编辑框, 新.状态.过滤步骤记录编辑框 + G("排除字符串8 =3，"));
}

TEST(StringFilter, EmptyCandidatesSendTheUserToStepOne) {
    过滤状态 s;
    s.结果编辑框 = "listing";
    s.过滤步骤记录编辑框 = "record";
    const auto r = 字符串过滤(s, {}, std::nullopt);  // checked before the record
    EXPECT_EQ(r.状态, s);
    EXPECT_EQ(r.消息->文本, G("第一步请进入模式分析"));
    EXPECT_EQ(r.消息->标题, "");
    EXPECT_EQ(r.页, 过滤页::模式分析);
    EXPECT_TRUE(r.先消息后换页);
    EXPECT_FALSE(r.提示音);
}

TEST(StringFilter, KeepComparesLinesExcludeComparesNumbers) {
    过滤状态 s;
    s.结果临时编辑框 = "0 1 2 \r\n0 1 2\r\n";  // string 1 part 3 holds 0 1 2
    // As text, "0 1 2 " differs from the part's "0 1 2", so keep drops the first line. Exclude
    // reads both lines as 0, 1, 2 and removes both.
    const auto 留 = 字符串过滤(s, {1, 保留排除::保留, 字符串部分::三}, 记录之());
    EXPECT_EQ(留.状态.结果临时编辑框, "0 1 2\r\n");
    const auto 除 = 字符串过滤(s, {1, 保留排除::排除, 字符串部分::三}, 记录之());
    EXPECT_EQ(除.状态.结果临时编辑框, "");
}

TEST(StringFilter, PartCaptionsUnderKeepAndExclude) {
    // A single part has a blank before its number and a joined part has none; these are the
    // captions the window's part buttons show.
    const std::pair<字符串部分, const char*> 例子[] = {
        {字符串部分::一, " 1"}, {字符串部分::二, " 2"}, {字符串部分::三, " 3"},
        {字符串部分::一二, "1-2"}, {字符串部分::二三, "2-3"}};
    for (auto [p, 尾] : 例子) {
        EXPECT_EQ(部分标题(保留排除::保留, p), G("保留") + 尾);
        EXPECT_EQ(部分标题(保留排除::排除, p), G("排除") + 尾);
    }
}

// ---- step 3 -----------------------------------------------------------------

class CustomStringFilter : public testing::Test {
protected:
    自定义串段集 段 = 显示自定义字符串("0 3 6 9", "").段;
    // Step 1 leaves 170 candidates and a listing, so step 3 gets past its check for a listing in
    // each test that does not clear it.
    过滤状态 s = 首次(大底选项::不以大底为准, 保留排除::排除, 2).状态;
};

TEST_F(CustomStringFilter, KeepTakesCombinationOrderExcludeTheCandidates) {
    // Reversed so that combination order and candidate order differ; otherwise the two results
    // could not be told apart by their order.
    auto 倒 = 项(s.结果临时编辑框);
    std::reverse(倒.begin(), 倒.end());
    s.结果临时编辑框 = 合并行(倒);
    const auto 留 = 自定义串过滤(s, {保留排除::保留, 自定义部分::一二}, true, 段, 记录之());
    const auto 除 = 自定义串过滤(s, {保留排除::排除, 自定义部分::一二}, true, 段, 记录之());
    auto 留项 = 项(留.状态.结果临时编辑框);
    EXPECT_TRUE(std::is_sorted(留项.begin(), 留项.end()));
    // Keep returned ascending lines while the candidates are descending, so the part is turned
    // round before the helper compares the order.
    std::reverse(留项.begin(), 留项.end());
    分成两份(s.结果临时编辑框, 合并行(留项), 除.状态.结果临时编辑框);
    EXPECT_EQ(留.页, 过滤页::结果);
    EXPECT_TRUE(留.提示音);
    EXPECT_EQ(留.状态.结果编辑框, 输出投注号清单(2006059, 留.状态.结果临时编辑框));
}

TEST_F(CustomStringFilter, RecordsHeadingOnceAndSetsTheCaptions) {
    // The empty choice means keep, part 1-2 and the string "0 3 6 9".
    const auto 一 = 自定义串过滤(s, {}, true, 段, 记录之());
    EXPECT_EQ(一.状态.过滤步骤记录编辑框,
              s.过滤步骤记录编辑框 + G("\r\n第三步（自定义串过滤）：保留0 3 6 9=1-2,"));
    EXPECT_EQ(一.状态.下一步, 下一步标题::完成并保存);
    EXPECT_EQ(一.状态.返回, 返回标题::返回自定义串继续过滤);
    // Step 3 shows in the two captions alone; the flags of steps 1 and 2 keep their values, so a
    // filter that skipped step 2 can still be recognised.
    EXPECT_EQ(一.状态.第一步已做, s.第一步已做);
    EXPECT_EQ(一.状态.第二步已做, s.第二步已做);
    EXPECT_EQ(一.消息->标题, G("过滤引导第三步：提示"));
    EXPECT_EQ(一.消息->文本,
              G("1) 如果您想继续自定义字符串过滤请点击〔返回自定义字符串过滤〕按钮，继续过滤。\r\n"
                "2) 如果您满意现在的投注注数请点击〔完成并保存〕按钮，系统将保存过滤结果。\r\n"
                "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。"));
    // The record quotes the box as it is now (a random string with its final space).
    const auto 二 = 自定义串过滤(一.状态, {保留排除::排除, 自定义部分::三, "7 2 9 0 4 "}, true, 段, 记录之());
    EXPECT_EQ(二.状态.过滤步骤记录编辑框, 一.状态.过滤步骤记录编辑框 + G("排除7 2 9 0 4 =3,"));
}

TEST_F(CustomStringFilter, Preconditions) {
    // Step 3 asks for a listing, not for candidates: clearing the listing is refused, while an
    // empty candidate list with a listing still passes.
    过滤状态 无清单 = s;
    无清单.结果编辑框.clear();
    const auto a = 自定义串过滤(无清单, {}, true, 段, 记录之());
    EXPECT_EQ(a.状态, 无清单);
    EXPECT_EQ(a.消息->文本, G("第一步请进入模式分析"));
    EXPECT_FALSE(a.页);
    // The third argument says whether the parts have been displayed; false is refused even though
    // 段 itself is filled.
    const auto b = 自定义串过滤(s, {}, false, 段, 记录之());
    EXPECT_EQ(b.状态, s);
    EXPECT_EQ(b.消息->文本, G("请填写字符串、点击〔显示自定义字符串〕。"));
    EXPECT_FALSE(b.提示音);
}

TEST_F(CustomStringFilter, EmptyPartOrEmptyCandidates) {
    // Default-constructed, so each part is empty: keep then finds nothing and exclude removes
    // nothing.
    const 自定义串段集 空段;
    EXPECT_EQ(自定义串过滤(s, {保留排除::保留}, true, 空段, 记录之()).状态.结果临时编辑框, "");
    EXPECT_EQ(自定义串过滤(s, {保留排除::排除}, true, 空段, 记录之()).状态.结果临时编辑框,
              s.结果临时编辑框);
    过滤状态 空 = s;
    空.结果临时编辑框.clear();
    for (auto 方式 : {保留排除::保留, 保留排除::排除}) {
        // The old listing is still there, so the step runs, and it replaces that listing with one
        // of zero bets.
        const auto r = 自定义串过滤(空, {方式}, true, 段, 记录之());
        EXPECT_EQ(r.状态.结果临时编辑框, "");
        EXPECT_EQ(r.状态.结果编辑框, 输出投注号清单(2006059, ""));
    }
}

// ---- the worked example --------------------------------------------------------

TEST(FilterRecord, WorkedExampleOfAllThreeSteps) {
    // Each call receives the state of the one before, and the record grows with it: the first pass
    // writes "3，", the further pass adds "7，", and steps 2 and 3 each begin a new line with their
    // heading. The line break belongs to the following heading, so the finished record ends
    // without one.
    const auto 一 = 首次(大底选项::以大底为准, 保留排除::排除, 3);
    const auto 续 = 继续模式过滤(一.状态, 保留排除::排除, 7, 记录之());
    const auto 二 = 字符串过滤(续.状态, {1, 保留排除::保留, 字符串部分::二}, 记录之());
    const auto 段 = 显示自定义字符串("0 3 6 9", "").段;
    const auto 三 = 自定义串过滤(二.状态, {保留排除::排除, 自定义部分::一二}, true, 段, 记录之());
    EXPECT_EQ(三.状态.过滤步骤记录编辑框,
              test::记录标题() + G("第一步（模式过滤）：以大底为准，排除模式：3，7，\r\n"
                                   "第二步（字符串过滤）：保留字符串1 =2，\r\n"
                                   "第三步（自定义串过滤）：排除0 3 6 9=1-2,"));
}

}  // namespace
}  // namespace lanshu

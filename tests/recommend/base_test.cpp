/*
 * Checks the recommended base, the list of three-digit combinations computed from one draw's gap
 * record. Known draws pin sizes and end items, and a plain restatement of the rule is compared
 * with the result for all 220 combinations and for values no draw gives. Records come from the
 * program's own generator and parser, so these tests depend on that text format too.
 */
#include "recommend/base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/gap_records.h"
#include "data/tables.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

// The record of one draw, made as the start-up makes it.
间距分析记录 记录之(const std::string& 奖号) {
    const auto r = 解析间距分析记录(拆行(生成间距分析记录("2006058," + 奖号 + "\r\n")).at(0));
    EXPECT_TRUE(r) << 奖号;
    // The failed check above does not stop the function, so an empty record is returned and the
    // calling test carries on.
    return r.value_or(间距分析记录{});
}

// The rule as written: the attribute candidates, then the narrowing as an
// intersection by occurrence count.
std::string 按规则(const std::array<int, 4>& A, int G) {
    std::string 候选, T;
    for (auto 行 : 拆行(全组合提取编辑框())) {
        const auto 字段 = 分割文本(行, ",");
        int 相同 = 0;
        // Field 0 is the combination and fields 1 to 4 are its attributes, each compared with the
        // one at the same position in A.
        for (std::size_t k = 0; k < 4; ++k) 相同 += 到整数(字段[k + 1]) == A[k];
        // A combination stays a candidate when at most one of its four attributes agrees with the
        // record; two agreements drop it.
        if (相同 <= 1) 追加行(候选, 字段[0]);
        // T collects the combinations whose first gap, the leading character of field 5, differs
        // from G.
        if (到整数(字段[5].substr(0, 1)) != G) 追加行(T, 字段[0]);
    }
    // Joining two lists makes their common lines occur twice, which gives the intersection as long
    // as neither list repeats a line. From G = 2 up the candidates are narrowed by T, below that
    // by the fixed set.
    return G >= 2 ? 按出现次数取行(候选 + T).两次 : 按出现次数取行(固定大底集() + 候选).两次;
}

// Items look like "0 2 5", so the digits stand at positions 0, 2 and 4.
bool 是组六(std::string_view 项) { return 项[0] != 项[2] && 项[2] != 项[4] && 项[0] != 项[4]; }
bool 是豹子(std::string_view 项) { return 项[0] == 项[2] && 项[2] == 项[4]; }

TEST(RecommendedBase, FiguresOfKnownRecords) {
    struct 例 {
        std::string 奖号;
        std::size_t 注数, 组六, 组三, 豹子;
        std::vector<std::string> 开头, 结尾;
    };
    const 例 例子[] = {
        {"0 2 5", 147, 65, 82, 10,
         {"0 0 0", "0 0 1", "0 0 2", "0 0 3", "0 0 4", "0 0 6"}, {"8 8 9", "8 9 9", "9 9 9"}},
        {"5 2 0", 147, 65, 82, 10, {"0 0 0", "0 0 1"}, {"9 9 9"}},
        {"0 1 5", 108, 64, 44, 4, {"0 0 6", "0 0 7", "0 1 6"}, {}},
        {"0 0 0", 146, 96, 50, 0, {"0 0 4", "0 0 5", "0 0 6", "0 0 7", "0 1 4"}, {}},
        {"1 1 1", 146, 96, 50, 0, {"0 0 4", "0 0 5", "0 0 6", "0 0 7", "0 1 4"}, {}},
        {"3 4 4", 146, 96, 50, 0, {"0 0 4", "0 0 5", "0 0 6", "0 0 7", "0 1 4"}, {}},
        {"0 9 9", 206, 112, 94, 10, {"0 0 0"}, {"9 9 9"}},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.奖号);
        const std::string 大底 = 计算推荐大底(记录之(e.奖号));
        const auto 项 = 拆行(大底);
        ASSERT_EQ(项.size(), e.注数);
        EXPECT_EQ(std::size_t(std::count_if(项.begin(), 项.end(), 是组六)), e.组六);
        // The 组三 figure is everything that is not 组六 and so includes the 豹子: for 0 2 5, 65 + 82 =
        // 147, with the 10 counted inside the 82.
        EXPECT_EQ(项.size() - e.组六, e.组三);
        EXPECT_EQ(std::size_t(std::count_if(项.begin(), 项.end(), 是豹子)), e.豹子);
        for (std::size_t i = 0; i < e.开头.size(); ++i) EXPECT_EQ(项[i], e.开头[i]);
        for (std::size_t i = 0; i < e.结尾.size(); ++i) EXPECT_EQ(项[项.size() - e.结尾.size() + i], e.结尾[i]);
        // Five characters and the line end make 7 bytes an item, so 147 items take 1029.
        EXPECT_EQ(大底.size(), 项.size() * 7);  // a line list: CR LF after every line
    }
    // Records 0 0 0, 1 1 1 and 3 4 4 share one base.
    EXPECT_EQ(计算推荐大底(记录之("0 0 0")), 计算推荐大底(记录之("3 4 4")));
    EXPECT_EQ(计算推荐大底(记录之("0 0 0")), 计算推荐大底(记录之("1 1 1")));
}

TEST(RecommendedBase, EveryRecordFollowsTheRule) {
    std::string 工作列表;
    // All combinations share one issue number, as only the digits matter here. Three digits out of
    // ten, repeats allowed and order ignored, give 220.
    for (auto 项 : 拆行(全组合编辑框())) 工作列表 += "2006001," + std::string(项) + "\r\n";
    const std::string 记录文本 = 生成间距分析记录(工作列表);
    const auto 记录 = 拆行(记录文本);
    ASSERT_EQ(记录.size(), 220u);

    const auto 固定 = 拆行(固定大底集());
    const std::set<std::string_view> 固定集(固定.begin(), 固定.end());
    std::size_t 最小 = 999, 最大 = 0;
    std::string 最小者, 最大者;
    for (auto 行 : 记录) {
        const auto r = 解析间距分析记录(行);
        ASSERT_TRUE(r);
        SCOPED_TRACE(r->字段[1]);
        const std::string 大底 = 计算推荐大底(*r);
        ASSERT_EQ(大底, 按规则(r->间距属性, r->首间距));
        EXPECT_EQ(计算推荐大底(*r), 大底);  // calls are independent
        // The item-list form must join to the same text as the record form.
        EXPECT_EQ(合并行(推荐大底项(r->间距属性, r->首间距)), 大底);

        const auto 项 = 拆行(大底);
        // The strict comparison keeps the first record on a tie.
        if (项.size() < 最小) 最小 = 项.size(), 最小者 = r->字段[1];
        if (项.size() > 最大) 最大 = 项.size(), 最大者 = r->字段[1];
        // First gaps 0 and 1 take the branch that intersects with the fixed set, so nothing
        // outside it may appear.
        if (r->首间距 <= 1) {
            for (auto x : 项) EXPECT_TRUE(固定集.count(x)) << x;
        }
    }
    EXPECT_EQ(最小, 108u);
    EXPECT_EQ(最小者, "015");
    EXPECT_EQ(最大, 206u);
    EXPECT_EQ(最大者, "099");
}

TEST(RecommendedBase, ValuesNoDrawGivesStillFollowTheRule) {
    // Nothing agrees with -1 or 10: every combination is a candidate.
    struct 例 {
        std::array<int, 4> 属性;
        int 首间距;
        std::size_t 注数;
    };
    // With -1 the fixed-set branch applies and returns that set whole; with 10 the other branch
    // applies, where no first gap matches and nothing is dropped.
    const 例 例子[] = {
        {{-1, -1, -1, -1}, -1, 160},  // the whole 固定大底集
        {{10, 10, 10, 10}, 10, 220},  // the whole field
        {{-1, -1, -1, -1}, 9, 219},   // all but 0 9 9, the one first gap of 9
        {{0, 0, 0, 0}, 5, 177},
    };
    for (const auto& e : 例子) {
        const std::string 大底 = 计算推荐大底(e.属性, e.首间距);
        EXPECT_EQ(大底, 按规则(e.属性, e.首间距)) << e.首间距;
        EXPECT_EQ(项数(大底), e.注数) << e.首间距;
    }
}

}  // namespace
}  // namespace lanshu

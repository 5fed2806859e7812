/*
 * Runs each step and each navigation button from states of the different stages and compares the
 * result: the new state, the page, the message, the control changes and whether to save. The table
 * test combines a state builder with a map of named actions, building a new state for each row. An
 * action receives a state and returns the next one inside its result, which lets a test chain
 * actions by passing that state on. The later tests compare whole lists of control changes, where
 * order counts as well as content.
 */
#include "filter/navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "filter/steps.h"
#include "tests/filter/filter_test_util.h"

namespace lanshu {
namespace {

using test::G;
using enum 过滤阶段;
using enum 过滤单元;

// A state of each kind, with candidates and a listing.
过滤状态 状态之(过滤阶段 阶) {
    过滤状态 s;
    // Stage A is the default state, so nothing may be set before this return.
    if (阶 == A) return s;
    s.结果临时编辑框 = "0 1 2\r\n0 4 5\r\n";
    s.结果编辑框 = "listing";
    s.过滤步骤记录编辑框 = "record";
    s.第一步已做 = true;
    // The stage is told by two marks: this flag separates C and C3 from B and B3, and the caption
    // 完成并保存 set below separates B3 and C3 from B and C. Both must be set consistently or the table
    // would start from another stage than it names.
    s.第二步已做 = 阶 == C || 阶 == C3;
    if (阶 == B3 || 阶 == C3) {
        s.下一步 = 下一步标题::完成并保存;
        s.返回 = 返回标题::返回自定义串继续过滤;
    }
    return s;
}

const 自定义串段集& 段() {
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // for every row that runs step 3.
    static const 自定义串段集 d = 显示自定义字符串("0 3 6 9", "").段;
    return d;
}

using 动作 = std::function<过滤结果(const 过滤状态&)>;
// Brings functions with different parameters to one signature by fixing their other arguments. The
// keys must match the table's action names, since at() throws on an unknown one.
const std::map<std::string, 动作>& 动作表() {
    static const std::map<std::string, 动作> m{
        {"step 1",
         [](const 过滤状态& s) {
             return 模式过滤(s, {大底选项::不以大底为准, 保留排除::排除, 2}, test::记录之(), {});
         }},
        {"further", [](const 过滤状态& s) { return 继续模式过滤(s, 保留排除::排除, 2, test::记录之()); }},
        {"step 2", [](const 过滤状态& s) { return 字符串过滤(s, {}, test::记录之()); }},
        {"step 3", [](const 过滤状态& s) { return 自定义串过滤(s, {}, true, 段(), test::记录之()); }},
        {"next", 点击下一步},
        {"back", 点击返回},
        {"reset", 重新开始},
    };
    return m;
}

TEST(FilterNavigation, StateTable) {
    using 下 = 下一步标题;
    using 返 = 返回标题;
    struct 行 {
        过滤阶段 从;
        const char* 动作;
        过滤阶段 到;
        // Empty means that the action leaves the current page open, as a refused step 3 does.
        std::optional<过滤页> 页;
        返回标题 返回;
        const char* 消息 = nullptr;  // a refusal's text; nullptr: none or a guide
        bool 保存 = false;
    };
    const auto 结 = 过滤页::结果;
    // Step 1 on C ends in C, because a first pass leaves the step 2 flag and the captions alone.
    // Step 3 on B ends in B3, because step 2 may be skipped. Next on B3 or C3 saves and keeps the
    // stage; from B3 it also opens the string page and changes the back caption to match.
    const 行 表[] = {
        {A, "step 1", B, 结, 返::返回继续模式过滤},
        {B, "step 1", B, 结, 返::返回继续模式过滤},
        {C, "step 1", C, 结, 返::返回继续模式过滤},
        {B3, "step 1", B3, 结, 返::返回自定义串继续过滤},
        {C3, "step 1", C3, 结, 返::返回自定义串继续过滤},
        {B, "further", B, 结, 返::返回继续模式过滤},
        {C3, "further", C3, 结, 返::返回自定义串继续过滤},
        {A, "step 2", A, 过滤页::模式分析, 返::返回继续模式过滤, "第一步请进入模式分析"},
        {B, "step 2", C, 结, 返::返回继续模式过滤},
        {B3, "step 2", C3, 结, 返::返回自定义串继续过滤},
        {C, "step 2", C, 结, 返::返回继续模式过滤},
        {A, "step 3", A, {}, 返::返回继续模式过滤, "第一步请进入模式分析"},
        {B, "step 3", B3, 结, 返::返回自定义串继续过滤},
        {C, "step 3", C3, 结, 返::返回自定义串继续过滤},
        {B3, "step 3", B3, 结, 返::返回自定义串继续过滤},
        {A, "next", A, 过滤页::模式分析, 返::返回继续模式过滤, "请先进行第一步，（模式过滤）。"},
        {B, "next", B, 过滤页::字符串分析, 返::返回字符串继续过滤},
        {C, "next", C, 过滤页::自定义字符串, 返::返回继续模式过滤},
        {B3, "next", B3, 过滤页::字符串分析, 返::返回字符串继续过滤, nullptr, true},
        {C3, "next", C3, 过滤页::自定义字符串, 返::返回自定义串继续过滤, nullptr, true},
        {A, "back", A, 过滤页::模式分析, 返::返回继续模式过滤, "请先进行第一步，（模式过滤）。"},
        {B, "back", B, 过滤页::模式分析, 返::返回继续模式过滤},
        {B3, "back", B3, 过滤页::模式分析, 返::返回自定义串继续过滤},
        {C, "back", C, {}, 返::返回继续模式过滤},  // caption neither string nor custom: nothing
        {C3, "back", C3, 过滤页::自定义字符串, 返::返回自定义串继续过滤},
        {A, "reset", A, 过滤页::模式分析, 返::返回继续模式过滤},
        {B, "reset", A, 过滤页::模式分析, 返::返回继续模式过滤},
        {C3, "reset", A, 过滤页::模式分析, 返::返回继续模式过滤},
    };
    for (const auto& e : 表) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(e.从) << " " << e.动作);
        // Kept unchanged beside the result, so that the checks below can compare the state before
        // and after.
        const 过滤状态 前 = 状态之(e.从);
        const auto r = 动作表().at(e.动作)(前);
        EXPECT_EQ(阶段(r.状态), e.到);
        EXPECT_EQ(r.页, e.页);
        EXPECT_EQ(r.状态.返回, e.返回);
        // The next caption follows from the stage reached, so the rows need no column for it.
        EXPECT_EQ(r.状态.下一步, e.到 == B3 || e.到 == C3 ? 下::完成并保存 : 下::下一步);
        EXPECT_EQ(r.保存, e.保存);
        // A refusal tells why before it switches the page; a step lists first.
        EXPECT_EQ(r.先消息后换页, e.消息 != nullptr);
        if (e.消息) {
            ASSERT_TRUE(r.消息);
            EXPECT_EQ(r.消息->文本, G(e.消息));
            EXPECT_EQ(r.状态, 前);  // a refused move changes nothing
        }
        if (std::string(e.动作) == "next" || std::string(e.动作) == "back") {
            // Navigation moves between the pages only; the texts stay.
            EXPECT_EQ(r.状态.结果临时编辑框, 前.结果临时编辑框);
            EXPECT_EQ(r.状态.过滤步骤记录编辑框, 前.过滤步骤记录编辑框);
            EXPECT_FALSE(r.提示音);
        }
    }
}

TEST(FilterNavigation, NextAfterStepOneOpensTheStringStep) {
    const auto r = 点击下一步(状态之(B));
    // In a change, the second field is visibility, the third the left edge and the fourth the
    // width; an empty visibility means the change only moves or resizes. The show button therefore
    // appears twice, first shown and then moved to 24.
    const std::vector<单元变化> 期望{
        {选择字符串超级按钮, true}, {排除选择框, true}, {保留选择框, true}, {标签3, true},
        {标签4, true}, {标签5, true}, {标签2, true}, {保留1单选框, true}, {保留2单选框, true},
        {保留3单选框, true}, {保留12单选框, true}, {保留23单选框, true},
        {显示字符串超级按钮, true}, {显示字符串超级按钮, {}, 24}, {选择模式超级按钮, false}};
    EXPECT_EQ(r.单元, 期望);
    EXPECT_FALSE(r.消息);
}

TEST(FilterNavigation, BackAfterStepOneOpensTheFurtherPass) {
    const auto r = 点击返回(状态之(B));
    // Hides the choice of base, which a further pass does not use, and shows the continue button
    // at 88 instead. Label 6 moves to 336 with width 178; the reset must undo this with 280 and
    // 256.
    const std::vector<单元变化> 期望{
        {选择模式超级按钮, false}, {显示模式超级按钮, false}, {自定义大底选择框, false},
        {以大底为准选择框, false}, {不以大底为准选择框, false}, {继续选择模式超级按钮, true},
        {继续选择模式超级按钮, {}, 88}, {标签7, {}, 336}, {标签6, {}, 336, 178}};
    EXPECT_EQ(r.单元, 期望);
    EXPECT_FALSE(r.消息);

    过滤状态 空 = 状态之(B);
    // The flags still say B, but without candidates a further pass has nothing to narrow. Back
    // then refuses and returns no control changes, so the step 1 controls stay as they were.
    空.结果临时编辑框.clear();
    const auto 拒 = 点击返回(空);
    EXPECT_EQ(拒.消息->文本, G("第一步请进入模式分析"));
    EXPECT_EQ(拒.页, 过滤页::模式分析);
    EXPECT_TRUE(拒.先消息后换页);
    EXPECT_TRUE(拒.单元.empty());
}

TEST(FilterNavigation, BackAfterStepTwoShowsTheStepTwoControlsOnly) {
    过滤状态 s = 状态之(C);
    // The back button decides by its caption, and the state built for C carries the default one,
    // on which back does nothing. Setting the string caption here opens the string page.
    s.返回 = 返回标题::返回字符串继续过滤;
    const auto r = 点击返回(s);
    EXPECT_EQ(r.页, 过滤页::字符串分析);
    // Next after step 1 returns fifteen changes; going back needs twelve, with no entry for the
    // show button.
    EXPECT_EQ(r.单元.size(), 12u);
    for (const auto& u : r.单元) {
        EXPECT_NE(u.单元, 显示字符串超级按钮);
        EXPECT_EQ(u.可见, true);
    }
}

TEST(FilterNavigation, ResetStartsAfreshAndRestoresStepOne) {
    const auto r = 重新开始(状态之(C3));
    EXPECT_EQ(r.状态, 过滤状态{});
    const std::vector<单元变化> 期望{
        {选择模式超级按钮, true}, {显示模式超级按钮, true}, {自定义大底选择框, true},
        {以大底为准选择框, true}, {不以大底为准选择框, true}, {继续选择模式超级按钮, false},
        {标签6, {}, 280, 256}, {标签7, {}, 280}};
    EXPECT_EQ(r.单元, 期望);
    EXPECT_FALSE(r.消息);
    EXPECT_FALSE(r.保存);

    // The next step 2 and step 3 write their headings again.
    const auto 一 = 模式过滤(r.状态, {}, test::记录之(), {});
    // The cleared step 2 flag is what brings the heading back; had the reset left it set, this
    // step would add its condition without one.
    const auto 二 = 字符串过滤(一.状态, {}, test::记录之());
    EXPECT_NE(二.状态.过滤步骤记录编辑框.find(G("第二步（字符串过滤）：")), std::string::npos);
}

TEST(FilterNavigation, UnitNamesAreTheObjectNames) {
    // The window looks its controls up by these names, so each must match the object name
    // character for character.
    EXPECT_STREQ(单元名(选择模式超级按钮), "选择模式超级按钮");
    EXPECT_STREQ(单元名(标签7), "标签7");
    EXPECT_STREQ(单元名(保留23单选框), "保留23单选框");
    EXPECT_STREQ(单元名(显示字符串超级按钮), "显示字符串超级按钮");
}

}  // namespace
}  // namespace lanshu

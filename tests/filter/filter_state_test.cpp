/*
 * Pins the texts a filter shows and stores: the bet listing, the opening of the condition record
 * and the button captions, along with the stage of a fresh state. The listing is checked twice,
 * once through a helper that assembles the expected text and once against the text written out in
 * full. Comparisons are made on GBK bytes, so widths and line ends count exactly.
 */
#include "filter/filter_state.h"

#include <gtest/gtest.h>

#include "tests/filter/filter_test_util.h"

namespace lanshu {
namespace {

using test::G;

// The counts are arguments and are not derived from the group texts, so a listing whose numbers
// disagree with its lines fails. The rule below the heading has 66 dashes, those closing the
// groups 65.
std::string 清单之(long long P, std::string_view 组六, int 六数, std::string_view 组三, int 三数) {
    return std::string(22, ' ') + G("第") + std::to_string(P) + G("期选出的投注号\r\n") +
           std::string(66, '-') + "\r\n" + std::string(组六) + "\r\n\r\n" + std::string(19, ' ') +
           G("组六  ") + std::to_string(六数) + G("  注\r\n") + std::string(65, '-') + "\r\n" +
           std::string(组三) + "\r\n\r\n" + std::string(19, ' ') + G("组三  ") +
           std::to_string(三数) + G("  注\r\n") + std::string(65, '-') + "\r\n";
}

TEST(BetListing, GroupsKeepCandidateOrderAndCountWhatTheyList) {
    struct 例 {
        const char* 候选;
        std::string 期望;
    };
    // Three different digits go to the first group; a pair such as 0 0 5 or a triple such as 7 7 7
    // goes to the second. Bets are printed without inner blanks and with one blank after each.
    // "015  " is five bytes long but does not split into three numbers, so it is not counted.
    const 例 例子[] = {
        {"0 1 5\r\n0 0 5\r\n0 1 2\r\n", 清单之(2006059, "015 012 ", 2, "005 ", 1)},
        {"7 7 7\r\n0 0 0\r\n", 清单之(2006059, "", 0, "777 000 ", 2)},
        {"", 清单之(2006059, "", 0, "", 0)},
        // A trailing blank still gives three parts; fewer than three is in neither group.
        {"0 1 5 \r\n015  \r\n1 2\r\n9 9 8\r\n", 清单之(2006059, "015 ", 1, "998 ", 1)},
    };
    for (const auto& e : 例子) EXPECT_EQ(输出投注号清单(2006059, e.候选), e.期望) << e.候选;
}

TEST(BetListing, StoredPiecesByteForByte) {
    const std::string 清单 = 输出投注号清单(7, "");
    EXPECT_EQ(清单.substr(0, 22), std::string(22, ' '));
    EXPECT_EQ(清单, G("                      第7期选出的投注号\r\n"
                      "------------------------------------------------------------------\r\n"
                      "\r\n\r\n                   组六  0  注\r\n"
                      "-----------------------------------------------------------------\r\n"
                      "\r\n\r\n                   组三  0  注\r\n"
                      "-----------------------------------------------------------------\r\n"));
}

TEST(FilterRecord, ThreeOpeningsOneForEachBase) {
    EXPECT_EQ(记录开头(大底选项::以大底为准), test::记录标题() + G("第一步（模式过滤）：以大底为准，"));
    EXPECT_EQ(记录开头(大底选项::不以大底为准), test::记录标题() + G("第一步（模式过滤）：不以大底为准，"));
    EXPECT_EQ(记录开头(大底选项::自定义大底), test::记录标题() + G("第一步（模式过滤）：自定义大底，"));
    // 17 spaces, the words, 13 spaces; 14 spaces, 32 asterisks, 15 spaces.
    const std::string 头 = test::记录标题();
    // find gives a byte offset; what precedes the words is single-byte spaces, so 17 is also their
    // number.
    EXPECT_EQ(头.find(G("以下")), 17u);
    EXPECT_EQ(头.substr(头.find("\r\n") + 2), std::string(14, ' ') + std::string(32, '*') +
                                                   std::string(15, ' ') + "\r\n");
}

TEST(FilterState, DesignContentIsNothingFiltered) {
    const 过滤状态 s;
    EXPECT_EQ(阶段(s), 过滤阶段::A);
    EXPECT_EQ(标题文本(s.下一步), G("下一步"));
    EXPECT_EQ(标题文本(s.返回), G("返回继续模式过滤"));
    EXPECT_EQ(标题文本(下一步标题::完成并保存), G("完成并保存"));
    EXPECT_EQ(标题文本(返回标题::返回字符串继续过滤), G("返回字符串继续过滤"));
    EXPECT_EQ(标题文本(返回标题::返回自定义串继续过滤), G("返回自定义串继续过滤"));
}

}  // namespace
}  // namespace lanshu

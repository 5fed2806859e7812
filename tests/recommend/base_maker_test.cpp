/*
 * Checks the report that sorts lines into classes by how often they occur, and the line-count
 * text. Fixed examples pin the headings and the order, then a slow pairwise scan acts as reference
 * for a large generated input. Expected texts are built with the same heading and line helpers
 * throughout.
 */
#include "recommend/base_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

// Index k - 1 holds the heading for k occurrences; the eleventh entry takes every count above ten.
const char* const 类词[] = {"一次", "二次", "三次", "四次", "五次", "六次",
                             "七次", "八次", "九次", "十次", "十次以上"};

// The two leading spaces also let the large test tell headings from data lines.
std::string 标题(const char* 词) { return "  " + 转GBK(词) + "    \r\n"; }

std::string 重复(std::string_view 行, int 次) {
    std::string 结果;
    for (int k = 0; k < 次; ++k) 追加行(结果, 行);
    return 结果;
}

TEST(BaseMaker, GroupsLinesByOccurrenceUnderHeadings) {
    struct 例 {
        std::string 输入, 期望;
    };
    const 例 例子[] = {
        {"", ""},
        {"015\r\n123\r\n015\r\n456\r\n015\r\n",
         标题("一次") + "123\r\n456\r\n" + 标题("三次") + "015\r\n"},
        // Spaces count: these are two different lines.
        {"0 1 5\r\n015\r\n", 标题("一次") + "0 1 5\r\n015\r\n"},
        {重复("015", 10) + 重复("123", 11) + 重复("456", 25),
         标题("十次") + "015\r\n" + 标题("十次以上") + "123\r\n456\r\n"},
        // First-occurrence order inside a class, whatever order the copies stand in.
        {"b\r\na\r\nb\r\na\r\nc\r\n", 标题("一次") + "c\r\n" + 标题("二次") + "b\r\na\r\n"},
        // Without the final line end the last line is still a line.
        {"015\r\n015", 标题("二次") + "015\r\n"},
    };
    for (const auto& e : 例子) EXPECT_EQ(重复次数统计(e.输入), e.期望) << e.输入;

    std::string 每类;
    // The number k is written k times, so 1 to 10 each fill a class alone, while 11 and 12 share
    // the last one.
    for (int k = 1; k <= 12; ++k) 每类 += 重复(std::to_string(k), k);
    std::string 期望;
    for (int k = 1; k <= 10; ++k) 期望 += 标题(类词[k - 1]) + std::to_string(k) + "\r\n";
    期望 += 标题(类词[10]) + "11\r\n12\r\n";
    EXPECT_EQ(重复次数统计(每类), 期望);
}

// The rule as it stands: a pairwise scan that marks the later copies.
std::string 逐对统计(std::string_view 输入) {
    const auto 项目 = 拆行(输入);
    std::vector<bool> 已见(项目.size());
    std::vector<std::string> 类(11);
    for (std::size_t i = 0; i < 项目.size(); ++i) {
        // A marked line was already counted with its first copy; skipping it keeps
        // first-occurrence order and lists it once.
        if (已见[i]) continue;
        std::size_t c = 1;
        for (std::size_t j = i + 1; j < 项目.size(); ++j)
            if (项目[j] == 项目[i]) ++c, 已见[j] = true;
        // Counts are capped at 11 before becoming an index: 1 goes to 0, 10 to 9, and 25 to 10.
        追加行(类[std::min<std::size_t>(c, 11) - 1], 项目[i]);
    }
    std::string 结果;
    for (std::size_t k = 0; k < 11; ++k)
        if (!类[k].empty()) 结果 += 标题(类词[k]) + 类[k];
    return 结果;
}

TEST(BaseMaker, SameAsThePairwiseScanAndEveryLineOnce) {
    std::string 输入;
    unsigned x = 12345;
    for (int i = 0; i < 3000; ++i) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same sequence on
        // each run.
        x = x * 1103515245u + 12345u;
        const unsigned v = (x >> 16) % 300;  // many lines, some repeated often
        // Values 0 to 19 fold onto 0, 1 and 2, which repeat far more than ten times; the rest
        // average about ten copies and so spread over many classes.
        追加行(输入, std::to_string(v % (v < 20 ? 3 : 300)));
    }
    const std::string 结果 = 重复次数统计(输入);
    EXPECT_EQ(结果, 逐对统计(输入));
    std::size_t 类数 = 0;
    for (auto 行 : 拆行(结果)) 类数 += 行.starts_with("  ");
    // The report must hold one line per distinct input line plus its headings, so a lost or
    // doubled line shows up here.
    EXPECT_EQ(项数(结果), 按首次出现计数(输入).size() + 类数);
}

TEST(BaseMaker, LineCountText) {
    EXPECT_EQ(共有行数(""), 转GBK("共有0行"));
    EXPECT_EQ(共有行数("015\r\n123\r\n"), 转GBK("共有2行"));
    EXPECT_EQ(共有行数("015\r\n123"), 转GBK("共有2行"));
}

}  // namespace
}  // namespace lanshu

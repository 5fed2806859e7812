/*
 * Checks the staking table, which lists per period the multiple, stake, running total, win, gain
 * and yield in percent. Input arrives as text fields, and the result carries either rows or a
 * refusal message. Fixed tables cover the defaults, the cap and truncation, and a step-by-step
 * recalculation then serves as reference over many input combinations. Rows are mostly compared as
 * display text, so rounding and number format are checked as well.
 */
#include "recommend/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

using 表 = std::vector<std::array<std::string, 7>>;

表 文本表(const 倍投结果& r) {
    表 t;
    for (const auto& 行 : r.倍投表) t.push_back(倍投行文本(行));
    return t;
}

// At period 6 a multiple of 1 would give a total of 120 and a gain of 40, or 33.33 %, below the
// wanted 50. At 2 the stake is 40, the total 140 and the gain 320 - 140 = 180, or 128.57 %.
const 表 默认表 = {
    {"1", "1", "20", "20", "160", "140", "700"},
    {"2", "1", "20", "40", "160", "120", "300"},
    {"3", "1", "20", "60", "160", "100", "166.67"},
    {"4", "1", "20", "80", "160", "80", "100"},
    {"5", "1", "20", "100", "160", "60", "60"},
    {"6", "2", "40", "140", "320", "180", "128.57"},
    {"7", "2", "40", "180", "320", "140", "77.78"},
    {"8", "3", "60", "240", "480", "240", "100"},
    {"9", "3", "60", "300", "480", "180", "60"},
    {"10", "4", "80", "380", "640", "260", "68.42"},
};

TEST(Calculator, DefaultsGiveTheTenRows) {
    const auto r = 计算倍投表({});
    EXPECT_TRUE(r.消息.文本.empty());
    EXPECT_EQ(文本表(r), 默认表);
}

TEST(Calculator, CapEndsTheSeriesAndFractionsAreTruncated) {
    倍投输入 输入;
    输入.最多投入资金 = "300";
    // A total equal to the cap is still allowed: period 9 reaches exactly 300, and period 10 would
    // need 380.
    EXPECT_EQ(文本表(计算倍投表(输入)), 表(默认表.begin(), 默认表.begin() + 9));
    输入.最多投入资金 = "379.9";
    EXPECT_EQ(计算倍投表(输入).倍投表.size(), 9u);
    输入.最多投入资金 = "10";  // not even the first stake fits
    EXPECT_TRUE(计算倍投表(输入).倍投表.empty());

    // The fields are periods, 投入句数, starting multiple, 单句奖金, cap and yield. The first four lose
    // their fractions here and match the defaults again.
    const 倍投输入 分数{"10.9", "10.5", "1.99", "160.99", "2000", "50"};
    EXPECT_EQ(文本表(计算倍投表(分数)), 默认表);
    const 倍投输入 四期{"4.5", "10", "1", "160", "2000", "50"};
    EXPECT_EQ(文本表(计算倍投表(四期)), 表(默认表.begin(), 默认表.begin() + 4));
    // A fractional yield: 62.5 % raises at period 5 already (60 < 62.5).
    const 倍投输入 收益{"10", "10", "1", "160", "2000", "62.5"};
    const auto 表5 = 文本表(计算倍投表(收益)).at(4);
    // Doubling at period 5 makes the total 80 + 40 = 120 and the gain 320 - 120 = 200.
    EXPECT_EQ(表5, (std::array<std::string, 7>{"5", "2", "40", "120", "320", "200", "166.67"}));
}

TEST(Calculator, Refusals) {
    const std::string 不正确 = 转GBK("数据不正确！"), 太多 = 转GBK("投入句数太多！");
    struct 例 {
        std::string 倍投输入::*框;
        std::string 值, 消息;
    };
    // Each case changes one field and leaves the others at their defaults. The 太多 cases compare
    // the yield with (160 - 20) / 20 = 7, or 700 %, which is the limit for ten: earlier stakes
    // keep later periods below it however high the multiple goes, so 700 is refused and 699
    // passes.
    const 例 例子[] = {
        {&倍投输入::投入期数, "0", 不正确},
        {&倍投输入::投入期数, "0.9", 不正确},
        {&倍投输入::投入期数, "", 不正确},
        {&倍投输入::投入期数, "abc", 不正确},
        {&倍投输入::投入期数, "10001", 不正确},  // too long a table to show at once
        {&倍投输入::投入期数, "10000", ""},
        {&倍投输入::投入句数, "-1", 不正确},
        {&倍投输入::起始倍数, "0", 不正确},
        {&倍投输入::单句奖金, "0", 不正确},
        {&倍投输入::最多投入资金, "0", 不正确},
        {&倍投输入::最多投入资金, "99999999999999999999", 不正确},
        {&倍投输入::最多投入资金, "2147483647", ""},
        {&倍投输入::预期收益率, "1", ""},  // 0.01 as a float is just below; within tolerance
        {&倍投输入::预期收益率, "0.5", 不正确},
        {&倍投输入::预期收益率, "-50", 不正确},
        {&倍投输入::投入句数, "80", 太多},  // (160 - 160) / 160 = 0
        {&倍投输入::投入句数, "60", 太多},  // (160 - 120) / 120 is below 0.5
        {&倍投输入::投入句数, "40", ""},    // (160 - 80) / 80 = 1
        {&倍投输入::预期收益率, "700", 太多},
        {&倍投输入::预期收益率, "699", ""},
    };
    for (const auto& e : 例子) {
        倍投输入 输入;
        输入.*e.框 = e.值;
        const auto r = 计算倍投表(输入);
        EXPECT_EQ(r.消息.文本, e.消息) << e.值;
        EXPECT_TRUE(r.消息.标题.empty());
        if (!e.消息.empty()) {
            EXPECT_TRUE(r.倍投表.empty()) << e.值;
        }
    }
}

// The rule as it stands: raise the multiple one by one, then check the cap.
表 逐倍计算(long long N, long long S, long long M0, long long P, long long CAP, float R) {
    表 t;
    // M and C live outside the loop: a raised multiple stays for all later periods, and C carries
    // the stakes so far.
    long long M = M0, C = 0;
    for (long long i = 1; i <= N; ++i) {
        long long I = S * M * 2;
        C += I;
        long long W = M * P, G = W - C;
        // The quotient is formed in double and then narrowed, so that it meets R at float
        // precision; a different rounding could shift a raise by one step.
        float Y = static_cast<float>(static_cast<double>(G) / static_cast<double>(C));
        long long I2 = I;
        bool 加倍 = false;
        // This ends only if the yield can be reached at some multiple, so callers must leave out
        // refused inputs.
        while (Y < R) {
            ++M;
            加倍 = true;
            I2 = S * M * 2;
            W = M * P;
            // C already contains the first stake I, so it is swapped for the raised stake I2
            // rather than added to.
            G = W - (C - I + I2);
            Y = static_cast<float>(static_cast<double>(G) / static_cast<double>(C - I + I2));
        }
        if (加倍) C = C - I + I2, I = I2;
        // The cap is tested after raising, and the period that breaks it is left out of the table.
        if (C > CAP) break;
        t.push_back(倍投行文本({i, M, I, C, W, G, Y}));
    }
    return t;
}

TEST(Calculator, SameTableAsRaisingOneByOne) {
    for (long long S : {1, 3, 10})
        for (long long M0 : {1, 4})
            for (long long P : {40, 160, 1000})
                for (const char* R : {"1", "33.3", "50", "200", "1900"})
                    for (long long CAP : {100, 2000, 50000}) {
                        倍投输入 输入{"30", std::to_string(S), std::to_string(M0), std::to_string(P),
                                      std::to_string(CAP), R};
                        const auto r = 计算倍投表(输入);
                        // Refused inputs have no table to compare and could keep the reference
                        // loop running: 10 with a prize of 40 can approach 100 % at most, never
                        // 200 %.
                        if (!r.消息.文本.empty()) continue;
                        const float 率 = static_cast<float>(到数值(R) / 100);
                        EXPECT_EQ(文本表(r), 逐倍计算(30, S, M0, P, CAP, 率))
                            << S << " " << M0 << " " << P << " " << R << " " << CAP;
                    }
}

TEST(Calculator, HugeInputsStayQuick) {
    // A yield just below what a hit can bring needs enormous multiples: the
    // series ends at the cap instead of raising on for ever.
    倍投输入 输入{"10000", "1", "1", "2147483647", "2147483647", "107374176000"};
    // One multiple costs 2, so the limit is (2147483647 - 2) / 2 = 1073741822.5 against a wanted
    // 1073741760. The first period passes at multiple 1; the second already needs millions.
    const auto r = 计算倍投表(输入);
    EXPECT_TRUE(r.消息.文本.empty());
    EXPECT_GE(r.倍投表.size(), 2u);
    // Fewer rows than the 10000 periods asked for shows that the cap ended the series.
    EXPECT_LT(r.倍投表.size(), 10000u);
    for (const auto& 行 : r.倍投表) EXPECT_LE(行.累计投入, 2147483647);
}

}  // namespace
}  // namespace lanshu

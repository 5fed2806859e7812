#include "stats/curves.h"

#include <gtest/gtest.h>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

// A mode curve text of n periods from 2006001 on: every flag of line i is
// i % 2, and the modes hit is i % 13.
std::string 模式曲线(int n) {
    std::string 文本;
    for (int i = 0; i < n; ++i) {
        std::string 行 = std::to_string(2006001 + i);
        for (int k = 0; k < 12; ++k) 行 += i % 2 ? " 1" : " 0";
        追加行(文本, 行 + " " + std::to_string(i % 13));
    }
    return 文本;
}

TEST(CurvePoints, NewestPeriodsFromOldestLeftToNewestRight) {
    const auto 序列 = 读取曲线数据(模式曲线(199), 模式曲线值数);
    ASSERT_FALSE(序列.错误);
    struct 例 {
        const char* 期数框;
        std::size_t 点数;
        const char* 首标签;  // the oldest shown period
        double 首值;        // its modes hit
    };
    const 例 例子[] = {
        {"50", 50, "150", 149 % 13},
        {"1", 1, "199", 198 % 13},
        {"30.5", 30, "170", 169 % 13},
        {"199", 199, "001", 0},
        {"500", 199, "001", 0},  // beyond the periods held: those held
        {"99999999999999999999", 199, "001", 0},  // past 64 bits too
        {"0", 0, "", 0},
        {"-3", 0, "", 0},
        {"", 0, "", 0},
        {"abc", 0, "", 0},
    };
    for (const auto& e : 例子) {
        const auto 点 = 曲线点集(序列, 12, 显示期数(e.期数框));
        ASSERT_EQ(点.size(), e.点数) << e.期数框;
        if (点.empty()) continue;
        EXPECT_EQ(点.front().标签, e.首标签) << e.期数框;
        EXPECT_EQ(点.front().值, e.首值) << e.期数框;
        EXPECT_EQ(点.back().标签, "199") << e.期数框;
        EXPECT_EQ(点.back().值, 198 % 13) << e.期数框;
    }
    // A flag series: the newest line (i = 198) has flags 0, the one before 1.
    const auto 旗 = 曲线点集(序列, 0, 2);
    ASSERT_EQ(旗.size(), 2u);
    EXPECT_EQ(旗[0].值, 1);
    EXPECT_EQ(旗[1].值, 0);
    EXPECT_TRUE(曲线点集(序列, 13, 50).empty());
}

TEST(CurvePoints, BlanksAndEmptyLinesAreIgnored) {
    const auto 序列 =
        读取曲线数据("  2006057 0 1 2 3 0 1 2 3  \r\n\r\n   \r\n2006058 3 2 2 3 2 2 2 1\r\n", 字串曲线值数);
    ASSERT_FALSE(序列.错误);
    EXPECT_EQ(序列.标签, (std::vector<std::string>{"057", "058"}));
    const auto 点 = 曲线点集(序列, 1, 50);
    ASSERT_EQ(点.size(), 2u);
    EXPECT_EQ(点[0].值, 1);
    EXPECT_EQ(点[1].值, 2);
    EXPECT_TRUE(曲线点集(读取曲线数据("", 字串曲线值数), 0, 50).empty());
}

TEST(CurvePoints, ABadLineStopsTheReadingAndKeepsTheNewerLines) {
    const std::string 好 = "2006058 3 2 2 3 2 2 2 1\r\n";
    const char* 坏行[] = {
        "2006056 3 2 2 3 2 2 2\r\n",      // seven values
        "2006056 3 2 2 3 2 2 2 1 0\r\n",  // nine
        "2006056 3  2 2 3 2 2 2 1\r\n",   // two spaces make an empty value
        "20060\r\n",                       // cut short
        "\xff\xfe\\\\\r\n",                // stray bytes
    };
    for (const char* 坏 : 坏行) {
        const auto 序列 = 读取曲线数据(好 + 坏 + "2006057 1 1 1 1 1 1 1 1\r\n" + 好, 字串曲线值数);
        ASSERT_TRUE(序列.错误) << 坏;
        EXPECT_EQ(序列.错误->文本, 转GBK("请检查数据格式！"));
        EXPECT_EQ(序列.错误->标题, "");
        EXPECT_EQ(序列.错误->图标, 消息图标::信息);
        EXPECT_EQ(序列.标签.size(), 4u) << 坏;
        ASSERT_EQ(序列.值[0].size(), 2u) << 坏;
        const auto 点 = 曲线点集(序列, 0, 50);
        ASSERT_EQ(点.size(), 2u) << 坏;
        EXPECT_EQ(点[0].标签, "057");
        EXPECT_EQ(点[0].值, 1);
        EXPECT_EQ(点[1].标签, "058");
        EXPECT_EQ(点[1].值, 3);
    }
}

}  // namespace
}  // namespace lanshu

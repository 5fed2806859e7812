#include "stats/hit_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_folder.h"
#include "data/gap_records.h"
#include "data/history.h"
#include "data/text_list.h"
#include "stats/curves.h"

namespace lanshu {
namespace {

namespace fs = std::filesystem;

// The records of two draws: the earlier one's issue and the later one's digits.
std::string 两期记录(const std::string& 前期号, const std::string& 奖号) {
    std::string 工作;
    追加行(工作, 前期号 + ",1 2 3");
    追加行(工作, "2099999," + std::string{奖号[0], ' ', 奖号[1], ' ', 奖号[2]});
    return 生成间距分析记录(工作);
}

std::string 全部历史() { return 读文件(fs::path(LANSHU_FIXTURES) / "history" / "valid_3D.dat"); }

TEST(ModeHitTable, RowCacheLineAndCurveLineOfADraw) {
    struct 例 {
        const char* 前期号;
        const char* 奖号;
        const char* 缓存行;  // every cell followed by "\"
        const char* 曲线行;
    };
    const 例 例子[] = {
        {"2006058", "128", "2006059\\128\\0\\0\\1\\1\\1\\0\\1\\0\\1\\0\\0\\1\\",
         "2006059 0 0 1 1 1 0 1 0 1 0 0 1 6"},
        {"2006058", "901", "2006059\\019\\0\\1\\1\\1\\1\\1\\0\\1\\0\\0\\1\\1\\",
         "2006059 0 1 1 1 1 1 0 1 0 0 1 1 8"},
        {"2006058", "311", "2006059\\113\\0\\0\\0\\0\\0\\0\\0\\0\\0\\1\\0\\1\\",
         "2006059 0 0 0 0 0 0 0 0 0 1 0 1 2"},
        {"2006058", "555", "2006059\\555\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\",
         "2006059 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        // After the last issue of a year the title is still that issue plus one.
        {"2005358", "000", "2005359\\000\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\",
         "2005359 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const auto& e : 例子) {
        const auto 表 = 生成模式命中表(两期记录(e.前期号, e.奖号));
        ASSERT_EQ(表.行集.size(), 1u) << e.奖号;
        EXPECT_EQ(表.缓存文本, std::string(e.缓存行) + "\r\n") << e.奖号;
        EXPECT_EQ(表.曲线数据, std::string(e.曲线行) + "\r\n") << e.奖号;
        // The list shows what the cache holds, cell for cell.
        std::vector<std::string> 格;
        for (auto c : 分割文本(e.缓存行, "\\")) 格.emplace_back(c);
        EXPECT_EQ(表.行集[0], 格) << e.奖号;
    }
}

TEST(ModeHitTable, FewerThanTwoRecordsGiveNothing) {
    for (const std::string& 记录 : {std::string(), 生成间距分析记录("2006058,9 8 5\r\n")}) {
        const auto 表 = 生成模式命中表(记录);
        EXPECT_TRUE(表.行集.empty());
        EXPECT_EQ(表.缓存文本, "");
        EXPECT_EQ(表.曲线数据, "");
    }
}

TEST(StringHitTable, RowCacheLineAndCurveLineOfADraw) {
    struct 例 {
        const char* 历史行;
        const char* 缓存行;
        const char* 曲线行;
    };
    const 例 例子[] = {
        {"2006058 128", "2006058\\128\\3\\2\\2\\3\\2\\2\\2\\1\\", "2006058 3 2 2 3 2 2 2 1"},
        // 组三 and triples count each digit once.
        {"2006058 113", "2006058\\113\\2\\1\\2\\1\\1\\1\\2\\1\\", "2006058 2 1 2 1 1 1 2 1"},
        {"2006058 000", "2006058\\000\\1\\1\\1\\1\\1\\0\\0\\1\\", "2006058 1 1 1 1 1 0 0 1"},
        {"2006058 444", "2006058\\444\\0\\1\\0\\0\\1\\1\\1\\1\\", "2006058 0 1 0 0 1 1 1 1"},
        // The draw stays in draw order.
        {"2006058 985", "2006058\\985\\2\\3\\2\\2\\1\\2\\2\\1\\", "2006058 2 3 2 2 1 2 2 1"},
    };
    for (const auto& e : 例子) {
        const auto 表 = 生成字符串统计表(std::string(e.历史行) + "\r\n");
        ASSERT_EQ(表.行集.size(), 1u) << e.历史行;
        EXPECT_EQ(表.缓存文本, std::string(e.缓存行) + "\r\n") << e.历史行;
        EXPECT_EQ(表.曲线数据, std::string(e.曲线行) + "\r\n") << e.历史行;
        std::vector<std::string> 格;
        for (auto c : 分割文本(e.缓存行, "\\")) 格.emplace_back(c);
        EXPECT_EQ(表.行集[0], 格) << e.历史行;
    }
    const auto 空 = 生成字符串统计表("");
    EXPECT_TRUE(空.行集.empty());
    EXPECT_EQ(空.缓存文本 + 空.曲线数据, "");
}

// A full history across a year's end: the sizes of the files, what the
// start-up reloads from them, and what the charts read from the curves.
TEST(HitTables, FullHistoryFilesAgreeWithTheReloadAndTheCharts) {
    const auto 历史 = 检查开奖历史(全部历史());
    ASSERT_EQ(历史.状态, 历史状态::有效);

    const auto 模式 = 生成模式命中表(生成间距分析记录(历史.工作列表));
    EXPECT_EQ(模式.行集.size(), 199u);
    EXPECT_EQ(模式.缓存文本.size(), 7562u);
    EXPECT_EQ(表格重载(模式.缓存文本, 模式表列数), 模式.行集);
    // The row of the year's first draw carries the last issue of the old year plus one.
    EXPECT_EQ(模式.行集[140][0], "2005358");
    EXPECT_EQ(模式.行集[141][0], "2005359");
    EXPECT_EQ(模式.行集[142][0], "2006002");
    EXPECT_EQ(模式.行集.back()[0], "2006058");
    EXPECT_EQ(模式.行集.back()[1], "589");
    const auto 模式曲线 = 读取曲线数据(模式.曲线数据, 模式曲线值数);
    EXPECT_FALSE(模式曲线.错误);
    EXPECT_EQ(模式曲线.标签.size(), 199u);
    EXPECT_EQ(模式曲线.值[12].size(), 199u);

    const auto 字串 = 生成字符串统计表(历史.文本);
    EXPECT_EQ(字串.行集.size(), 200u);
    EXPECT_EQ(字串.缓存文本.size(), 6000u);
    EXPECT_EQ(字串.曲线数据.size(), 5000u);
    EXPECT_EQ(表格重载(字串.缓存文本, 字串表列数), 字串.行集);
    EXPECT_EQ(字串.行集.front()[0], "2005217");
    EXPECT_EQ(字串.行集.back()[1], "985");
    const auto 字串曲线 = 读取曲线数据(字串.曲线数据, 字串曲线值数);
    EXPECT_FALSE(字串曲线.错误);
    EXPECT_EQ(字串曲线.标签.size(), 200u);
    EXPECT_EQ(字串曲线.标签.back(), "058");
}

}  // namespace
}  // namespace lanshu

// The two hit tables with their cache and curve texts, and reading a curve
// text with the points of one chart, on a full history.

#include <benchmark/benchmark.h>

#include <string>

#include "data/gap_records.h"
#include "data/history.h"
#include "stats/curves.h"
#include "stats/hit_tables.h"

namespace lanshu {
namespace {

std::string 全部历史() {
    std::string 文本;
    for (int i = 0; i < 200; ++i) {
        // The numbering moves to a new year after 142 draws: i = 141 gives 2005358, i = 142 gives
        // 2006001 and the last, i = 199, gives 2006058.
        const int 期号 = i < 142 ? 2005217 + i : 2006001 + (i - 142);
        const int 号 = (i * 379 + 17) % 1000;
        // Digits are written one at a time to keep leading zeros: 17 comes out as 017.
        文本 += std::to_string(期号) + " " + std::to_string(号 / 100) + std::to_string(号 / 10 % 10) +
              std::to_string(号 % 10) + "\r\n";
    }
    return 文本;
}

void BM_ModeHitTable(benchmark::State& state) {
    // The history is checked and the records are built before the loop, so only the table is
    // timed.
    const auto 记录 = 生成间距分析记录(检查开奖历史(全部历史()).工作列表);
    for (auto _ : state) benchmark::DoNotOptimize(生成模式命中表(记录));
}
BENCHMARK(BM_ModeHitTable);

void BM_StringHitTable(benchmark::State& state) {
    // This table is made straight from the history text, without the checking and record steps of
    // the mode table.
    const auto 历史 = 全部历史();
    for (auto _ : state) benchmark::DoNotOptimize(生成字符串统计表(历史));
}
BENCHMARK(BM_StringHitTable);

void BM_ModeCurveSeriesAndPoints(benchmark::State& state) {
    const auto 曲线 = 生成模式命中表(生成间距分析记录(检查开奖历史(全部历史()).工作列表)).曲线数据;
    // Reading the curve text and computing the points are timed together.
    for (auto _ : state) {
        const auto 序列 = 读取曲线数据(曲线, 模式曲线值数);
        benchmark::DoNotOptimize(曲线点集(序列, 12, 200));
    }
}
BENCHMARK(BM_ModeCurveSeriesAndPoints);

void BM_StringCurveSeriesAndPoints(benchmark::State& state) {
    const auto 曲线 = 生成字符串统计表(全部历史()).曲线数据;
    for (auto _ : state) {
        const auto 序列 = 读取曲线数据(曲线, 字串曲线值数);
        benchmark::DoNotOptimize(曲线点集(序列, 0, 200));
    }
}
BENCHMARK(BM_StringCurveSeriesAndPoints);

}  // namespace
}  // namespace lanshu

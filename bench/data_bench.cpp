// The records of a 200-draw history and the occurrence count of 440 items.

#include <benchmark/benchmark.h>

#include <string>

#include "data/gap_records.h"
#include "data/history.h"
#include "data/tables.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

std::string 样本历史() {
    std::string 文本;
    for (int i = 0; i < 200; ++i) {
        const int 号 = (i * 379 + 17) % 1000;
        文本 += std::to_string(2005217 + i) + " " + std::to_string(号 / 100) + std::to_string(号 / 10 % 10) +
              std::to_string(号 % 10) + "\r\n";
    }
    return 文本;
}

void BM_RecordsOf200Draws(benchmark::State& state) {
    const auto 历史 = 检查开奖历史(样本历史());
    for (auto _ : state) benchmark::DoNotOptimize(生成间距分析记录(历史.工作列表));
}
BENCHMARK(BM_RecordsOf200Draws);

void BM_LoadAndCheckHistory(benchmark::State& state) {
    const auto 文本 = 样本历史();
    for (auto _ : state) benchmark::DoNotOptimize(检查开奖历史(文本));
}
BENCHMARK(BM_LoadAndCheckHistory);

void BM_CountByOccurrence440(benchmark::State& state) {
    // The whole field joined with itself: the largest list the program counts.
    const std::string 列表 = 全组合编辑框() + 全组合编辑框();
    for (auto _ : state) benchmark::DoNotOptimize(按出现次数取行(列表));
}
BENCHMARK(BM_CountByOccurrence440);

}  // namespace
}  // namespace lanshu

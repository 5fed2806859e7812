// Each filter step on a full candidate list (the listing and the record
// included), the navigation, and the custom string table over 200 draws.

#include <benchmark/benchmark.h>

#include <string>

#include "data/gap_records.h"
#include "data/text_list.h"
#include "filter/custom_string.h"
#include "filter/navigation.h"
#include "filter/steps.h"

namespace lanshu {
namespace {

std::optional<间距分析记录> 记录() { return 解析间距分析记录("2006058,589,1,3,2,4,31"); }

// 200 draws "期号 奖号" as 3D.dat holds them.
std::string 历史() {
    std::string 文本;
    for (int i = 0; i < 200; ++i) {
        // 379 shares no factor with 1000, so the 200 numbers all differ: i = 0 gives 17 and i = 3
        // gives 1154 % 1000 = 154.
        const int 号 = (i * 379 + 17) % 1000;
        // Room for three digits and the closing null; %03d keeps leading zeros, so 17 becomes
        // "017".
        char 奖号[4];
        std::snprintf(奖号, sizeof 奖号, "%03d", 号);
        文本 += std::to_string(2005217 + i) + " " + 奖号 + "\r\n";
    }
    return 文本;
}

// Step 1 on all 220 combinations, so the later steps start from the largest list.
过滤状态 第一步后() {
    return 模式过滤({}, {大底选项::不以大底为准, 保留排除::排除, 12}, 记录(), {}).状态;
}

void BM_Step1RecommendedBase(benchmark::State& state) {
    // Parsed ahead of the loop, so the timing covers the filter alone.
    const auto r = 记录();
    for (auto _ : state)
        benchmark::DoNotOptimize(模式过滤({}, {大底选项::以大底为准, 保留排除::排除, 3}, r, {}));
}
BENCHMARK(BM_Step1RecommendedBase)->Unit(benchmark::kMicrosecond);

void BM_Step1AllCombinationsKeep(benchmark::State& state) {
    const auto r = 记录();
    for (auto _ : state)
        benchmark::DoNotOptimize(模式过滤({}, {大底选项::不以大底为准, 保留排除::保留, 12}, r, {}));
}
BENCHMARK(BM_Step1AllCombinationsKeep)->Unit(benchmark::kMicrosecond);

void BM_Step1FurtherPass(benchmark::State& state) {
    // s is const, so each round filters the same list from step 1 and not the result of the round
    // before.
    const auto s = 第一步后();
    const auto r = 记录();
    for (auto _ : state) benchmark::DoNotOptimize(继续模式过滤(s, 保留排除::排除, 7, r));
}
BENCHMARK(BM_Step1FurtherPass)->Unit(benchmark::kMicrosecond);

void BM_Step2(benchmark::State& state) {
    const auto s = 第一步后();
    const auto r = 记录();
    for (auto _ : state)
        benchmark::DoNotOptimize(字符串过滤(s, {1, 保留排除::排除, 字符串部分::一二}, r));
}
BENCHMARK(BM_Step2)->Unit(benchmark::kMicrosecond);

void BM_Step3(benchmark::State& state) {
    const auto s = 第一步后();
    const auto r = 记录();
    // The table is built once here, from the same string the filter gets; its own cost is timed in
    // BM_CustomStringTable.
    const auto 段 = 显示自定义字符串("0 3 6 9", 历史()).段;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            自定义串过滤(s, {保留排除::排除, 自定义部分::一二, "0 3 6 9"}, true, 段, r));
}
BENCHMARK(BM_Step3)->Unit(benchmark::kMicrosecond);

void BM_CustomStringTable(benchmark::State& state) {
    // The history text is assembled up front and stays out of the timing.
    const std::string h = 历史();
    for (auto _ : state) benchmark::DoNotOptimize(显示自定义字符串("0 3 6 9", h));
}
BENCHMARK(BM_CustomStringTable)->Unit(benchmark::kMicrosecond);

void BM_NextBackReset(benchmark::State& state) {
    const auto s = 第一步后();
    // The reported time is the sum of the three calls. Each starts from the same s, so the result
    // of one is not passed on to the next.
    for (auto _ : state) {
        benchmark::DoNotOptimize(点击下一步(s));
        benchmark::DoNotOptimize(点击返回(s));
        benchmark::DoNotOptimize(重新开始(s));
    }
}
BENCHMARK(BM_NextBackReset)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanshu

// The recommended base of one record and the back-test over a full history.

#include <benchmark/benchmark.h>

#include <string>

#include "data/gap_records.h"
#include "data/text_list.h"
#include "recommend/base.h"
#include "recommend/base_maker.h"
#include "recommend/calculator.h"
#include "recommend/listings.h"

namespace lanshu {
namespace {

// The records of 200 draws spread over the field, as the start-up builds them.
std::string 样本记录() {
    std::string 工作列表;
    for (int i = 0; i < 200; ++i) {
        const int 号 = (i * 379 + 17) % 1000;
        工作列表 += std::to_string(2005217 + i) + "," + std::to_string(号 / 100) + " " + std::to_string(号 / 10 % 10) +
                    " " + std::to_string(号 % 10) + "\r\n";
    }
    return 生成间距分析记录(工作列表);
}

void BM_RecommendedBase(benchmark::State& state) {
    const auto 记录 = 解析间距分析记录("2006058,025,2,3,2,5,23");
    计算推荐大底(*记录);  // the design tables are read on first use
    for (auto _ : state) benchmark::DoNotOptimize(计算推荐大底(*记录));
}
BENCHMARK(BM_RecommendedBase)->Unit(benchmark::kMicrosecond);

void BM_BackTest200Records(benchmark::State& state) {
    const std::string 记录 = 样本记录();
    for (auto _ : state) benchmark::DoNotOptimize(验证(记录));
}
BENCHMARK(BM_BackTest200Records)->Unit(benchmark::kMicrosecond);

// 10,000 pasted lines in 空格形式, the values repeated unevenly so that
// every occurrence class is filled.
void BM_BaseMaker10000Lines(benchmark::State& state) {
    std::string 输入;
    for (long long i = 0; i < 10000; ++i) {
        const long long v = (i * i * 7 + i * 13) % 2500;
        char 号[4] = {char('0' + v / 100 % 10), char('0' + v / 10 % 10), char('0' + v % 10), 0};
        追加行(输入, 添加空格(号));
    }
    for (auto _ : state) benchmark::DoNotOptimize(重复次数统计(输入));
}
BENCHMARK(BM_BaseMaker10000Lines)->Unit(benchmark::kMicrosecond);

// A series of 1,000 periods, each raising the multiple once the yield falls short.
void BM_Calculator1000Periods(benchmark::State& state) {
    const 倍投输入 输入{"1000", "1", "1", "2000", "2147483647", "1"};
    if (计算倍投表(输入).倍投表.size() != 1000) state.SkipWithError("not 1000 periods");
    for (auto _ : state) benchmark::DoNotOptimize(计算倍投表(输入));
}
BENCHMARK(BM_Calculator1000Periods)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanshu

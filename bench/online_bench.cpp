// The draw-history update: reading the pages of both sources from memory, and
// a whole download with its decision against a result site on the loopback
// server.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "online/history_update.h"
#include "tests/online/draw_site.h"

namespace lanshu {
namespace {

std::vector<std::string> 页面(int 源, int 页数) {
    const auto 行 = test::新到旧(92, 210);
    std::vector<std::string> 页;
    for (int k = 1; k <= 页数; ++k) 页.push_back(test::结果页(源, 行, k));
    return 页;
}

// Eight pages of source 1 and seven of source 2, to two lists of 200 draws.
void BM_ParseBothSourcesPages(benchmark::State& state) {
    const auto 一号 = 页面(1, 8);
    const auto 二号 = 页面(2, 7);
    for (auto _ : state) {
        std::string 甲, 乙;
        for (std::size_t k = 0; k < 一号.size(); ++k)
            读下载页(下载源::一号服务器, 一号[k], 下载计划(下载源::一号服务器)[k].最多行数, 甲);
        for (std::size_t k = 0; k < 二号.size(); ++k)
            读下载页(下载源::二号服务器, 二号[k], 下载计划(下载源::二号服务器)[k].最多行数, 乙);
        benchmark::DoNotOptimize(倒序列表(甲));
        benchmark::DoNotOptimize(倒序列表(乙));
    }
}
BENCHMARK(BM_ParseBothSourcesPages)->Unit(benchmark::kMicrosecond);

// Source 1's eight pages fetched from 127.0.0.1, read, reversed and judged.
void BM_FullUpdateLoopback(benchmark::State& state) {
    test::开奖站 站;
    站.一号.行 = test::新到旧(102, 200);
    网络设置 设置;
    设置.一号服务器主机 = 站.启动();
    const std::string 已存 = test::开奖历史(100);
    for (auto _ : state) {
        操作取页 取页(设置);
        const std::string 列表 = 下载开奖列表(下载源::一号服务器, 取页, [](int) {});
        if (判定下载(下载源::一号服务器, 已存, 列表).结论 != 下载结论::询问更新)
            state.SkipWithError("the download is not the site's 200 draws");
    }
}
BENCHMARK(BM_FullUpdateLoopback)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanshu

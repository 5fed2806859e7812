#include "recommend/calculator.h"

#include <cmath>
#include <optional>

#include "data/gbk.h"
#include "data/text_list.h"
#include "recommend/listings.h"

namespace lanshu {
namespace {

LANSHU_GBK(数据不正确, "数据不正确！")
LANSHU_GBK(投入句数太多, "投入句数太多！")

// An input as an integer (truncated). A value beyond a 4-byte integer is
// refused: no stake, prize or budget comes near it, and below it every
// product of the rule stays exact in 64 bits.
std::optional<long long> 整数输入(std::string_view 文本) {
    const double 值 = 到数值(文本);
    if (!(std::fabs(值) < 2147483648.0)) return std::nullopt;
    return 取整(值);
}

}  // namespace

倍投结果 计算倍投表(const 倍投输入& 输入) {
    倍投结果 结果;
    const auto 期数 = 整数输入(输入.投入期数);
    const auto 注数 = 整数输入(输入.投入句数);
    const auto 起始 = 整数输入(输入.起始倍数);
    const auto 奖金 = 整数输入(输入.单句奖金);
    const auto 上限 = 整数输入(输入.最多投入资金);
    const float R = static_cast<float>(到数值(输入.预期收益率) / 100);
    if (!期数 || !注数 || !起始 || !奖金 || !上限 || *期数 < 1 || *期数 > 最多期数 || *注数 < 1 ||
        *起始 < 1 || *奖金 < 1 || *上限 < 1 || 小于(static_cast<double>(R) * 100, 1)) {
        结果.消息.文本 = 数据不正确();
        return 结果;
    }
    const long long N = *期数, S = *注数, P = *奖金, CAP = *上限;
    const long long 每倍 = S * 单注金额;  // one period's stake at multiple 1
    // A hit must pay more than the yield on one period's stake at any multiple.
    if (!大于(static_cast<double>(P - 每倍) / static_cast<double>(每倍), R)) {
        结果.消息.文本 = 投入句数太多();
        return 结果;
    }

    long long M = *起始, C = 0;
    for (long long i = 1; i <= N; ++i) {
        const long long 之前 = C;  // staked before this period
        // The yield of the whole series if this period hits at multiple m.
        const auto 收益率 = [&](long long m) {
            const long long c = 之前 + 每倍 * m;
            return static_cast<float>(static_cast<double>(m * P - c) / static_cast<double>(c));
        };
        // The stake only grows with the multiple: past CAP now, past CAP for good.
        if (之前 + 每倍 * M > CAP) break;
        if (收益率(M) < R) {
            // The rule raises the multiple one by one until the yield is
            // reached. The yield grows with the multiple, so the first
            // multiple that reaches it is found by halving between the
            // current one and the largest the cap allows; when even that one
            // falls short, raising on would pass the cap and the series ends.
            long long 低 = M, 高 = (CAP - 之前) / 每倍;
            if (高 <= 低 || 收益率(高) < R) break;
            while (高 - 低 > 1) {
                const long long 中 = 低 + (高 - 低) / 2;
                (收益率(中) < R ? 低 : 高) = 中;
            }
            M = 高;
        }
        const long long I = 每倍 * M;
        C = 之前 + I;
        const long long W = M * P;
        结果.倍投表.push_back({i, M, I, C, W, W - C, 收益率(M)});
    }
    return 结果;
}

std::array<std::string, 7> 倍投行文本(const 倍投行& 行) {
    const double 百分 = static_cast<double>(行.收益率) * 100;
    const double 两位 = std::round(百分 * 100) / 100;
    return {到文本(行.期数), 到文本(行.倍数), 到文本(行.本期投入), 到文本(行.累计投入),
            到文本(行.本期收益), 到文本(行.累计收益), 到文本(两位)};
}

}  // namespace lanshu

#pragma once
// The multiple-bet (倍投) yield calculator: the same bets every period, the
// multiple raised whenever a hit would no longer bring the expected yield on
// everything staked so far.

#include <array>
#include <string>
#include <vector>

#include "data/message.h"

namespace lanshu {

// The six inputs as the boxes hold them (GBK); the members hold the boxes'
// design-time contents.
struct 倍投输入 {
    std::string 投入期数 = "10";
    std::string 投入句数 = "10";
    std::string 起始倍数 = "1";
    std::string 单句奖金 = "160";
    std::string 最多投入资金 = "2000";
    std::string 预期收益率 = "50";  // percent
};

// The largest period count worked out; above it the input is refused.
inline constexpr long long 最多期数 = 10000;

struct 倍投行 {
    long long 期数, 倍数, 本期投入, 累计投入, 本期收益, 累计收益;
    float 收益率;  // 累计收益 / 累计投入, as the rule works it (4-byte float)
};

struct 倍投结果 {
    std::vector<倍投行> 倍投表;
    提示消息 消息;  // "数据不正确！" or "投入句数太多！"; empty when the table is made
};

倍投结果 计算倍投表(const 倍投输入& 输入);

// The cells of a row, plain decimal; the yield in percent, 2 decimal places.
std::array<std::string, 7> 倍投行文本(const 倍投行& 行);

}  // namespace lanshu

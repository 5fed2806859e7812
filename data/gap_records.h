#pragma once
// The gap-analysis record of a draw: "期号,组选形式,最小间距,最大间距,半跨度,跨度,间距串"
// + CR LF (22 bytes and the line end), one per stored draw, oldest first.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/message.h"

namespace lanshu {

inline constexpr const char* 间距分析文件名 = "jjfx.dat";

// One record per line of the draw work list ("期号,d1 d2 d3"), in its order.
std::string 生成间距分析记录(std::string_view 工作列表);

struct 间距分析记录 {
    std::array<std::string, 7> 字段;  // as stored
    long long 下期期号 = 0;           // 期号 + 1, no year roll-over
    std::array<int, 4> 间距属性{};    // 最小间距, 最大间距, 半跨度, 跨度
    int 首间距 = 0;                   // the first digit of 间距串: b - a
};

// One line of 间距分析编辑框 or jjfx.dat, without its line end. A line with
// fewer than seven fields is no record.
std::optional<间距分析记录> 解析间距分析记录(std::string_view 行);

// Record N (N = 期数, "200": the newest) of the records 记录 (间距分析编辑框,
// the very bytes jjfx.dat holds when its write succeeds), read line by line.
// No record when there are fewer than N lines. The features read the
// start-up's records, not the file: a jjfx.dat that could not be rewritten
// holds another history's.
std::optional<间距分析记录> 读取间距分析记录(std::string_view 记录, std::string_view 期数);

// What a feature that needs the newest record tells the user when there is
// none: it must not compute from nothing.
const 提示消息& 缺少记录消息();

}  // namespace lanshu

#pragma once
// The series of the two curve charts, read from a curve text (one line per
// period, oldest first: 期号, a space, the values), and the points a chart
// draws for its N newest periods.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/message.h"

namespace lanshu {

inline constexpr std::size_t 模式曲线值数 = 13;  // modes 1 .. 12, then the modes hit
inline constexpr std::size_t 字串曲线值数 = 8;   // strings 1 .. 8

struct 曲线序列 {
    // 曲线期号标签: the last three digits of every line's 期号, in text order.
    std::vector<std::string> 标签;
    // One list per value; each is filled from the newest line backwards.
    std::vector<std::vector<double>> 值;
    // Set when a line had the wrong number of values; the lists then hold
    // only the lines newer than it.
    std::optional<提示消息> 错误;
};

// Reads a curve text with 值数 values a line. Blanks at both ends of a line
// and empty lines are ignored.
曲线序列 读取曲线数据(std::string_view 曲线文本, std::size_t 值数);

// "请检查数据格式！", information icon, no title.
const 提示消息& 曲线格式错误消息();

struct 曲线点 {
    double 值 = 0;
    std::string 标签;
};

// 显示期数: the number in the period box truncated to an integer; a text that
// is no number gives 0.
long long 显示期数(std::string_view 文本);

// The points of series 序号 (0-based) for the N newest periods, oldest left:
// N of 0 or below gives none, N beyond the periods held gives those held.
std::vector<曲线点> 曲线点集(const 曲线序列& 序列, std::size_t 序号, long long N);

}  // namespace lanshu

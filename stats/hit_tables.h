#pragma once
// The two hit tables: how every stored draw fell into the twelve modes and
// the eight strings, with their cache files (every cell followed by "\", CR LF
// after each row) and the curve data the charts draw from.

#include <string>
#include <string_view>
#include <vector>

namespace lanshu {

inline constexpr const char* 模式缓存文件名 = "fcjlbk1.dat";
inline constexpr const char* 字串缓存文件名 = "fcjlbk2.dat";
inline constexpr const char* 模式曲线文件名 = "moshitongjif.dat";
inline constexpr const char* 字串曲线文件名 = "zicuantongjif.dat";
inline constexpr const char* 模式附加表名 = "cjlbk1.dat";
inline constexpr const char* 字串附加表名 = "cjlbk2.dat";
inline constexpr std::size_t 模式表列数 = 14;  // 期号, 奖号, modes 1 .. 12
inline constexpr std::size_t 字串表列数 = 10;  // 期号, 奖号, strings 1 .. 8

// Rows of a report list: the title (column 0) and the other cells, as GBK.
using 表格行集 = std::vector<std::vector<std::string>>;

struct 命中表 {
    表格行集 行集;
    std::string 缓存文本;  // fcjlbk1.dat / fcjlbk2.dat
    std::string 曲线数据;  // moshitongjif.dat / zicuantongjif.dat
};

// Whether the draw (its 组选形式, read as a number) hits mode 1 .. 12: equal to
// one of the mode's numbers within the comparison tolerance. A triple hits none.
bool 命中模式(std::string_view 组选形式, int 模式);

// 模式命中表 from the gap-analysis records, oldest first: for records i and
// i + 1 the row of the draw of i + 1, titled with the label of the period
// after record i (its 期号 plus one, also across a year's end). The draw of
// the first record gets no row. 模式曲线数据: per row the label, the twelve
// flags and the number of modes hit.
命中表 生成模式命中表(std::string_view 间距分析记录);

// 字符串统计表 from the history text: per draw, in draw order, 期号, 奖号 as
// drawn, and the number of its distinct digits in each string. 字串曲线数据:
// 期号 and the eight counts.
命中表 生成字符串统计表(std::string_view 历史文本);

}  // namespace lanshu

#pragma once
// The program's fixed knowledge: the 220 group combinations, the same with
// their gap attributes, the fixed base set, the record number, the twelve mode
// sets and the eight digit strings with their forty parts. Each text is built
// once from its rule and kept; every reader splits it as a line list.

#include <array>
#include <string>

namespace lanshu {

// The 220 combinations in 空格形式, ascending, CR LF after every line.
const std::string& 全组合编辑框();

// The 220 combinations with their attributes: "a b c,min,max,half span,span,g1g2".
const std::string& 全组合提取编辑框();

// 固定大底集: the 160 combinations holding one of 4, 5, 6, 7, less 4 5 6,
// 4 5 7, 4 6 7 and 5 6 7; 空格形式, ascending.
const std::string& 容器编辑框1();
inline const std::string& 固定大底集() { return 容器编辑框1(); }

// The record number that 读取间距分析记录 reads: "200", no line end.
const std::string& 期数编辑框();

// 模式配对: the five digit pairs of every mode.
struct 数字对 {
    int 甲;
    int 乙;
};
const std::array<std::array<数字对, 5>, 12>& 模式配对();

// 模式号码表: the set of mode 1 .. 12 in 组选形式, 组六 ascending, then 组三
// ascending; the text of 模式1编辑框 .. 模式12编辑框. Any other mode number gives
// the empty text.
const std::string& 模式号码表(int 模式);

// The eight strings of seven digits, "0 1 2 3 6 8 9", no CR LF after string 8.
const std::string& 字符串编辑框();

// The digits of string 1 .. 8, ascending. Any other string number gives seven
// -1 entries, which match no digit.
const std::array<int, 7>& 字符串数字(int 字符串);

// The number of a combination's distinct digits that lie in string 1 .. 8
// (0 to 3; a repeated digit counts once, the digits may come in any order).
// Any other string number gives 0.
int 字符串命中数(int 字符串, int a, int b, int c);

// The parts of a string by hit count, as the boxes 字符串一1编辑框 .. 字符串八23编辑框.
enum class 字符串部分 { 一 = 1, 二 = 2, 三 = 3, 一二 = 12, 二三 = 23 };
// The five parts in the boxes' order, and a part's place in it (0 .. 4; -1
// for any other value).
inline constexpr 字符串部分 字符串部分表[] = {字符串部分::一, 字符串部分::二, 字符串部分::三,
                                              字符串部分::一二, 字符串部分::二三};
int 部分序号(字符串部分 部分);

// 字符串段 of string 1 .. 8: the combinations whose 字符串命中数 is the part's
// count (一二: 1 or 2, 二三: 2 or 3), as 组选形式 lines, 组六 ascending, then the
// others (组三 and triples) ascending. Any other string number or part gives the
// empty text.
const std::string& 字符串段(int 字符串, 字符串部分 部分);

}  // namespace lanshu

/*
 * Builds the fixed number sets from rules instead of storing them as long literals. One ascending
 * list of all sorted digit triples feeds the filters and formatters, and each resulting text is
 * kept in a function-local static, so it is built on the first call and the returned reference
 * stays valid. The mode sets filter by digit pairs, the string parts by how many distinct digits
 * hit a seven-digit string.
 */
#include "data/tables.h"

#include <vector>

#include "data/text_list.h"

namespace lanshu {
namespace {

// A group combination, digits a <= b <= c.
struct 组合 {
    // The tests below rely on this order: equal digits are always neighbours, and a and c are the
    // smallest and largest.
    int a, b, c;
};

// The 220 combinations in ascending order (by a, then b, then c, which is the
// numeric order of the 组选形式).
const std::vector<组合>& 全部组合() {
    static const std::vector<组合> 表 = [] {
        std::vector<组合> v;
        v.reserve(220);
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b)
                for (int c = b; c <= 9; ++c) v.push_back({a, b, c});
        return v;
    }();
    return 表;
}

// Comparing neighbours is enough on sorted digits. 0 5 7 passes here, 0 0 5 is 组三, and 5 5 5 is
// neither.
bool 是组六(const 组合& z) { return z.a != z.b && z.b != z.c; }
bool 是组三(const 组合& z) { return !是组六(z) && z.a != z.c; }
bool 含(const 组合& z, int 数字) { return z.a == 数字 || z.b == 数字 || z.c == 数字; }

// Holds for 0 to 9 only; gaps and spans of digits stay in that range.
char 字(int 数字) { return static_cast<char>('0' + 数字); }

std::string 组选形式(const 组合& z) { return {字(z.a), 字(z.b), 字(z.c)}; }
std::string 空格形式(const 组合& z) { return {字(z.a), ' ', 字(z.b), ' ', 字(z.c)}; }

// The chosen combinations in 组选形式: the 组六 ones ascending, then the others
// ascending. The mode sets and the string parts are all laid out this way.
template <class 条件>
std::string 组六在前(条件 选) {
    // Two buffers filled in one pass keep each group ascending without a sort.
    std::string 组六部分, 其余部分;
    for (const auto& z : 全部组合()) {
        if (!选(z)) continue;
        追加行(是组六(z) ? 组六部分 : 其余部分, 组选形式(z));
    }
    return 组六部分 + 其余部分;
}

// Gives the accessors something lasting to refer to when their argument is out of range.
const std::string& 空文本() {
    static const std::string 文本;
    return 文本;
}

constexpr int 模式个数 = 12;
constexpr int 字符串个数 = 8;

bool 数对相同(const 数字对& 对, int p, int q) {
    return (对.甲 == p && 对.乙 == q) || (对.甲 == q && 对.乙 == p);
}

// 模式 must be 1 to 12, since it indexes the pair table directly. With the pair 0-5 in mode 1, 0 5 7
// belongs and 0 1 2 does not; triples belong to no mode.
bool 在模式中(int 模式, const 组合& z) {
    const auto& 对 = 模式配对()[模式 - 1];
    if (是组六(z)) {
        for (const auto& d : 对)
            if (含(z, d.甲) && 含(z, d.乙)) return true;
        return false;
    }
    if (!是组三(z)) return false;
    // A 组三 belongs to the mode when its two digits are one of the pairs;
    // mode 12 takes every other 组三 instead.
    bool 自身 = false;
    // In a 组三 the smallest and largest digit are its two different digits, so a and c are enough:
    // 0 0 5 and 0 5 5 both match the pair 0-5.
    for (const auto& d : 对) 自身 = 自身 || 数对相同(d, z.a, z.c);
    return 模式 == 模式个数 ? !自身 : 自身;
}

// A count of 0 falls in no part, while a count of 2 falls in three: 二, 一二 and 二三.
bool 命中数合部分(int 命中数, 字符串部分 部分) {
    switch (部分) {
        case 字符串部分::一: return 命中数 == 1;
        case 字符串部分::二: return 命中数 == 2;
        case 字符串部分::三: return 命中数 == 3;
        case 字符串部分::一二: return 命中数 == 1 || 命中数 == 2;
        case 字符串部分::二三: return 命中数 == 2 || 命中数 == 3;
    }
    return false;
}

}  // namespace

// The enum values 1, 2, 3, 12 and 23 have gaps, so they cannot index an array themselves.
int 部分序号(字符串部分 部分) {
    switch (部分) {
        case 字符串部分::一: return 0;
        case 字符串部分::二: return 1;
        case 字符串部分::三: return 2;
        case 字符串部分::一二: return 3;
        case 字符串部分::二三: return 4;
    }
    return -1;
}

const std::string& 全组合编辑框() {
    static const std::string 文本 = [] {
        std::string t;
        for (const auto& z : 全部组合()) 追加行(t, 空格形式(z));
        return t;
    }();
    return 文本;
}

const std::string& 全组合提取编辑框() {
    static const std::string 文本 = [] {
        std::string t;
        for (const auto& z : 全部组合()) {
            const int g1 = z.b - z.a, g2 = z.c - z.b;
            const int 跨度 = z.c - z.a;
            std::string 行 = 空格形式(z);
            行 += ',';
            行 += 字(g1 < g2 ? g1 : g2);
            行 += ',';
            行 += 字(g1 < g2 ? g2 : g1);
            行 += ',';
            // Integer division cuts the half as the gap records do: 0 5 7 has span 7 and gives "0
            // 5 7,2,5,3,7,52".
            行 += 字(跨度 / 2);
            行 += ',';
            行 += 字(跨度);
            行 += ',';
            行 += 字(g1);
            行 += 字(g2);
            追加行(t, 行);
        }
        return t;
    }();
    return 文本;
}

const std::string& 容器编辑框1() {
    static const std::string 文本 = [] {
        std::string t;
        for (const auto& z : 全部组合()) {
            const bool 有四到七 = 含(z, 4) || 含(z, 5) || 含(z, 6) || 含(z, 7);
            // The four 组六 made only of 4, 5, 6 and 7 are left out.
            const bool 全在四到七 = 是组六(z) && z.a >= 4 && z.c <= 7;
            // Of the 220 combinations, 56 use none of these four digits; that leaves 164, and 160
            // without the four left out. Repeats such as 4 4 5 stay in.
            if (有四到七 && !全在四到七) 追加行(t, 空格形式(z));
        }
        return t;
    }();
    return 文本;
}

const std::string& 期数编辑框() {
    static const std::string 文本 = "200";
    return 文本;
}

// Each row uses every digit 0 to 9 exactly once, so a 组六 can hold at most one pair of a mode.
// Modes 1 to 11 thus have 40 组六 and 10 组三 each, mode 12 has 40 and 80.
const std::array<std::array<数字对, 5>, 12>& 模式配对() {
    static const std::array<std::array<数字对, 5>, 12> 表 = {{
        {{{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}}},
        {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}},
        {{{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}},
        {{{0, 5}, {1, 9}, {2, 8}, {3, 7}, {4, 6}}},
        {{{0, 9}, {1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {{{0, 1}, {2, 3}, {4, 6}, {5, 7}, {8, 9}}},
        {{{0, 3}, {1, 4}, {2, 8}, {5, 9}, {6, 7}}},
        {{{0, 1}, {2, 7}, {3, 9}, {4, 8}, {5, 6}}},
        {{{0, 6}, {1, 8}, {2, 4}, {3, 7}, {5, 9}}},
        {{{0, 7}, {1, 3}, {2, 4}, {5, 9}, {6, 8}}},
        {{{0, 9}, {1, 7}, {2, 5}, {3, 6}, {4, 8}}},
        {{{0, 5}, {1, 9}, {2, 8}, {3, 6}, {4, 7}}},
    }};
    return 表;
}

const std::string& 模式号码表(int 模式) {
    static const std::array<std::string, 模式个数> 表 = [] {
        std::array<std::string, 模式个数> t;
        for (int k = 1; k <= 模式个数; ++k)
            t[k - 1] = 组六在前([k](const 组合& z) { return 在模式中(k, z); });
        return t;
    }();
    // Checked before indexing; the table itself is complete after the first call, whatever mode
    // was asked for.
    if (模式 < 1 || 模式 > 模式个数) return 空文本();
    return 表[模式 - 1];
}

const std::array<int, 7>& 字符串数字(int 字符串) {
    static const std::array<std::array<int, 7>, 字符串个数> 表 = {{
        {0, 1, 2, 3, 6, 8, 9},
        {0, 1, 4, 5, 6, 8, 9},
        {0, 1, 3, 6, 7, 8, 9},
        {0, 1, 2, 6, 7, 8, 9},
        {0, 2, 3, 4, 6, 7, 8},
        {2, 3, 4, 5, 6, 7, 8},
        {1, 2, 3, 4, 5, 7, 9},
        {0, 2, 3, 4, 5, 6, 7},
    }};
    static const std::array<int, 7> 无数字 = {-1, -1, -1, -1, -1, -1, -1};
    if (字符串 < 1 || 字符串 > 字符串个数) return 无数字;
    return 表[字符串 - 1];
}

const std::string& 字符串编辑框() {
    static const std::string 文本 = [] {
        std::string t;
        for (int n = 1; n <= 字符串个数; ++n) {
            // The line end goes between strings, which leaves none after the last.
            if (n > 1) t.append(换行);
            const auto& 数字 = 字符串数字(n);
            for (std::size_t i = 0; i < 数字.size(); ++i) {
                if (i > 0) t += ' ';
                t += 字(数字[i]);
            }
        }
        return t;
    }();
    return 文本;
}

int 字符串命中数(int 字符串, int a, int b, int c) {
    if (字符串 < 1 || 字符串 > 字符串个数) return 0;
    // The string's digits are distinct, so each counts a digit of the
    // combination at most once however often it repeats.
    int 命中 = 0;
    // String 1 has no 5, so 0 0 5 scores 1 and 3 3 6 scores 2.
    for (int d : 字符串数字(字符串))
        if (d == a || d == b || d == c) ++命中;
    return 命中;
}

const std::string& 字符串段(int 字符串, 字符串部分 部分) {
    // All forty texts are made on the first call. The ten combinations built only from the three
    // digits a string lacks appear in none of its parts.
    static const std::array<std::array<std::string, 5>, 字符串个数> 表 = [] {
        std::array<std::array<std::string, 5>, 字符串个数> t;
        for (int n = 1; n <= 字符串个数; ++n)
            for (auto p : 字符串部分表)
                t[n - 1][部分序号(p)] = 组六在前([n, p](const 组合& z) {
                    return 命中数合部分(字符串命中数(n, z.a, z.b, z.c), p);
                });
        return t;
    }();
    const int 序 = 部分序号(部分);
    // An enum can carry a value outside its named ones; 部分序号 then gives -1, which must not reach
    // the index.
    if (字符串 < 1 || 字符串 > 字符串个数 || 序 < 0) return 空文本();
    return 表[字符串 - 1][序];
}

}  // namespace lanshu

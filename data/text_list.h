#pragma once
// The conventions every list of the program follows: the line list (one item a
// line, CR LF after every line), the number forms of a combination, the
// conversions between texts and numbers, the comparison tolerance, and the one
// counting algorithm behind intersection and difference.

#include <string>
#include <string_view>
#include <vector>

namespace lanshu {

inline constexpr std::string_view 换行 = "\r\n";

// ---- splitting and joining ----------------------------------------------

// Splits at every occurrence of the separator. A trailing separator gives no
// empty last item; two separators in a row give an empty item. The empty text
// gives no items; an empty separator gives the whole text as one item.
std::vector<std::string_view> 分割文本(std::string_view 文本, std::string_view 分隔符);

// The same items handed one by one to 处理, without building a vector.
template <class 函数>
void 逐项(std::string_view 文本, std::string_view 分隔符, 函数&& 处理) {
    if (文本.empty()) return;
    if (分隔符.empty()) {
        处理(文本);
        return;
    }
    std::size_t 起 = 0;
    while (起 < 文本.size()) {
        const std::size_t 止 = 文本.find(分隔符, 起);
        if (止 == std::string_view::npos) {
            处理(文本.substr(起));
            return;
        }
        处理(文本.substr(起, 止 - 起));
        起 = 止 + 分隔符.size();
    }
}

// The items of a line list (split at CR LF).
std::vector<std::string_view> 拆行(std::string_view 行列表);

// Number of items of a line list.
std::size_t 项数(std::string_view 行列表);

// Appends one item and its CR LF.
void 追加行(std::string& 行列表, std::string_view 项);

// Every item followed by CR LF.
template <class 容器>
std::string 合并行(const 容器& 项目) {
    std::string 结果;
    for (const auto& 项 : 项目) 追加行(结果, 项);
    return 结果;
}

// ---- numbers --------------------------------------------------------------

// The text read as a decimal real number: leading blanks skipped, an optional
// sign, digits with an optional fraction; reading stops at the first byte that
// does not fit. A text that holds no number reads as 0.
double 到数值(std::string_view 文本);

// Truncation toward zero (2.9 -> 2, -2.9 -> -2); beyond the 64-bit range, the
// nearest end of it.
long long 取整(double 数值);

// 到数值 then 取整.
long long 到整数(std::string_view 文本);

// The byte at i read as a number, as 到数值 reads one byte: a digit its value,
// anything else (or no byte) 0.
inline int 数位(std::string_view 文本, std::size_t i) {
    return i < 文本.size() && 文本[i] >= '0' && 文本[i] <= '9' ? 文本[i] - '0' : 0;
}

// Plain decimal: an integral value without a decimal point (4, 2006059), any
// other value with its fraction and no trailing zeros (2.5, 166.67).
std::string 到文本(double 数值);
std::string 到文本(long long 数值);
inline std::string 到文本(int 数值) { return 到文本(static_cast<long long>(数值)); }
inline std::string 到文本(std::size_t 数值) { return 到文本(static_cast<long long>(数值)); }

// Real numbers compare within 1e-7.
inline constexpr double 比较容差 = 1e-7;
bool 约等于(double a, double b);
bool 大于(double a, double b);  // a - b > 1e-7
bool 小于(double a, double b);  // a - b < -1e-7

// ---- number forms ---------------------------------------------------------

// 组选形式 "015" -> 空格形式 "0 1 5": byte 1, space, byte 2, space, last byte.
// Missing bytes stay empty ("7" gives "7  7").
std::string 添加空格(std::string_view 文本);

// Every space removed ("0 1 5" -> "015").
std::string 删除空格(std::string_view 文本);

// Leading and trailing spaces removed.
std::string_view 删首尾空(std::string_view 文本);

// ---- counting, intersection, difference -----------------------------------

// Every distinct item with the number of times it occurs, in the order of
// its first occurrence; items compare as whole texts, byte for byte.
struct 项与次数 {
    std::string_view 项;
    std::size_t 次数;
};
std::vector<项与次数> 按首次出现计数(std::string_view 行列表);

struct 出现次数结果 {
    std::string 一次;  // items that occur exactly once
    std::string 两次;  // items that occur exactly twice, written once
};

// Both lists in the order of the items' first occurrence; items compare as
// whole texts. An item occurring three times or more is in neither.
出现次数结果 按出现次数取行(std::string_view 行列表);

// Keep: the items that occur exactly twice in X joined with Y, i.e. the items
// of X that are also in Y, in the order of X (for lists without repeats).
std::string 交集(std::string_view X, std::string_view Y);

// Exclude: every item x of X is appended once more for every item m of M whose
// first three space-separated parts equal x's as integers; the result is the
// items of that list that occur exactly once, i.e. the items of X that match no
// item of M, in the order of X. An item without three parts matches nothing.
std::string 差集(std::string_view X, std::string_view M);

// An address with every byte outside printable ASCII (GBK characters,
// spaces, controls) as %XX, so a Chinese path reaches a server as its GBK
// bytes, whoever sends it.
std::string 编码地址(std::string_view 地址);

}  // namespace lanshu

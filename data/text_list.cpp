#include "data/text_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace lanshu {

std::vector<std::string_view> 分割文本(std::string_view 文本, std::string_view 分隔符) {
    std::vector<std::string_view> 项目;
    逐项(文本, 分隔符, [&](std::string_view 项) { 项目.push_back(项); });
    return 项目;
}

std::vector<std::string_view> 拆行(std::string_view 行列表) { return 分割文本(行列表, 换行); }

std::size_t 项数(std::string_view 行列表) { return 拆行(行列表).size(); }

void 追加行(std::string& 行列表, std::string_view 项) {
    行列表.append(项);
    行列表.append(换行);
}

double 到数值(std::string_view 文本) {
    // Most texts are a few plain digits (digits, issues, counts): read them
    // directly, with the same result as the general reading below.
    if (!文本.empty() && 文本.size() <= 15) {
        long long 整 = 0;
        std::size_t k = 0;
        for (; k < 文本.size() && 文本[k] >= '0' && 文本[k] <= '9'; ++k) 整 = 整 * 10 + (文本[k] - '0');
        if (k == 文本.size()) return static_cast<double>(整);
    }
    std::size_t i = 0;
    while (i < 文本.size() && (文本[i] == ' ' || 文本[i] == '\t')) ++i;
    bool 负 = false;
    if (i < 文本.size() && (文本[i] == '+' || 文本[i] == '-')) {
        负 = 文本[i] == '-';
        ++i;
    }
    // Only plain decimals: no exponent, no hex, no inf/nan.
    const char* 头 = 文本.data() + i;
    const char* 尾 = 文本.data() + 文本.size();
    if (头 == 尾 || !(std::isdigit(static_cast<unsigned char>(*头)) || *头 == '.')) return 0.0;
    double 值 = 0.0;
    auto [止, 错] = std::from_chars(头, 尾, 值, std::chars_format::fixed);
    if (错 != std::errc()) return 0.0;
    (void)止;
    return 负 ? -值 : 值;
}

long long 取整(double 数值) {
    if (!std::isfinite(数值)) return 0;
    // Beyond the integer's range the conversion would be undefined: the
    // nearest end stands in, so a huge count stays huge.
    constexpr double 上限 = 9223372036854774784.0;  // the largest double below 2^63
    return static_cast<long long>(std::trunc(std::clamp(数值, -上限, 上限)));
}

long long 到整数(std::string_view 文本) { return 取整(到数值(文本)); }

std::string 到文本(double 数值) {
    if (数值 == 0.0 || !std::isfinite(数值)) return "0";
    char 缓冲[400];
    auto [尾, 错] = std::to_chars(缓冲, 缓冲 + sizeof 缓冲, 数值, std::chars_format::fixed);
    if (错 != std::errc()) return "0";
    return std::string(缓冲, 尾);
}

std::string 到文本(long long 数值) { return std::to_string(数值); }

bool 约等于(double a, double b) { return std::fabs(a - b) <= 比较容差; }
bool 大于(double a, double b) { return a - b > 比较容差; }
bool 小于(double a, double b) { return a - b < -比较容差; }

std::string 添加空格(std::string_view 文本) {
    std::string 结果;
    if (!文本.empty()) 结果 += 文本[0];
    结果 += ' ';
    if (文本.size() > 1) 结果 += 文本[1];
    结果 += ' ';
    if (!文本.empty()) 结果 += 文本.back();
    return 结果;
}

std::string 删除空格(std::string_view 文本) {
    std::string 结果;
    结果.reserve(文本.size());
    for (char c : 文本)
        if (c != ' ') 结果 += c;
    return 结果;
}

std::string_view 删首尾空(std::string_view 文本) {
    std::size_t 起 = 文本.find_first_not_of(' ');
    if (起 == std::string_view::npos) return {};
    std::size_t 止 = 文本.find_last_not_of(' ');
    return 文本.substr(起, 止 - 起 + 1);
}

namespace {

// A small open-addressing table from a key to an index or count: no
// allocation per item, which a node-based map spends most of its time on for
// lists of a few hundred lines. Sized for the most keys it will hold.
template <class 键, class 散列>
class 小散列表 {
public:
    explicit 小散列表(std::size_t 最多) {
        std::size_t 容量 = 16;
        while (容量 < 最多 * 2) 容量 <<= 1;
        槽_.resize(容量);
        掩码_ = 容量 - 1;
    }
    // The value of k and whether k is new (then its value is 0).
    std::pair<std::size_t&, bool> 插入(const 键& k) {
        槽& s = 找(k);
        const bool 新 = !s.用;
        if (新) {
            s.用 = true;
            s.键值 = k;
            ++用数_;
        }
        return {s.值, 新};
    }
    const std::size_t* 查(const 键& k) const {
        const 槽& s = const_cast<小散列表*>(this)->找(k);
        return s.用 ? &s.值 : nullptr;
    }
    bool 空() const { return 用数_ == 0; }

private:
    struct 槽 {
        键 键值{};
        std::size_t 值 = 0;
        bool 用 = false;
    };
    槽& 找(const 键& k) {
        std::size_t i = 散列()(k) & 掩码_;
        while (槽_[i].用 && !(槽_[i].键值 == k)) i = (i + 1) & 掩码_;
        return 槽_[i];
    }
    std::vector<槽> 槽_;
    std::size_t 掩码_ = 0;
    std::size_t 用数_ = 0;
};

// FNV-1a: the items are a few bytes long, where it beats a general hash.
struct 短文本散列 {
    std::size_t operator()(std::string_view t) const {
        std::uint64_t h = 14695981039346656037ull;
        for (unsigned char c : t) h = (h ^ c) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// At most how many items a split gives: one more than its separators.
std::size_t 最多项数(std::string_view 文本, std::string_view 分隔符) {
    std::size_t 数 = 1;
    for (std::size_t i = 文本.find(分隔符); i != std::string_view::npos; i = 文本.find(分隔符, i + 分隔符.size()))
        ++数;
    return 数;
}

}  // namespace

std::vector<项与次数> 按首次出现计数(std::string_view 行列表) {
    // A hash count in first-occurrence order: the same result as judging every
    // item by a pairwise scan where it first stands, in linear time.
    小散列表<std::string_view, 短文本散列> 位置(最多项数(行列表, 换行));
    std::vector<项与次数> 结果;
    逐项(行列表, 换行, [&](std::string_view 项) {
        auto [位, 新] = 位置.插入(项);
        if (新) {
            位 = 结果.size();
            结果.push_back({项, 1});
        } else {
            ++结果[位].次数;
        }
    });
    return 结果;
}

出现次数结果 按出现次数取行(std::string_view 行列表) {
    出现次数结果 结果;
    for (const auto& [项, 次数] : 按首次出现计数(行列表)) {
        if (次数 == 1) 追加行(结果.一次, 项);
        if (次数 == 2) 追加行(结果.两次, 项);
    }
    return 结果;
}

std::string 交集(std::string_view X, std::string_view Y) {
    std::string 合并(X);
    合并.append(Y);
    return 按出现次数取行(合并).两次;
}

namespace {

struct 三数 {
    long long a, b, c;
    bool operator==(const 三数&) const = default;
};

struct 三数散列 {
    std::size_t operator()(const 三数& t) const {
        std::size_t h = std::hash<long long>()(t.a);
        h = h * 1000003u ^ std::hash<long long>()(t.b);
        return h * 1000003u ^ std::hash<long long>()(t.c);
    }
};

// The first three parts of an item split at single spaces, as integers;
// none when it has fewer parts (a trailing space gives no last part).
std::optional<三数> 三部分(std::string_view 项) {
    std::array<long long, 3> 值{};
    std::size_t 数 = 0, 起 = 0;
    while (起 < 项.size() && 数 < 3) {
        std::size_t 止 = 项.find(' ', 起);
        if (止 == std::string_view::npos) 止 = 项.size();
        值[数++] = 到整数(项.substr(起, 止 - 起));
        起 = 止 + 1;
    }
    if (数 < 3) return std::nullopt;
    return 三数{值[0], 值[1], 值[2]};
}

}  // namespace

std::string 差集(std::string_view X, std::string_view M) {
    // Every match appends x once more; counting M's items per value gives the
    // same appended list as comparing x with every item of M in turn.
    小散列表<三数, 三数散列> 排除(最多项数(M, 换行));
    逐项(M, 换行, [&](std::string_view m) {
        if (auto t = 三部分(m)) ++排除.插入(*t).first;
    });
    std::string 工作(X);
    if (!排除.空()) {
        逐项(X, 换行, [&](std::string_view x) {
            const auto t = 三部分(x);
            const std::size_t* 数 = t ? 排除.查(*t) : nullptr;
            for (std::size_t k = 0; 数 && k < *数; ++k) 追加行(工作, x);
        });
    }
    return 按出现次数取行(工作).一次;
}

std::string 编码地址(std::string_view 地址) {
    static constexpr char 十六[] = "0123456789ABCDEF";
    std::string 结果;
    结果.reserve(地址.size());
    for (const char c : 地址) {
        const auto b = static_cast<unsigned char>(c);
        if (b > 0x20 && b < 0x7F) {
            结果 += c;
        } else {
            结果 += '%';
            结果 += 十六[b >> 4];
            结果 += 十六[b & 0xF];
        }
    }
    return 结果;
}

}  // namespace lanshu

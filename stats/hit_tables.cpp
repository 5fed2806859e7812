#include "stats/hit_tables.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "data/report_rows.h"
#include "data/tables.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

constexpr int 模式个数 = 12;
constexpr int 字符串个数 = 8;

// For every number 0 .. 999 the modes whose set holds it, bit k - 1 for mode k.
const std::array<std::uint16_t, 1000>& 模式掩码() {
    static const auto 掩码 = [] {
        std::array<std::uint16_t, 1000> m{};
        for (int k = 1; k <= 模式个数; ++k)
            for (auto 项 : 拆行(模式号码表(k))) {
                const long long 值 = 到整数(项);
                if (值 >= 0 && 值 < 1000)
                    m[static_cast<std::size_t>(值)] |= static_cast<std::uint16_t>(1u << (k - 1));
            }
        return m;
    }();
    return 掩码;
}

// The modes whose set holds the number within the tolerance: only the
// nearest integer can be equal.
std::uint16_t 命中掩码(double 值) {
    const double 整 = std::round(值);
    if (!约等于(值, 整) || 整 < 0 || 整 > 999) return 0;
    return 模式掩码()[static_cast<std::size_t>(整)];
}

// Field i (0-based) of a text split at 分隔符; empty when it has fewer.
std::string_view 第(std::string_view 文本, char 分隔符, std::size_t i) {
    std::size_t 起 = 0;
    for (; i > 0; --i) {
        起 = 文本.find(分隔符, 起);
        if (起 == std::string_view::npos) return {};
        ++起;
    }
    return 文本.substr(起, 文本.find(分隔符, 起) - 起);
}

// One byte read as a number: a digit is its value, anything else 0.
int 字节值(std::string_view 文本, std::size_t i) {
    if (i >= 文本.size()) return 0;
    const char c = 文本[i];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The curve line of a mode row: of its cells the 7-byte ones (the label) and
// the 1-byte ones (the flags), each followed by a space, the 3-byte draw
// skipped; then the number of cells "1" (the one 1-byte text whose number is
// 1), CR LF.
void 追加模式曲线行(std::string& 曲线, std::string_view 期号, std::string_view 组选, std::uint16_t 掩码) {
    int 命中数 = std::popcount(掩码);
    for (auto 格 : {期号, 组选})
        if (格.size() == 7 || 格.size() == 1) {
            曲线.append(格);
            曲线 += ' ';
            命中数 += 格 == "1";
        }
    char 旗[2 * 模式个数];
    for (int k = 0; k < 模式个数; ++k) {
        旗[2 * k] = 掩码 >> k & 1u ? '1' : '0';
        旗[2 * k + 1] = ' ';
    }
    曲线.append(旗, sizeof 旗);
    曲线 += 到文本(命中数);
    曲线.append(换行);
}

}  // namespace

bool 命中模式(std::string_view 组选形式, int 模式) {
    return 模式 >= 1 && 模式 <= 模式个数 && (命中掩码(到数值(组选形式)) >> (模式 - 1) & 1u);
}

命中表 生成模式命中表(std::string_view 间距分析记录) {
    const auto 记录 = 拆行(间距分析记录);
    命中表 表;
    if (记录.size() < 2) return 表;
    表.行集.reserve(记录.size() - 1);
    表.缓存文本.reserve(记录.size() * 38);
    表.曲线数据.reserve(记录.size() * 36);
    for (std::size_t i = 1; i < 记录.size(); ++i) {
        // The title is the label of the period after the previous record.
        char 号[24];
        const auto 尾 = std::to_chars(号, 号 + sizeof 号, 取整(到数值(第(记录[i - 1], ',', 0)) + 1)).ptr;
        const std::string_view 期号(号, static_cast<std::size_t>(尾 - 号));
        const std::string_view 组选 = 第(记录[i], ',', 1);
        const std::uint16_t 掩码 = 命中掩码(到数值(组选));
        auto& 行 = 表.行集.emplace_back();
        行.reserve(模式表列数);
        行.emplace_back(期号);
        行.emplace_back(组选);
        for (int k = 0; k < 模式个数; ++k) 行.emplace_back(1, 掩码 >> k & 1u ? '1' : '0');
        追加报表行(表.缓存文本, 行);
        追加模式曲线行(表.曲线数据, 期号, 组选, 掩码);
    }
    return 表;
}

命中表 生成字符串统计表(std::string_view 历史文本) {
    const auto 行们 = 拆行(历史文本);
    命中表 表;
    表.行集.reserve(行们.size());
    表.缓存文本.reserve(行们.size() * 30);
    表.曲线数据.reserve(行们.size() * 25);
    for (auto 行 : 行们) {
        const std::string_view 期号 = 第(行, ' ', 0);
        const std::string_view 奖号 = 第(行, ' ', 1);
        const int 位[3] = {字节值(奖号, 0), 字节值(奖号, 1), 字节值(奖号, 2)};
        auto& 格 = 表.行集.emplace_back();
        格.reserve(字串表列数);
        格.emplace_back(期号);
        格.emplace_back(奖号);
        表.曲线数据.append(期号);
        for (int k = 1; k <= 字符串个数; ++k) {
            const char 数 = static_cast<char>('0' + 字符串命中数(k, 位[0], 位[1], 位[2]));
            格.emplace_back(1, 数);
            表.曲线数据 += ' ';
            表.曲线数据 += 数;
        }
        表.曲线数据.append(换行);
        追加报表行(表.缓存文本, 格);
    }
    return 表;
}

}  // namespace lanshu

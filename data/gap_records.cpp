/*
 * Turns the draw work list into one text of comma-separated gap records, and reads single records
 * back out of that text. The writer sorts a draw's digits first, so the gaps it takes between
 * neighbours are never negative and add up to the span. The reader walks the text line by line to
 * the record asked for, then parses that line alone.
 */
#include "data/gap_records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

// The draw's digits as texts, sorted by value and joined: its 组选形式.
std::string 排序形式(std::string_view 数字串) {
    std::vector<long long> 数字;
    for (auto 项 : 分割文本(数字串, " ")) 数字.push_back(到整数(项));
    std::sort(数字.begin(), 数字.end());
    std::string 结果;
    for (auto d : 数字) 结果 += 到文本(d);
    return 结果;
}

}  // namespace

std::string 生成间距分析记录(std::string_view 工作列表) {
    std::string 记录;
    for (auto 行 : 拆行(工作列表)) {
        const auto 项 = 分割文本(行, ",");
        if (项.empty()) continue;
        const std::string 配对 =
            std::string(项[0]) + " " + 排序形式(项.size() > 1 ? 项[1] : std::string_view{});
        // Shorter than three bytes, size() - 3 below would wrap around and substr would throw.
        if (配对.size() < 3) continue;

        const std::string 期号 = 配对.substr(0, 7);
        const std::string 组选 = 配对.substr(配对.size() - 3);
        const int a = 数位(组选, 0), b = 数位(组选, 1), c = 数位(组选, 2);
        // Digits 5 0 7 sort to 057: gaps 5 and 2, span 7, half 3.5 cut to 3, so the record ends in
        // "057,2,5,3,7,52".
        const int g1 = std::abs(a - b), g2 = std::abs(b - c);
        const std::string 间距串 = 到文本(g1) + 到文本(g2);
        const int 最小 = std::min(g1, g2), 最大 = std::max(g1, g2);
        const int 跨度 = std::max({a, b, c}) - std::min({a, b, c});
        // Half of g1 + g2 as plain decimal (3.5, 0.5): its first character.
        const std::string 半 = 到文本(std::fabs((g1 + g2) / 2.0));

        记录 += 期号;
        记录 += ',';
        记录 += 组选;
        记录 += ',';
        记录 += 到文本(最小);
        记录 += ',';
        记录 += 到文本(最大);
        记录 += ',';
        记录 += 半.substr(0, 1);
        记录 += ',';
        记录 += 到文本(跨度);
        记录 += ',';
        记录 += 间距串;
        记录 += 换行;
    }
    return 记录;
}

std::optional<间距分析记录> 解析间距分析记录(std::string_view 行) {
    const auto 项 = 分割文本(行, ",");
    if (项.size() < 7) return std::nullopt;
    间距分析记录 r;
    // Copied, because the items are only views into the caller's line.
    for (std::size_t k = 0; k < 7; ++k) r.字段[k] = std::string(项[k]);
    r.下期期号 = 取整(到数值(项[0]) + 1);
    for (std::size_t k = 0; k < 4; ++k) r.间距属性[k] = static_cast<int>(到整数(项[2 + k]));
    // An empty last field gives 0 here, as substr(0, 1) of an empty view is allowed.
    r.首间距 = static_cast<int>(到整数(项[6].substr(0, 1)));
    return r;
}

std::optional<间距分析记录> 读取间距分析记录(std::string_view 记录, std::string_view 期数) {
    // A line ends at LF, without a CR before it; a last line needs no end.
    std::size_t 位置 = 0;
    std::string_view 行;
    const auto 读一行 = [&] {
        if (位置 >= 记录.size()) return false;
        const std::size_t 尾 = std::min(记录.find('\n', 位置), 记录.size());
        行 = 记录.substr(位置, 尾 - 位置);
        if (!行.empty() && 行.back() == '\r') 行.remove_suffix(1);
        位置 = 尾 + 1;
        return true;
    };
    // "200" skips 199 lines, and the read after the loop takes the 200th. Blank lines count too.
    const long long 跳过 = 取整(到数值(期数) - 1);
    for (long long i = 0; i < 跳过; ++i)
        if (!读一行()) return std::nullopt;
    if (!读一行()) return std::nullopt;
    return 解析间距分析记录(行);
}

const 提示消息& 缺少记录消息() {
    static const 提示消息 消息{转GBK("系统内没有完整的3D数据\r\n\r\n请先更新数据"),
                               转GBK("福彩3D岚枢星仪       友情提示"), 消息图标::信息};
    return 消息;
}

}  // namespace lanshu

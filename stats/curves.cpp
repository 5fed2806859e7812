#include "stats/curves.h"

#include <algorithm>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

LANSHU_GBK(格式错误文本, "请检查数据格式！")

std::string_view 截取(std::string_view 文本, std::size_t 起, std::size_t 长 = std::string_view::npos) {
    return 起 < 文本.size() ? 文本.substr(起, 长) : std::string_view{};
}

}  // namespace

const 提示消息& 曲线格式错误消息() {
    static const 提示消息 消息{格式错误文本(), {}, 消息图标::信息};
    return 消息;
}

曲线序列 读取曲线数据(std::string_view 曲线文本, std::size_t 值数) {
    曲线序列 序列;
    序列.值.resize(值数);
    std::vector<std::string_view> 值部分;
    for (auto 原行 : 拆行(曲线文本)) {
        const auto 行 = 删首尾空(原行);
        if (行.empty()) continue;
        // The label is bytes 5 to 7 (the period within its year); the values
        // follow the 7-digit 期号 and its space.
        序列.标签.emplace_back(删首尾空(截取(行, 4, 3)));
        值部分.push_back(删首尾空(截取(行, 8)));
    }
    for (auto& 列 : 序列.值) 列.reserve(值部分.size());
    // Newest first: a faulty line stops the reading, keeping the newer lines.
    for (auto 位 = 值部分.rbegin(); 位 != 值部分.rend(); ++位) {
        // Split at single spaces; the part has no blank at either end, so
        // it holds one value more than spaces (two spaces: an empty value).
        const std::string_view 部分 = *位;
        const std::size_t 个数 =
            部分.empty() ? 0 : static_cast<std::size_t>(std::count(部分.begin(), 部分.end(), ' ')) + 1;
        if (个数 != 值数) {
            序列.错误 = 曲线格式错误消息();
            break;
        }
        std::size_t 起 = 0;
        for (std::size_t k = 0; k < 值数; ++k) {
            const std::size_t 止 = std::min(部分.find(' ', 起), 部分.size());
            序列.值[k].push_back(到数值(部分.substr(起, 止 - 起)));
            起 = 止 + 1;
        }
    }
    return 序列;
}

long long 显示期数(std::string_view 文本) {
    // A count past 64 bits would wrap to a negative one when truncated; any
    // number that large means more periods than a chart holds.
    return 取整(std::clamp(到数值(文本), -1e15, 1e15));
}

std::vector<曲线点> 曲线点集(const 曲线序列& 序列, std::size_t 序号, long long N) {
    std::vector<曲线点> 点集;
    if (N <= 0 || 序号 >= 序列.值.size()) return 点集;
    const auto& 值 = 序列.值[序号];  // newest first
    const auto& 标签 = 序列.标签;     // newest last
    // Value and label of a point belong to the same line: both are counted
    // from the newest period, and only as far as both lists reach.
    const std::size_t 期数 =
        std::min({static_cast<std::size_t>(std::min<long long>(N, 1 << 30)), 值.size(), 标签.size()});
    点集.reserve(期数);
    for (std::size_t i = 0; i < 期数; ++i) {
        const std::size_t 第几新 = 期数 - i;  // 1 = the newest
        点集.push_back({值[第几新 - 1], 标签[标签.size() - 第几新]});
    }
    return 点集;
}

}  // namespace lanshu

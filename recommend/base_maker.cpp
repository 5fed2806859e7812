#include "recommend/base_maker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

constexpr std::size_t 类数 = 11;  // k = 1 .. 10, and more than 10

const std::array<std::string, 类数>& 类标题() {
    static const std::array<std::string, 类数> 标题 = [] {
        const char* 词[类数] = {"一次", "二次", "三次", "四次", "五次", "六次",
                                "七次", "八次", "九次", "十次", "十次以上"};
        std::array<std::string, 类数> 结果;
        for (std::size_t k = 0; k < 类数; ++k) 结果[k] = "  " + 转GBK(词[k]) + "    ";
        return 结果;
    }();
    return 标题;
}

LANSHU_GBK(共有, "共有")
LANSHU_GBK(行, "行")

}  // namespace

std::string 重复次数统计(std::string_view 行列表) {
    std::array<std::vector<std::string_view>, 类数> 类;
    for (const auto& [项, 次数] : 按首次出现计数(行列表))
        类[std::min(次数, 类数) - 1].push_back(项);
    std::string 结果;
    结果.reserve(行列表.size() + 类数 * 16);
    for (std::size_t k = 0; k < 类数; ++k) {
        if (类[k].empty()) continue;
        追加行(结果, 类标题()[k]);
        for (auto 项 : 类[k]) 追加行(结果, 项);
    }
    return 结果;
}

std::string 共有行数(std::string_view 行列表) { return 共有() + 到文本(项数(行列表)) + 行(); }

}  // namespace lanshu

#include "recommend/base.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

// One row of 全组合提取编辑框, read once.
struct 表行 {
    std::string 组合;  // 空格形式
    std::array<int, 4> 属性{};
    int 首间距 = 0;
};

struct 推荐表 {
    std::vector<表行> 行;
    // The rows of the 固定大底集 entries, in the set's order. An entry that is
    // no table row could never be a candidate and is left out.
    std::vector<std::size_t> 固定行;
};

// The design tables parsed once: the back-test asks for 199 bases in a row.
const 推荐表& 表() {
    static const 推荐表 t = [] {
        推荐表 r;
        std::unordered_map<std::string_view, std::size_t> 行号;
        for (auto 行 : 拆行(全组合提取编辑框())) {
            const auto 字段 = 分割文本(行, ",");
            表行 x;
            x.组合 = std::string(字段.empty() ? std::string_view{} : 字段[0]);
            for (std::size_t k = 0; k < 4; ++k)
                x.属性[k] = 字段.size() > k + 1 ? static_cast<int>(到整数(字段[k + 1])) : 0;
            x.首间距 = 字段.size() > 5 ? static_cast<int>(到整数(字段[5].substr(0, 1))) : 0;
            r.行.push_back(std::move(x));
        }
        for (std::size_t i = 0; i < r.行.size(); ++i) 行号.emplace(r.行[i].组合, i);
        for (auto 项 : 拆行(固定大底集()))
            if (auto 位 = 行号.find(项); 位 != 行号.end()) r.固定行.push_back(位->second);
        return r;
    }();
    return t;
}

}  // namespace

std::vector<std::string_view> 推荐大底项(const std::array<int, 4>& 间距属性, int 首间距) {
    const auto& t = 表();

    // Candidates: rows that agree with the draw in at most one attribute.
    std::vector<char> 候选(t.行.size(), 0);
    for (std::size_t i = 0; i < t.行.size(); ++i) {
        int 相同 = 0;
        for (std::size_t k = 0; k < 4; ++k) 相同 += t.行[i].属性[k] == 间距属性[k];
        候选[i] = 相同 <= 1;
    }

    // Both narrowings intersect two repeat-free lists, which keeps the items
    // of the first list that are also in the second, in the first one's order.
    std::vector<std::string_view> 项;
    项.reserve(t.行.size());
    if (首间距 >= 2) {
        for (std::size_t i = 0; i < t.行.size(); ++i)
            if (候选[i] && t.行[i].首间距 != 首间距) 项.push_back(t.行[i].组合);
    } else {
        for (std::size_t i : t.固定行)
            if (候选[i]) 项.push_back(t.行[i].组合);
    }
    return 项;
}

std::string 计算推荐大底(const std::array<int, 4>& 间距属性, int 首间距) {
    const auto 项 = 推荐大底项(间距属性, 首间距);
    std::string 大底;
    大底.reserve(项.size() * 7);
    for (auto x : 项) 追加行(大底, x);
    return 大底;
}

}  // namespace lanshu

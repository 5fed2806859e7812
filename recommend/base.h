#pragma once
// The one recommendation rule: from a draw's gap attributes, the combinations
// proposed for the following period.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/gap_records.h"

namespace lanshu {

// The recommended base: 空格形式 lines in table order, CR LF after every line.
std::string 计算推荐大底(const std::array<int, 4>& 间距属性, int 首间距);

// The same base as its items, for callers that only walk it (the back-test):
// views of the design table, valid for the whole run.
std::vector<std::string_view> 推荐大底项(const std::array<int, 4>& 间距属性, int 首间距);

inline std::string 计算推荐大底(const 间距分析记录& 记录) {
    return 计算推荐大底(记录.间距属性, 记录.首间距);
}

}  // namespace lanshu

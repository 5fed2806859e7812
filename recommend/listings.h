#pragma once
// The texts the recommended base is shown in: the base listing, the deep
// recommended bets with their stake, and the back-test over the history.

#include <functional>
#include <string>
#include <string_view>

namespace lanshu {

// The stake of one bet, in yuan.
inline constexpr int 单注金额 = 2;

// The 推荐大底 listing for period P of a base (空格形式 lines).
std::string 推荐大底清单(long long 下期期号, std::string_view 大底);

// The 深度推荐投注 listing: the base narrowed to a mode list (组选形式 lines).
std::string 深度推荐投注清单(long long 下期期号, std::string_view 大底, std::string_view 模式列表);

// The back-test: one line per period over the records of 间距分析编辑框
// (oldest first); 每期 is called once before each period is worked.
std::string 验证(std::string_view 间距分析记录文本, const std::function<void()>& 每期 = {});

}  // namespace lanshu

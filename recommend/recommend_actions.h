#pragma once
// The recommended base (menu 推荐大底), the deep recommended bets (toolbar
// item 2) and the back-test (menu 验证): each puts its listing on the
// output page.

#include <optional>

#include "data/gap_records.h"

namespace lanshu {

class Shell;

class RecommendActions {
public:
    explicit RecommendActions(Shell& 壳);

    void _推荐大底_被选择();
    void _透明标签2_鼠标左键被按下();
    void _验证_被选择();

private:
    // The newest record; without one the user is told to update the data.
    std::optional<间距分析记录> 最新记录();

    Shell& 壳_;
};

}  // namespace lanshu

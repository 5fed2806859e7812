#pragma once
// The recommended base (menu 推荐大底), the deep recommended bets (toolbar
// item 2) and the back-test (menu 验证): each puts its listing on the
// output page.

namespace lanshu {

class Shell;

class RecommendActions {
public:
    explicit RecommendActions(Shell& 壳);

    void _推荐大底_被选择();
    void _透明标签2_鼠标左键被按下();
    void _验证_被选择();

private:
    Shell& 壳_;
};

}  // namespace lanshu

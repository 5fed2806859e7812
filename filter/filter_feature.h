#pragma once
// The three-step bet filter across pages 0 to 3: it owns the filter state
// (candidates, listing, record, step flags, captions), runs the steps and
// the navigation in the core and applies what they return to the pages,
// through their own methods. The shell makes it once its pages exist.

#include <optional>

#include "data/gap_records.h"
#include "filter/filter_state.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace lanshu {

class Shell;
enum class 保留排除;

class FilterFeature {
public:
    explicit FilterFeature(Shell& 壳);

    // step 1 (page 0)
    void _选择模式超级按钮_被单击();
    void _继续选择模式超级按钮_被单击();
    void _保留模式选择框_被单击();
    void _排除模式选择框_被单击();
    void _以大底为准选择框_被单击();
    void _不以大底为准选择框_被单击();
    void _自定义大底选择框_被单击();
    // step 2 (page 1)
    void _选择字符串超级按钮_被单击();
    void _保留选择框_被单击();
    void _排除选择框_被单击();
    // step 3 (page 2)
    void _选择自定义字符串超级按钮_被单击();
    // navigation (page 3)
    void _下一步超级按钮_被单击();
    void _返回继续模式过滤_被单击();
    void _超级按钮6_被单击();

private:
    std::optional<间距分析记录> 最新记录() const;
    void 应用(const 过滤结果& 结果);
    void 保存结果();
    void 进度(int 位置);
    void 改部分标题(保留排除 方式);

    // The units of steps 1 and 2 on pages 0 and 1, through their pages.
    单元集<ModePage::单元>& 一() const;
    单元集<StringPage::单元>& 二() const;
    void 改变(const 单元变化& 变);

    Shell& 壳_;
    过滤状态 状态_;
};

}  // namespace lanshu

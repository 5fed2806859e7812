#include "filter/navigation.h"

#include <span>

#include "data/gbk.h"

namespace lanshu {
namespace {

LANSHU_GBK(请先进行第一步, "请先进行第一步，（模式过滤）。")
LANSHU_GBK(第一步请进入模式分析, "第一步请进入模式分析")

using enum 过滤单元;

// The step-2 controls of page 1 and the rule line of the selector panel.
constexpr 过滤单元 第二步单元[] = {
    选择字符串超级按钮, 排除选择框, 保留选择框, 标签3, 标签4, 标签5, 标签2,
    保留1单选框, 保留2单选框, 保留3单选框, 保留12单选框, 保留23单选框,
};

void 显示(过滤结果& r, 过滤单元 单元, bool 可见) { r.单元.push_back({单元, 可见, {}, {}}); }
void 移动(过滤结果& r, 过滤单元 单元, int 左, std::optional<int> 宽 = {}) {
    r.单元.push_back({单元, {}, 左, 宽});
}

// The controls of step 1's first pass on page 0: the further pass has no base.
constexpr 过滤单元 第一遍单元[] = {
    选择模式超级按钮, 显示模式超级按钮, 自定义大底选择框, 以大底为准选择框, 不以大底为准选择框,
};

void 显示(过滤结果& r, std::span<const 过滤单元> 单元, bool 可见) {
    for (auto u : 单元) 显示(r, u, 可见);
}

过滤结果 不变(const 过滤状态& 状态) {
    过滤结果 r;
    r.状态 = 状态;
    return r;
}

// A refused move: the message, then the page of step 1.
void 回到第一步(过滤结果& r, const std::string& 文本) {
    r.消息 = 提示消息{文本, {}, 消息图标::警告};
    r.页 = 过滤页::模式分析;
    r.先消息后换页 = true;
}

}  // namespace

过滤结果 点击下一步(const 过滤状态& 状态) {
    过滤结果 r = 不变(状态);
    // Saving does not end the click: the navigation below goes on.
    r.保存 = 状态.下一步 == 下一步标题::完成并保存;
    const bool F1 = 状态.第一步已做, F2 = 状态.第二步已做;
    if (F1 && !F2) {
        r.页 = 过滤页::字符串分析;
        显示(r, 第二步单元, true);
        显示(r, 显示字符串超级按钮, true);
        移动(r, 显示字符串超级按钮, 24);
        r.状态.返回 = 返回标题::返回字符串继续过滤;
        显示(r, 选择模式超级按钮, false);
    } else if (F1 && F2) {
        r.页 = 过滤页::自定义字符串;
    } else if (!F1 && !F2) {
        回到第一步(r, 请先进行第一步());
    }
    return r;
}

过滤结果 点击返回(const 过滤状态& 状态) {
    const bool F1 = 状态.第一步已做, F2 = 状态.第二步已做;
    过滤结果 r = 不变(状态);
    if (!F1 && !F2) {
        回到第一步(r, 请先进行第一步());
        return r;
    }
    if (F1 && !F2) {
        if (状态.结果临时编辑框.empty()) {
            回到第一步(r, 第一步请进入模式分析());
            return r;
        }
        r.页 = 过滤页::模式分析;
        // The further pass works on the candidates: no base, no first pass.
        显示(r, 第一遍单元, false);
        显示(r, 继续选择模式超级按钮, true);
        移动(r, 继续选择模式超级按钮, 88);
        移动(r, 标签7, 336);
        移动(r, 标签6, 336, 178);
        return r;
    }
    switch (状态.返回) {
        case 返回标题::返回字符串继续过滤:
            r.页 = 过滤页::字符串分析;
            显示(r, 第二步单元, true);
            break;
        case 返回标题::返回自定义串继续过滤: r.页 = 过滤页::自定义字符串; break;
        case 返回标题::返回继续模式过滤: break;
    }
    return r;
}

过滤结果 重新开始(const 过滤状态&) {
    过滤结果 r;  // the design state: nothing filtered
    r.页 = 过滤页::模式分析;
    显示(r, 第一遍单元, true);
    显示(r, 继续选择模式超级按钮, false);
    移动(r, 标签6, 280, 256);
    移动(r, 标签7, 280);
    return r;
}

}  // namespace lanshu

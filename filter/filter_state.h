#pragma once
// The state of the three-step bet filter as one value: the candidates, the
// last listing, the conditions record, the two step flags and the two
// captions that the navigation reads. The handlers read and write this value,
// never texts read back from widgets.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/message.h"

namespace lanshu {

// The caption of 下一步超级按钮: after step 3 it offers saving.
enum class 下一步标题 { 下一步, 完成并保存 };
// The caption of 返回继续模式过滤: where the back button leads.
enum class 返回标题 { 返回继续模式过滤, 返回字符串继续过滤, 返回自定义串继续过滤 };

const std::string& 标题文本(下一步标题 标题);
const std::string& 标题文本(返回标题 标题);

struct 过滤状态 {
    std::string 结果临时编辑框;      // the candidates: 空格形式 lines
    std::string 结果编辑框;          // the last 输出投注号清单
    std::string 过滤步骤记录编辑框;  // the conditions record; never ends with a line end
    bool 第一步已做 = false;         // 验证选择模式按钮是否点击编辑框 is "shi"
    bool 第二步已做 = false;         // 验证选择字符串超级按钮是否点击编辑框 is "shi"
    下一步标题 下一步 = 下一步标题::下一步;
    返回标题 返回 = 返回标题::返回继续模式过滤;

    bool operator==(const 过滤状态&) const = default;
};

// The states the navigation tells apart (nothing filtered; step 1 done; step 2
// done; step 3 after step 1; step 3 after step 2).
enum class 过滤阶段 { A, B, C, B3, C3 };
过滤阶段 阶段(const 过滤状态& 状态);

// The parts of a candidate split at single spaces, counted as 分割文本 counts
// them (a trailing space gives no last part); the first three are kept. No
// allocation: every step classifies or checks each candidate this way.
std::size_t 前三部分(std::string_view 项, std::array<std::string_view, 3>& 部分);

// The bet listing for period P: the heading, the 组六 candidates, then the 组三
// candidates (triples included), each group in candidate order as 组选形式
// with its count. A candidate with fewer than three parts is in neither group.
std::string 输出投注号清单(long long 下期期号, std::string_view 候选);

// The record's opening, written whole by step 1's first pass: the two heading
// lines and the start of the step-1 line for the chosen base.
enum class 大底选项 { 以大底为准, 不以大底为准, 自定义大底 };
const std::string& 记录开头(大底选项 大底);

// ---- what a click leaves for the window to apply ---------------------------

// The pages of 高级选择夹1 that the filter selects.
enum class 过滤页 { 模式分析 = 0, 字符串分析 = 1, 自定义字符串 = 2, 结果 = 3 };

// The units of pages 0 and 1 (and the selector panel's rule line) that the
// navigation shows, hides and moves.
enum class 过滤单元 {
    选择模式超级按钮, 继续选择模式超级按钮, 显示模式超级按钮,
    以大底为准选择框, 自定义大底选择框, 不以大底为准选择框, 标签6, 标签7,
    选择字符串超级按钮, 排除选择框, 保留选择框, 标签3, 标签4, 标签5, 标签2,
    保留1单选框, 保留2单选框, 保留3单选框, 保留12单选框, 保留23单选框, 显示字符串超级按钮,
};
// The unit's objectName (UTF-8).
const char* 单元名(过滤单元 单元);

struct 单元变化 {
    过滤单元 单元;
    std::optional<bool> 可见 = {};
    std::optional<int> 左 = {};
    std::optional<int> 宽 = {};
    bool operator==(const 单元变化&) const = default;
};

// How step 1 leaves 进度条1: never shown, hidden at the end, or left shown.
enum class 进度收尾 { 无, 隐藏, 停留 };

// Everything a click changes, in the order the window applies it: save the
// result first (Next with "完成并保存"), then the state, the units, the page,
// the sound, the progress bar, and last the modal message; a refused click
// tells why first and then switches the page.
struct 过滤结果 {
    过滤状态 状态;           // the state after the click; unchanged when refused
    bool 开始运行 = false;   // step 1 ran: 画板2 hidden, 高级选择夹1 shown, 显示编辑框 hidden and emptied
    bool 保存 = false;
    std::vector<单元变化> 单元;
    std::optional<过滤页> 页;
    bool 提示音 = false;     // a listing was made
    进度收尾 进度 = 进度收尾::无;
    std::optional<提示消息> 消息;
    bool 先消息后换页 = false;  // refused: the message, then the page
};

}  // namespace lanshu

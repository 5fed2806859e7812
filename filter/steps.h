#pragma once
// The three filter steps as functions over the filter state: step 1 keeps or
// excludes a mode on a base (or, in a further pass, on the candidates), step 2
// a part of one of the eight strings, step 3 a part of the custom string.
// Each returns the next state and what the window shows; a refused step
// leaves the state as it was (step 1 may already have emptied the listing).
// None of them computes from nothing: without the newest gap-analysis record
// a step stops with the message to update the draw data first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/gap_records.h"
#include "data/tables.h"
#include "filter/custom_string.h"
#include "filter/filter_state.h"

namespace lanshu {

enum class 保留排除 { 保留, 排除 };

// The mode list of a run: mode 1 .. 12's set in 空格形式, in the set's order;
// any other number gives the empty list.
const std::string& 模式列表(int 模式);

// ---- step 1 -----------------------------------------------------------------

struct 模式过滤选项 {
    大底选项 大底 = 大底选项::以大底为准;
    保留排除 方式 = 保留排除::排除;
    int 模式 = 1;  // the checked mode selector, 1 .. 12
};

// The first pass (选择模式): a new filter from the chosen base. 进度 gets the
// positions of 进度条1: 1 when the run starts, then 30, 50, 80 and 100.
过滤结果 模式过滤(const 过滤状态& 状态, const 模式过滤选项& 选项,
                  const std::optional<间距分析记录>& 记录, std::string_view 自定义大底,
                  const std::function<void(int)>& 进度 = {});

// A further pass (继续选择模式) on the candidates; the record gets the mode only.
过滤结果 继续模式过滤(const 过滤状态& 状态, 保留排除 方式, int 模式,
                      const std::optional<间距分析记录>& 记录,
                      const std::function<void(int)>& 进度 = {});

// ---- step 2 -----------------------------------------------------------------

struct 字符串过滤选项 {
    int 字符串 = 1;  // the checked string box, 1 .. 8
    保留排除 方式 = 保留排除::保留;
    字符串部分 部分 = 字符串部分::二;
};

// The part list of string n and part p in 空格形式, in the part box's order.
const std::string& 字符串段列表(int 字符串, 字符串部分 部分);

过滤结果 字符串过滤(const 过滤状态& 状态, const 字符串过滤选项& 选项,
                    const std::optional<间距分析记录>& 记录);

// The caption of a part radio under keep or exclude ("保留 1", "排除1-2").
const std::string& 部分标题(保留排除 方式, 字符串部分 部分);

// ---- step 3 -----------------------------------------------------------------

struct 自定义串过滤选项 {
    保留排除 方式 = 保留排除::保留;
    自定义部分 部分 = 自定义部分::一二;
    std::string_view 自定义字符串 = 默认自定义字符串;  // as the box holds it now (GBK)
};

// 已显示: 编辑框8 holds a table (the custom string has been shown); 段: the
// parts built by the last show.
过滤结果 自定义串过滤(const 过滤状态& 状态, const 自定义串过滤选项& 选项, bool 已显示,
                      const 自定义串段集& 段, const std::optional<间距分析记录>& 记录);

}  // namespace lanshu

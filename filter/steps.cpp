/*
 * Runs the filter steps as set operations on lists of lines. A step picks the list for a mode, a
 * string part or a custom part, intersects it with the candidates or subtracts it, and passes the
 * result to 列出, which fills in the listing, candidates, page, sound and guide message. The
 * conditions record is extended afterwards. Every step works on a copy of the state it is given,
 * and reads that original to tell whether its heading is already in the record. The first pass
 * starts from a base; the later steps narrow the candidates left before them.
 */
#include "filter/steps.h"

#include <array>

#include "data/gbk.h"
#include "data/text_list.h"
#include "recommend/base.h"

namespace lanshu {
namespace {

LANSHU_GBK(没发现自定义大底数据, "没发现自定义大底数据")
LANSHU_GBK(自定义大底错误, "自定义大底错误")
LANSHU_GBK(第一步请进入模式分析, "第一步请进入模式分析")
LANSHU_GBK(请显示自定义字符串, "请填写字符串、点击〔显示自定义字符串〕。")

LANSHU_GBK(第一步标题, "过滤引导第一步：提示")
LANSHU_GBK(第一步引导, "1) 如果您想再删除一种模式请点击〔返回继续模式过滤〕按钮。\r\n"
                       "2) 如果您想进行第二步操作请点击〔下一步〕按钮，进入字符串过滤。\r\n"
                       "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。")
LANSHU_GBK(继续引导, "1) 如果您想再继续删除一种模式请点击〔返回继续模式过滤〕按钮。\r\n"
                     "2) 如果您想进行第二步操作请点击〔下一步〕按钮，进入字符串过滤。\r\n"
                     "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。")
LANSHU_GBK(第二步标题, "过滤引导第二步：提示")
LANSHU_GBK(第二步引导, "1) 如果您想继续字符串过滤请点击〔返回字符串继续过滤〕按钮。\r\n"
                       "2) 如果您想进行第三步操作请点击〔下一步〕按钮，进入自定义字符串过滤。\r\n"
                       "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。")
LANSHU_GBK(第三步标题, "过滤引导第三步：提示")
LANSHU_GBK(第三步引导, "1) 如果您想继续自定义字符串过滤请点击〔返回自定义字符串过滤〕按钮，继续过滤。\r\n"
                       "2) 如果您满意现在的投注注数请点击〔完成并保存〕按钮，系统将保存过滤结果。\r\n"
                       "3) 如果您认为您上一步的操作有失误请点击〔初始化重新开始〕按钮。")

LANSHU_GBK(保留模式字, "保留模式")
LANSHU_GBK(排除模式字, "排除模式：")
LANSHU_GBK(全角逗号, "，")
LANSHU_GBK(第二步开头, "\r\n第二步（字符串过滤）：")
LANSHU_GBK(第三步开头, "\r\n第三步（自定义串过滤）：")
LANSHU_GBK(保留字, "保留")
LANSHU_GBK(排除字, "排除")
LANSHU_GBK(字符串字, "字符串")

提示消息 消息(const std::string& 文本, const std::string& 标题 = {},
             消息图标 图标 = 消息图标::警告) {
    return {文本, 标题, 图标};
}

const std::string& 方式字(保留排除 方式) { return 方式 == 保留排除::保留 ? 保留字() : 排除字(); }

// Every 组选形式 line of a design list in 空格形式.
std::string 加空格列表(std::string_view 组选列表) {
    std::string 列表;
    // A line "123" with CR LF grows from 5 bytes to 7 as "1 2 3", hence the factor 7/5.
    列表.reserve(组选列表.size() * 7 / 5 + 2);
    for (auto 项 : 拆行(组选列表)) 追加行(列表, 添加空格(项));
    return 列表;
}

// The part's text in the step-2 record: "1，", "2，", "3，", "1-2，", "2-3，".
std::string 字符串部分记录(字符串部分 部分) {
    static constexpr const char* 文本[] = {"1", "2", "3", "1-2", "2-3"};
    // The texts stand in the order of 部分序号, as do the columns of 字符串段列表 and 部分标题.
    return std::string(文本[部分序号(部分)]) + 全角逗号();
}

// The suffix of a custom-string part in the step-3 record (ASCII comma).
const char* 自定义部分记录(自定义部分 部分) {
    static constexpr const char* 文本[] = {"0,", "1,", "2,", "3,", "0-1,", "1-2,", "2-3,"};
    return 文本[static_cast<std::size_t>(部分)];
}

// A refused step: the state as it was, one message.
过滤结果 拒绝(const 过滤状态& 状态, 提示消息 消息, std::optional<过滤页> 页 = {}) {
    过滤结果 r;
    r.状态 = 状态;
    r.消息 = std::move(消息);
    r.页 = 页;
    r.先消息后换页 = true;
    return r;
}

// The common end of a successful step: new candidates, their listing on the
// result page, the sound, the guide message.
void 列出(过滤结果& r, long long 下期期号, std::string 候选, 提示消息 引导) {
    // The listing is made first, because the move on the next line empties 候选.
    r.状态.结果编辑框 = 输出投注号清单(下期期号, 候选);
    r.状态.结果临时编辑框 = std::move(候选);
    r.页 = 过滤页::结果;
    r.提示音 = true;
    r.消息 = std::move(引导);
}

// A line of the base an exclude can compare: 5 or 6 bytes with three parts.
bool 可比较(std::string_view 行) {
    std::array<std::string_view, 3> 部分;
    // "1 2 3" has 5 bytes and passes; "12 34" also has 5 but only two parts, so it fails.
    return (行.size() == 5 || 行.size() == 6) && 前三部分(行, 部分) >= 3;
}

// Steps 1 and 2: keep or exclude the items of a list, in the candidates' order.
std::string 按方式(保留排除 方式, std::string_view 候选, std::string_view 项) {
    // With candidates "1 2 3" and "4 5 6" and the list "4 5 6", keep leaves "4 5 6" and exclude
    // leaves "1 2 3".
    return 方式 == 保留排除::保留 ? 交集(候选, 项) : 差集(候选, 项);
}

void 报(const std::function<void(int)>& 进度, int 位置) {
    // The callback is optional and empty by default; calling an empty one would throw.
    if (进度) 进度(位置);
}

// Both passes of step 1 start alike: the start picture goes, the progress
// bar shows at 1, and it is hidden again at the end unless told otherwise.
过滤结果 开始模式过滤(const 过滤状态& 状态, const std::function<void(int)>& 进度) {
    过滤结果 r;
    r.状态 = 状态;
    r.开始运行 = true;
    r.进度 = 进度收尾::隐藏;
    报(进度, 1);
    return r;
}

}  // namespace

const std::string& 模式列表(int 模式) {
    static const std::array<std::string, 13> 列表 = [] {
        std::array<std::string, 13> a;
        // Entry 0 stays empty, so a mode outside 1 .. 12 can be answered with a reference to it.
        for (int k = 1; k <= 12; ++k) a[k] = 加空格列表(模式号码表(k));
        return a;
    }();
    return 模式 >= 1 && 模式 <= 12 ? 列表[模式] : 列表[0];
}

const std::string& 字符串段列表(int 字符串, 字符串部分 部分) {
    using 表 = std::array<std::array<std::string, 5>, 9>;
    static const 表 列表 = [] {
        表 t;
        for (int n = 1; n <= 8; ++n)
            for (auto p : 字符串部分表) t[n][部分序号(p)] = 加空格列表(字符串段(n, p));
        return t;
    }();
    const int 序 = 部分序号(部分);
    // Row 0 is never filled. An unknown string or part lands there and yields the empty list.
    return 列表[字符串 >= 1 && 字符串 <= 8 && 序 >= 0 ? 字符串 : 0][序 >= 0 ? 序 : 0];
}

const std::string& 部分标题(保留排除 方式, 字符串部分 部分) {
    static const std::array<std::array<std::string, 5>, 2> 标题{{
        {转GBK("保留 1"), 转GBK("保留 2"), 转GBK("保留 3"), 转GBK("保留1-2"), 转GBK("保留2-3")},
        {转GBK("排除 1"), 转GBK("排除 2"), 转GBK("排除 3"), 转GBK("排除1-2"), 转GBK("排除2-3")},
    }};
    // The comparison serves as the row index: 0 for keep, 1 for exclude.
    return 标题[方式 == 保留排除::排除][部分序号(部分)];
}

过滤结果 模式过滤(const 过滤状态& 状态, const 模式过滤选项& 选项,
                  const std::optional<间距分析记录>& 记录, std::string_view 自定义大底,
                  const std::function<void(int)>& 进度) {
    // Checked before the run starts, so a refusal leaves the start picture and the progress bar
    // alone.
    if (!记录) return 拒绝(状态, 缺少记录消息());
    过滤结果 r = 开始模式过滤(状态, 进度);
    // A stop further down therefore returns an empty listing, while the candidates, the step flags
    // and the record are still the old ones.
    r.状态.结果编辑框.clear();

    const std::string 推荐 = 计算推荐大底(*记录);
    报(进度, 30);
    报(进度, 50);
    报(进度, 80);

    // Declared outside the switch because 大底 is only a view, and the text behind it must live
    // until the filtering below.
    std::string 自定义;
    std::string_view 大底;
    switch (选项.大底) {
        case 大底选项::以大底为准: 大底 = 推荐; break;
        case 大底选项::不以大底为准: 大底 = 全组合编辑框(); break;
        case 大底选项::自定义大底:
            if (自定义大底.empty()) {
                r.消息 = 消息(没发现自定义大底数据());
                return r;
            }
            // A last line without its line end would fuse with the first mode line.
            自定义 = 自定义大底;
            if (!自定义.ends_with(换行)) 自定义 += 换行;
            大底 = 自定义;
            break;
    }

    const std::string& 模式项 = 模式列表(选项.模式);
    报(进度, 100);

    // Every line is checked before anything is listed, so one bad line stops the run. Keep needs
    // no check: a line that matches no mode item simply drops out of the intersection.
    if (选项.方式 == 保留排除::排除) {
        for (auto 行 : 拆行(大底)) {
            if (!可比较(行)) {
                r.消息 = 消息(自定义大底错误());
                r.进度 = 进度收尾::停留;
                return r;
            }
        }
    }

    列出(r, 记录->下期期号, 按方式(选项.方式, 大底, 模式项),
         消息(第一步引导(), 第一步标题(), 消息图标::信息));
    r.状态.第一步已做 = true;
    std::string& 条件 = r.状态.过滤步骤记录编辑框;
    // Assigned, not appended: a new first pass discards the record of the earlier filter.
    条件 = 记录开头(选项.大底);
    条件 += 选项.方式 == 保留排除::保留 ? 保留模式字() : 排除模式字();
    if (选项.模式 >= 1 && 选项.模式 <= 12) 条件 += 到文本(选项.模式) + 全角逗号();
    return r;
}

过滤结果 继续模式过滤(const 过滤状态& 状态, 保留排除 方式, int 模式,
                      const std::optional<间距分析记录>& 记录,
                      const std::function<void(int)>& 进度) {
    if (!记录) return 拒绝(状态, 缺少记录消息());
    过滤结果 r = 开始模式过滤(状态, 进度);
    报(进度, 80);
    const std::string& 模式项 = 模式列表(模式);
    报(进度, 100);

    列出(r, 记录->下期期号, 按方式(方式, 状态.结果临时编辑框, 模式项),
         消息(继续引导(), 第一步标题(), 消息图标::信息));
    // After a first pass that excluded mode 5, the record ends in "排除模式：5，"; a further pass with
    // mode 7 makes it "排除模式：5，7，".
    if (模式 >= 1 && 模式 <= 12) r.状态.过滤步骤记录编辑框 += 到文本(模式) + 全角逗号();
    return r;
}

过滤结果 字符串过滤(const 过滤状态& 状态, const 字符串过滤选项& 选项,
                    const std::optional<间距分析记录>& 记录) {
    // Also true when an earlier filter left no candidates, not only before step 1. This refusal
    // sends the user to the page of step 1.
    if (状态.结果临时编辑框.empty())
        return 拒绝(状态, 消息(第一步请进入模式分析()), 过滤页::模式分析);
    if (!记录) return 拒绝(状态, 缺少记录消息());

    const std::string& 部分 = 字符串段列表(选项.字符串, 选项.部分);
    过滤结果 r;
    r.状态 = 状态;
    列出(r, 记录->下期期号, 按方式(选项.方式, 状态.结果临时编辑框, 部分),
         消息(第二步引导(), 第二步标题(), 消息图标::信息));

    std::string& 条件 = r.状态.过滤步骤记录编辑框;
    // The heading is written on the first pass of step 2 only, so later passes continue the same
    // line. Keeping part 1-2 of string 3 adds "保留字符串3 =1-2，".
    if (!状态.第二步已做) 条件 += 第二步开头();
    条件 += 方式字(选项.方式);
    if (选项.字符串 >= 1 && 选项.字符串 <= 8) 条件 += 字符串字() + 到文本(选项.字符串) + " =";
    条件 += 字符串部分记录(选项.部分);
    r.状态.第二步已做 = true;
    return r;
}

过滤结果 自定义串过滤(const 过滤状态& 状态, const 自定义串过滤选项& 选项, bool 已显示,
                      const 自定义串段集& 段, const std::optional<间距分析记录>& 记录) {
    // This tests the listing, not the candidates. A listing has its headings even with no bets, so
    // step 3 still runs on an empty candidate list and gives an empty result.
    if (状态.结果编辑框.empty()) return 拒绝(状态, 消息(第一步请进入模式分析()));
    if (!已显示) return 拒绝(状态, 消息(请显示自定义字符串()));
    if (!记录) return 拒绝(状态, 缺少记录消息());

    const std::string& 候选 = 状态.结果临时编辑框;
    const std::string& 部分 = 段[选项.部分];
    过滤结果 r;
    r.状态 = 状态;
    // Keep takes the part's order (combination order), exclude the candidates'.
    std::string 结果 = 选项.方式 == 保留排除::保留 ? 交集(部分, 候选) : 差集(候选, 部分);
    列出(r, 记录->下期期号, std::move(结果), 消息(第三步引导(), 第三步标题(), 消息图标::信息));

    std::string& 条件 = r.状态.过滤步骤记录编辑框;
    // The caption doubles as the mark that step 3 has run, so it is read from the old state here
    // and set below. It also makes the next click on Next save the result.
    if (状态.下一步 != 下一步标题::完成并保存) 条件 += 第三步开头();
    条件 += 方式字(选项.方式);
    条件 += 选项.自定义字符串;
    条件 += '=';
    条件 += 自定义部分记录(选项.部分);
    r.状态.下一步 = 下一步标题::完成并保存;
    r.状态.返回 = 返回标题::返回自定义串继续过滤;
    return r;
}

}  // namespace lanshu

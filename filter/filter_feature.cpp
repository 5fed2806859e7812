/*
 * Connects the filter's buttons and option boxes on four pages to the step functions and carries
 * out what those return. A step or navigation click collects its inputs from the pages, passes 状态_
 * to a core function and hands the returned 过滤结果 to 应用, the one place where 状态_ is replaced. 应用
 * then updates the result page, the single units, the shell and the messages in a fixed order. The
 * option box handlers leave 状态_ alone and change only check marks and, in step 2, the radio
 * captions.
 */
#include "filter/filter_feature.h"

#include <QDateTime>

#include "data/tables.h"
#include "filter/custom_string_page.h"
#include "filter/navigation.h"
#include "filter/result_file.h"
#include "filter/result_page.h"
#include "filter/steps.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "recommend/custom_base_page.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace lanshu {

namespace {

using 模式单元 = ModePage::单元;
using 字串单元 = StringPage::单元;

// The step-2 part radios in the order of their parts.
constexpr 字串单元 部分单选框[] = {字串单元::保留1单选框, 字串单元::保留2单选框, 字串单元::保留3单选框,
                                   字串单元::保留12单选框, 字串单元::保留23单选框};

// Where a unit the navigation names lives: page 0, page 1, or (标签2) the shell.
std::optional<模式单元> 页一单元(过滤单元 u) {
    // An empty result means the unit is not on this page, and 改变 then tries 页二单元. A unit missing
    // from both switches is ignored there, so a new unit needs a case in one of them.
    switch (u) {
        case 过滤单元::选择模式超级按钮: return 模式单元::选择模式超级按钮;
        case 过滤单元::继续选择模式超级按钮: return 模式单元::继续选择模式超级按钮;
        case 过滤单元::显示模式超级按钮: return 模式单元::显示模式超级按钮;
        case 过滤单元::以大底为准选择框: return 模式单元::以大底为准选择框;
        case 过滤单元::自定义大底选择框: return 模式单元::自定义大底选择框;
        case 过滤单元::不以大底为准选择框: return 模式单元::不以大底为准选择框;
        case 过滤单元::标签6: return 模式单元::标签6;
        case 过滤单元::标签7: return 模式单元::标签7;
        default: return std::nullopt;
    }
}

std::optional<字串单元> 页二单元(过滤单元 u) {
    switch (u) {
        case 过滤单元::选择字符串超级按钮: return 字串单元::选择字符串超级按钮;
        case 过滤单元::排除选择框: return 字串单元::排除选择框;
        case 过滤单元::保留选择框: return 字串单元::保留选择框;
        case 过滤单元::标签3: return 字串单元::标签3;
        case 过滤单元::标签4: return 字串单元::标签4;
        case 过滤单元::标签5: return 字串单元::标签5;
        case 过滤单元::保留1单选框: return 字串单元::保留1单选框;
        case 过滤单元::保留2单选框: return 字串单元::保留2单选框;
        case 过滤单元::保留3单选框: return 字串单元::保留3单选框;
        case 过滤单元::保留12单选框: return 字串单元::保留12单选框;
        case 过滤单元::保留23单选框: return 字串单元::保留23单选框;
        case 过滤单元::显示字符串超级按钮: return 字串单元::显示字符串超级按钮;
        default: return std::nullopt;
    }
}

// Each field of the change is optional; one without a value leaves that property of the unit as it
// is.
template <class 单元>
void 改(单元集<单元>& 集, 单元 u, const 单元变化& 变) {
    if (变.可见) 集.设置可见(u, *变.可见);
    if (变.左) 集.设置左边(u, *变.左);
    if (变.宽) 集.设置宽度(u, *变.宽);
}

template <class 单元>
void 设勾选(单元集<单元>& 集, std::initializer_list<std::pair<单元, bool>> 组) {
    for (auto [u, 勾] : 组) 集.设置选中(u, 勾);
}

}  // namespace

// Needs the pages to exist already, since it reaches into them at once. The handlers capture this,
// so the object must stay in place for as long as the pages can call them.
FilterFeature::FilterFeature(Shell& 壳) : 壳_(壳) {
    const 页面集& 页 = 壳_.页面();
    页.结果页->设置操作({[this] { _下一步超级按钮_被单击(); }, [this] { _返回继续模式过滤_被单击(); },
                         [this] { _超级按钮6_被单击(); }});
    页.自定义字符串页->设置第三步([this] { _选择自定义字符串超级按钮_被单击(); });
    // Shows the initial state before any click, so the result page agrees with 状态_ from the start.
    页.结果页->显示状态(状态_);

    auto& 页一 = 页.模式分析页->步骤一单元();
    页一.接单击(模式单元::选择模式超级按钮, [this] { _选择模式超级按钮_被单击(); });
    页一.接单击(模式单元::继续选择模式超级按钮, [this] { _继续选择模式超级按钮_被单击(); });
    页一.接单击(模式单元::保留模式选择框, [this] { _保留模式选择框_被单击(); });
    页一.接单击(模式单元::排除模式选择框, [this] { _排除模式选择框_被单击(); });
    页一.接单击(模式单元::以大底为准选择框, [this] { _以大底为准选择框_被单击(); });
    页一.接单击(模式单元::不以大底为准选择框, [this] { _不以大底为准选择框_被单击(); });
    页一.接单击(模式单元::自定义大底选择框, [this] { _自定义大底选择框_被单击(); });
    auto& 页二 = 页.字符串分析页->步骤二单元();
    页二.接单击(字串单元::选择字符串超级按钮, [this] { _选择字符串超级按钮_被单击(); });
    页二.接单击(字串单元::保留选择框, [this] { _保留选择框_被单击(); });
    页二.接单击(字串单元::排除选择框, [this] { _排除选择框_被单击(); });
}

单元集<ModePage::单元>& FilterFeature::一() const { return 壳_.页面().模式分析页->步骤一单元(); }
单元集<StringPage::单元>& FilterFeature::二() const { return 壳_.页面().字符串分析页->步骤二单元(); }

void FilterFeature::改变(const 单元变化& 变) {
    if (变.单元 == 过滤单元::标签2) {
        if (变.可见.value_or(false)) 壳_.显示标签2();  // nothing hides it
    } else if (auto u = 页一单元(变.单元)) {
        改(一(), *u, 变);
    } else if (auto u = 页二单元(变.单元)) {
        改(二(), *u, 变);
    }
}

// Read again at each step click rather than stored, so a step works with the gap analysis text and
// period count of that moment.
std::optional<间距分析记录> FilterFeature::最新记录() const {
    return 读取间距分析记录(壳_.隐藏().间距分析编辑框, 期数编辑框());
}

void FilterFeature::应用(const 过滤结果& 结果) {
    // Saving comes before the assignment because 保存结果 reads 状态_; after it, the new state would be
    // written instead of the one the user was looking at.
    if (结果.保存) 保存结果();
    状态_ = 结果.状态;
    壳_.页面().结果页->显示状态(状态_);
    for (const auto& 变 : 结果.单元) 改变(变);
    if (结果.开始运行) {
        壳_.隐藏启动图片();
        壳_.显示分析夹(true);
        壳_.清空输出(false);
    }
    // The page change happens at most once, either before the sound and the message or after the
    // message, as 先消息后换页 says. Without a page in the result, the current one stays.
    const auto 换页 = [&] {
        if (结果.页) 壳_.选择分析页(static_cast<分析页>(*结果.页));
    };
    if (!结果.先消息后换页) 换页();
    if (结果.提示音) 壳_.平台().播放提示音();
    // The progress display ends before the message appears, so it is not left standing behind it.
    if (结果.进度 == 进度收尾::隐藏) 壳_.结束进度();
    if (结果.消息) 壳_.平台().显示(*结果.消息);
    if (结果.先消息后换页) 换页();
}

void FilterFeature::保存结果() {
    // The clock is read once, so day, hour, minute and second belong to the same instant; separate
    // reads could straddle a change of minute.
    const QDateTime 现在 = 壳_.平台().现在();
    const 本地时间 时间{现在.date().day(), 现在.time().hour(), 现在.time().minute(), 现在.time().second()};
    壳_.平台().显示(保存选择注数(壳_.目录().运行目录(), 时间, 状态_));
}

// Position 1 opens the progress display and any other value moves it, so a run has to report 1
// first. The custom string page opens its own at 0 instead.
void FilterFeature::进度(int 位置) {
    if (位置 == 1)
        壳_.开始进度(100, 1);
    else
        壳_.设置进度(位置);
}

// ---- step 1 ------------------------------------------------------------------

void FilterFeature::_选择模式超级按钮_被单击() {
    // The base boxes are tested in this order; their handlers keep one checked.
    模式过滤选项 选项;
    if (一().选中(模式单元::以大底为准选择框))
        选项.大底 = 大底选项::以大底为准;
    else if (一().选中(模式单元::不以大底为准选择框))
        选项.大底 = 大底选项::不以大底为准;
    else
        选项.大底 = 大底选项::自定义大底;
    // The keep box alone decides: if it is not checked, the choice is exclude. This holds because
    // the two handlers below leave exactly one of the pair checked.
    选项.方式 = 一().选中(模式单元::保留模式选择框) ? 保留排除::保留 : 保留排除::排除;
    选项.模式 = 壳_.选中模式();
    const std::string 自定义大底 = 壳_.页面().自定义大底页->自定义大底();
    // 应用 runs only after the step has returned, so 状态_ keeps its old value during the whole
    // calculation while the callback moves the progress display.
    应用(模式过滤(状态_, 选项, 最新记录(), 自定义大底, [this](int 位置) { 进度(位置); }));
}

// Differs from the first step 1 click in passing no base choice and no custom base; the step gets
// the current state, the mode, the keep or exclude choice and the latest record.
void FilterFeature::_继续选择模式超级按钮_被单击() {
    const 保留排除 方式 = 一().选中(模式单元::保留模式选择框) ? 保留排除::保留 : 保留排除::排除;
    应用(继续模式过滤(状态_, 方式, 壳_.选中模式(), 最新记录(), [this](int 位置) { 进度(位置); }));
}

// Each option handler runs after its box has toggled and sets its group in
// the order given, so exactly one box of each group stays checked.
void FilterFeature::_保留模式选择框_被单击() {
    设勾选(一(), {{模式单元::保留模式选择框, true}, {模式单元::排除模式选择框, false}});
}

void FilterFeature::_排除模式选择框_被单击() {
    设勾选(一(), {{模式单元::保留模式选择框, false}, {模式单元::排除模式选择框, true}});
}

void FilterFeature::_以大底为准选择框_被单击() {
    设勾选(一(), {{模式单元::以大底为准选择框, true},
                  {模式单元::不以大底为准选择框, false}, {模式单元::自定义大底选择框, false}});
}

void FilterFeature::_不以大底为准选择框_被单击() {
    设勾选(一(), {{模式单元::不以大底为准选择框, true},
                  {模式单元::以大底为准选择框, false}, {模式单元::自定义大底选择框, false}});
}

void FilterFeature::_自定义大底选择框_被单击() {
    设勾选(一(), {{模式单元::不以大底为准选择框, false},
                  {模式单元::以大底为准选择框, false}, {模式单元::自定义大底选择框, true}});
}

// ---- step 2 ------------------------------------------------------------------

void FilterFeature::_选择字符串超级按钮_被单击() {
    字符串过滤选项 选项;
    选项.字符串 = 壳_.选中字符串();
    选项.方式 = 二().选中(字串单元::保留选择框) ? 保留排除::保留 : 保留排除::排除;
    // Index i pairs a radio with its entry in 字符串部分表, so both must keep the same order. If no
    // radio is checked, 选项.部分 keeps its initial value.
    for (std::size_t i = 0; i < std::size(部分单选框); ++i)
        if (二().选中(部分单选框[i])) 选项.部分 = 字符串部分表[i];
    应用(字符串过滤(状态_, 选项, 最新记录()));
}

void FilterFeature::_保留选择框_被单击() {
    设勾选(二(), {{字串单元::排除选择框, false}, {字串单元::保留选择框, true}});
    // The radio captions depend on keep or exclude, so they are rewritten with each change of the
    // choice.
    改部分标题(保留排除::保留);
}

void FilterFeature::_排除选择框_被单击() {
    设勾选(二(), {{字串单元::排除选择框, true}, {字串单元::保留选择框, false}});
    改部分标题(保留排除::排除);
}

void FilterFeature::改部分标题(保留排除 方式) {
    for (std::size_t i = 0; i < std::size(部分单选框); ++i)
        二().设置标题(部分单选框[i], 显示文本(部分标题(方式, 字符串部分表[i])));
}

// ---- step 3 ------------------------------------------------------------------

void FilterFeature::_选择自定义字符串超级按钮_被单击() {
    const CustomStringPage& 页 = *壳_.页面().自定义字符串页;
    const std::string 串 = 页.自定义字符串();
    // The parts come from the last show, but the string is what the box holds now, so the two can
    // differ if the text was edited in between. 已显示 tells the step whether there is a table at
    // all.
    应用(自定义串过滤(状态_, {页.方式(), 页.部分(), 串}, 页.已显示(), 页.段(), 最新记录()));
}

// ---- navigation --------------------------------------------------------------

void FilterFeature::_下一步超级按钮_被单击() { 应用(点击下一步(状态_)); }
// Like the next-step click, this passes nothing but the state, so navigation does not depend on
// what the option boxes currently show.
void FilterFeature::_返回继续模式过滤_被单击() { 应用(点击返回(状态_)); }
void FilterFeature::_超级按钮6_被单击() { 应用(重新开始(状态_)); }

}  // namespace lanshu

// None of these computes from nothing: without the newest record (no
// history) the user is told to update the data first. The records are the
// start-up's own, as built from the history it loaded.

#include "recommend/recommend_actions.h"

#include "data/gap_records.h"
#include "data/tables.h"
#include "data/text_list.h"
#include "kit/shell.h"
#include "recommend/base.h"
#include "recommend/listings.h"

namespace lanshu {

RecommendActions::RecommendActions(Shell& 壳) : 壳_(壳) {}

std::optional<间距分析记录> RecommendActions::最新记录() {
    auto 记录 = 读取间距分析记录(壳_.隐藏().间距分析编辑框, 期数编辑框());
    if (!记录) 壳_.平台().显示(缺少记录消息());
    return 记录;
}

void RecommendActions::_推荐大底_被选择() {
    const auto 记录 = 最新记录();
    if (!记录) return;
    壳_.准备输出();
    壳_.完成输出(推荐大底清单(记录->下期期号, 计算推荐大底(*记录)));
}

void RecommendActions::_透明标签2_鼠标左键被按下() {
    const auto 记录 = 最新记录();
    if (!记录) return;
    壳_.准备输出();
    // The mode is read at every use: the first checked selector counts.
    const std::string& 模式列表 = 模式号码表(壳_.选中模式());
    壳_.完成输出(深度推荐投注清单(记录->下期期号, 计算推荐大底(*记录), 模式列表));
}

void RecommendActions::_验证_被选择() {
    const std::string& 记录 = 壳_.隐藏().间距分析编辑框;
    if (记录.empty()) {
        壳_.平台().显示(缺少记录消息());
        return;
    }
    壳_.准备输出();
    壳_.开始进度(static_cast<int>(项数(记录)));
    const std::string 结果 = 验证(记录, [this] { 壳_.推进进度(4); });
    壳_.完成输出(结果);
    壳_.结束进度();
}

}  // namespace lanshu

// The handlers of the recommended base, the deep recommended bets and the
// back-test. None of them computes from nothing: without the newest record
// (no history, or a short jjfx.dat) the user is told to update the data first.

#include <QRadioButton>
#include <QTabWidget>

#include "app/main_window.h"
#include "data/gap_records.h"
#include "data/tables.h"
#include "data/text_list.h"
#include "recommend/base.h"
#include "recommend/listings.h"

namespace lanshu {

void MainWindow::_推荐大底_被选择() {
    const auto 记录 = 读取间距分析记录(目录_, 期数编辑框());
    if (!记录) {
        平台_.显示(缺少记录消息());
        return;
    }
    准备输出();
    完成输出(推荐大底清单(记录->下期期号, 计算推荐大底(*记录)));
}

void MainWindow::_透明标签2_鼠标左键被按下() {
    const auto 记录 = 读取间距分析记录(目录_, 期数编辑框());
    if (!记录) {
        平台_.显示(缺少记录消息());
        return;
    }
    准备输出();
    // The mode is read at every use: the first checked selector counts.
    std::string_view 模式列表;
    for (std::size_t k = 0; k < 模式.size(); ++k) {
        if (模式[k]->isChecked()) {
            模式列表 = 模式号码表(static_cast<int>(k) + 1);
            break;
        }
    }
    完成输出(深度推荐投注清单(记录->下期期号, 计算推荐大底(*记录), 模式列表));
}

void MainWindow::_验证_被选择() {
    const std::string& 记录 = 隐藏_.间距分析编辑框;
    if (记录.empty()) {
        平台_.显示(缺少记录消息());
        return;
    }
    准备输出();
    开始进度(static_cast<int>(项数(记录)));
    // The member 验证 is the menu entry; the back-test is the core function.
    const std::string 结果 = lanshu::验证(记录, [this] { 推进进度(4); });
    完成输出(结果);
    结束进度();
}

}  // namespace lanshu

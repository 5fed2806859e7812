// The menu's listings on the real window with a full history: 推荐大底 and
// the back-test 验证 (199 periods, the progress bar driven by every one),
// each from its menu entry to the repaint it causes, run RUNS times; prints
// the median and the slowest of each in ms.
//
//   recommend_handlers_probe DIR [RUNS]   DIR prepared by `startup_probe --prepare DIR`

#include <QAction>

#include "bench/handler_probe.h"
#include "kit/ui_text.h"

using lanshu::bench::计时;

int main(int argc, char** argv) {
    return lanshu::bench::运行探针(argc, argv, [](lanshu::MainWindow& 窗口, int 次数) {
        const auto 菜单项 = [&](const char* 名) { return 窗口.findChild<QAction*>(lanshu::中(名)); };
        计时("recommended base, menu to screen", 次数, [&] { 菜单项("推荐大底")->trigger(); });
        计时("back-test, menu to screen", 次数, [&] { 菜单项("验证")->trigger(); });
    });
}

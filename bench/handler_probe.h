#pragma once
// What the handler probes share: the real window started on a data folder
// with a full history (made by `startup_probe --prepare DIR`), shown, and a
// timer over a handler and the repaint it causes.

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "kit/qt_platform.h"

namespace lanshu::bench {

// Runs 做 次数 times, each followed by the events it left (its repaint
// among them); prints the median and the slowest in ms.
inline void 计时(const char* 名, int 次数, const std::function<void()>& 做) {
    std::vector<double> 毫秒;
    for (int i = 0; i < 次数; ++i) {
        QElapsedTimer t;
        t.start();
        做();
        QCoreApplication::processEvents();
        毫秒.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(毫秒.begin(), 毫秒.end());
    std::printf("%-34s median %6.2f ms, slowest %6.2f ms\n", 名, 毫秒[毫秒.size() / 2], 毫秒.back());
}

// The probe's main: DIR and RUNS (default 20) from the command line, the
// application offscreen unless QT_QPA_PLATFORM names another platform, the
// window started on DIR and shown as main() shows it; then 测 with the runs.
inline int 运行探针(int argc, char** argv, const std::function<void(MainWindow&, int)>& 测) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [RUNS]\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int 次数 = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QApplication 应用(argc, argv);
    使用程序外观();
    Qt平台服务 平台;
    MainWindow 窗口(平台, argv[1]);
    平台.设置父窗口(&窗口);
    if (!窗口._启动窗口_创建完毕() || 窗口.隐藏().间距分析编辑框.size() != 4800) {
        std::fprintf(stderr, "not a full history in %s\n", argv[1]);
        return 1;
    }
    窗口.show();
    QElapsedTimer 等;
    等.start();
    while (!(窗口.windowHandle() && 窗口.windowHandle()->isExposed()) && 等.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    测(窗口, 次数);
    return 0;
}

}  // namespace lanshu::bench

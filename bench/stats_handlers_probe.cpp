// The statistics handlers on the real window with a full history: both show
// buttons (table fill and both files) and a redraw of a chart with N = 200,
// each run RUNS times; prints the median and the slowest of each in ms.
//
//   stats_handlers_probe DIR [RUNS]   DIR prepared by `startup_probe --prepare DIR`

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "kit/qt_platform.h"
#include "stats/curve_chart.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace {

void 计时(const char* 名, int 次数, const std::function<void()>& 做) {
    std::vector<double> 毫秒;
    for (int i = 0; i < 次数; ++i) {
        QElapsedTimer t;
        t.start();
        做();
        QCoreApplication::processEvents();  // the repaint it causes
        毫秒.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(毫秒.begin(), 毫秒.end());
    std::printf("%-34s median %6.2f ms, slowest %6.2f ms\n", 名, 毫秒[毫秒.size() / 2], 毫秒.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [RUNS]\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int 次数 = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QApplication 应用(argc, argv);
    lanshu::使用程序外观();
    lanshu::Qt平台服务 平台;
    lanshu::MainWindow 窗口(平台, argv[1]);
    if (!窗口._启动窗口_创建完毕() || 窗口.隐藏().间距分析编辑框.size() != 4800) {
        std::fprintf(stderr, "not a full history in %s\n", argv[1]);
        return 1;
    }
    窗口.show();
    窗口._透明标签3_鼠标左键被按下();
    QCoreApplication::processEvents();
    auto* 模式页 = 窗口.页面().模式分析页;
    auto* 字串页 = 窗口.页面().字符串分析页;

    计时("show modes (table, two files)", 次数, [&] { 模式页->_显示模式超级按钮_被单击(); });
    模式页->_超级按钮4_被单击();  // the first opening loads the charts module
    auto* 期数 = 模式页->findChild<QLineEdit*>(QString::fromUtf8("编辑框15"));
    bool 单 = false;
    计时("mode chart redraw, N = 200", 次数, [&] {
        期数->setText(QString::fromLatin1((单 = !单) ? "200" : "200.5"));
    });

    窗口.选择分析页(lanshu::分析页::字符串分析);
    QCoreApplication::processEvents();
    计时("show strings (table, two files)", 次数, [&] { 字串页->_显示字符串超级按钮_被单击(); });
    字串页->_超级按钮5_被单击();
    auto* 期数1 = 字串页->findChild<QLineEdit*>(QString::fromUtf8("编辑框11"));
    计时("string chart redraw, N = 200", 次数, [&] {
        期数1->setText(QString::fromLatin1((单 = !单) ? "200" : "200.5"));
    });
    return 0;
}

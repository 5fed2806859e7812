// The statistics handlers on the real window with a full history: both show
// buttons (table fill and both files) and a redraw of a chart with N = 200,
// each run RUNS times; prints the median and the slowest of each in ms.
//
//   stats_handlers_probe DIR [RUNS]   DIR prepared by `startup_probe --prepare DIR`

#include <QLineEdit>
#include <QPushButton>

#include "bench/handler_probe.h"
#include "stats/curve_chart.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

using lanshu::bench::计时;

int main(int argc, char** argv) {
    return lanshu::bench::运行探针(argc, argv, [](lanshu::MainWindow& 窗口, int 次数) {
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
    });
}

// The first 进入分析 on the real window (offscreen) with ROWS extra rows in
// cjlbk1.dat, which the start-up reads twice into 超级列表框1: the time from
// the click to its frame, what the heap and the resident set grew by
// meanwhile, and the bytes the list's model holds. bench/report_lists.sh
// runs it with the rows and without and takes the difference as the memory
// the rows take.
//
//   report_list_probe DIR ROWS   DIR prepared by `startup_probe --prepare DIR`;
//                                writes DIR/岚枢星仪/cjlbk1.dat (none for 0 rows)

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "kit/qt_platform.h"
#include "kit/report_list.h"

namespace {

// Rows in the cache format of the mode table, 38 bytes each.
std::string 附加行(long 行数) {
    std::string 文本;
    文本.reserve(static_cast<std::size_t>(行数) * 38);
    for (long i = 0; i < 行数; ++i) {
        文本 += std::to_string(2100000 + i % 900000) + "\\128\\";
        for (int m = 0; m < 12; ++m) 文本 += (i >> m) & 1 ? "1\\" : "0\\";
        文本 += "\r\n";
    }
    return 文本;
}

double 常驻MiB() {
    long 页数 = 0, 常驻 = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &页数, &常驻) != 2) 常驻 = 0;
        std::fclose(f);
    }
    return static_cast<double>(常驻) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double 堆MiB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIR ROWS\n", argv[0]);
        return 2;
    }
    const std::filesystem::path 目录 = argv[1];
    const long 行数 = std::atol(argv[2]);
    const auto 附加表 = 目录 / "岚枢星仪" / "cjlbk1.dat";
    std::filesystem::remove(附加表);
    if (行数 > 0) std::ofstream(附加表, std::ios::binary) << 附加行(行数);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication 应用(argc, argv);
    lanshu::使用程序外观();
    lanshu::Qt平台服务 平台;
    lanshu::MainWindow 窗口(平台, 目录);
    if (!窗口._启动窗口_创建完毕() || 窗口.隐藏().间距分析编辑框.size() != 4800) {
        std::fprintf(stderr, "not a full history in %s\n", argv[1]);
        return 1;
    }
    窗口.show();
    while (!窗口.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const double 常驻前 = 常驻MiB(), 堆前 = 堆MiB();
    QElapsedTimer 计时;
    计时.start();
    窗口._透明标签3_鼠标左键被按下();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();  // the layout and the frame
    const double 毫秒 = static_cast<double>(计时.nsecsElapsed()) / 1e6;
    const auto* 表 = 窗口.findChild<lanshu::ReportList*>(QString::fromUtf8("超级列表框1"));
    const std::size_t 字节 = 行数 > 0 ? std::filesystem::file_size(附加表) : 0;
    std::printf("rows %ld bytes %zu ms %.2f heap_mib %.2f rss_mib %.2f", 行数, 字节, 毫秒,
                堆MiB() - 堆前, 常驻MiB() - 常驻前);
    std::printf(" model_mib %.2f list_rows %d\n",
                static_cast<double>(表->内容().字节数()) / 1048576.0, 表->内容().行数());
    return 0;
}

// Start-up probe: the real main window on a data folder with a full history
// and full caches, started as the program starts it, shown, and ended as
// soon as its first frame is on screen. Timed from outside against
// empty_window_probe.
//
//   startup_probe --prepare DIR   writes DIR/岚枢星仪/ (history, caches, curves)
//   startup_probe DIR             starts on DIR and quits when exposed

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/font_preload.h"
#include "app/main_window.h"
#include "bench/quit_on_expose.h"
#include "data/data_folder.h"
#include "data/tables.h"
#include "data/text_list.h"
#include "kit/qt_platform.h"
#include "kit/qt_translations.h"

namespace {

bool 命中模式(const std::string& 组选, int 模式) {
    for (auto 项 : lanshu::拆行(lanshu::模式号码表(模式)))
        if (项 == 组选) return true;
    return false;
}

// 200 draws, the two hit-table caches in their line formats (199 x 38 and
// 200 x 30 bytes) and the two curve texts.
int 准备(const std::filesystem::path& 目录) {
    using namespace lanshu;
    const 数据目录 数据(目录);
    std::filesystem::create_directories(数据.数据文件夹());
    std::string 历史, 表1, 表2, 曲线1, 曲线2;
    unsigned 种子 = 20060058;
    std::string 上期;
    for (int i = 0; i < 200; ++i) {
        const std::string 期号 = std::to_string(i < 142 ? 2005217 + i : 2006001 + (i - 142));
        std::string 奖号;
        for (int k = 0; k < 3; ++k) {
            种子 = 种子 * 1103515245u + 12345u;
            奖号 += static_cast<char>('0' + (种子 >> 16) % 10);
        }
        追加行(历史, 期号 + " " + 奖号);

        const int a = 奖号[0] - '0', b = 奖号[1] - '0', c = 奖号[2] - '0';
        std::string 行2 = 期号 + "\\" + 奖号 + "\\", 线2 = 期号;
        for (int s = 1; s <= 8; ++s) {
            const std::string 数 = 到文本(字符串命中数(s, a, b, c));
            行2 += 数 + "\\";
            线2 += " " + 数;
        }
        追加行(表2, 行2);
        追加行(曲线2, 线2);

        if (!上期.empty()) {
            std::string 组选 = 奖号;
            std::sort(组选.begin(), 组选.end());
            const std::string 标题 = 到文本(到整数(上期) + 1);
            std::string 行1 = 标题 + "\\" + 组选 + "\\", 线1 = 标题;
            int 命中数 = 0;
            for (int m = 1; m <= 12; ++m) {
                const bool 中 = 命中模式(组选, m);
                命中数 += 中;
                行1 += 中 ? "1\\" : "0\\";
                线1 += 中 ? " 1" : " 0";
            }
            追加行(表1, 行1);
            追加行(曲线1, 线1 + " " + 到文本(命中数));
        }
        上期 = 期号;
    }
    bool 好 = 数据.写全部("3D.dat", 历史) && 数据.写全部("fcjlbk1.dat", 表1) &&
              数据.写全部("fcjlbk2.dat", 表2) && 数据.写全部("moshitongjif.dat", 曲线1) &&
              数据.写全部("zicuantongjif.dat", 曲线2);
    std::printf("3D.dat %zu, fcjlbk1.dat %zu, fcjlbk2.dat %zu bytes\n", 历史.size(), 表1.size(),
                表2.size());
    return 好 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--prepare") == 0) return 准备(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--prepare] DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path 目录 = argv[1];

    // As app/main.cpp does.
    lanshu::字体配置预读 字体配置;
    QApplication 应用(argc, argv);
    字体配置.等待();
    lanshu::使用程序外观();
    lanshu::使用Qt中文译文();

    lanshu::Qt平台服务 平台;
    lanshu::MainWindow 窗口(平台, 目录);
    平台.设置父窗口(&窗口);
    if (!窗口._启动窗口_创建完毕()) return 1;
    if (窗口.隐藏().间距分析编辑框.size() != 4800) {
        std::fprintf(stderr, "not a full history in %s\n", argv[1]);
        return 1;
    }
    QuitOnExpose 退出;
    窗口.winId();
    窗口.windowHandle()->installEventFilter(&退出);
    窗口.show();
    return QApplication::exec();
}

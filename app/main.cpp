// 福彩3d岚枢星仪: the main window over the data folder beside the program.

#include <QApplication>

#include "app/font_preload.h"
#include "app/main_window.h"
#include "kit/qt_platform.h"
#include "kit/qt_translations.h"

int main(int argc, char** argv) {
    lanshu::字体配置预读 字体配置;  // while the application connects to the display
    QApplication 应用(argc, argv);
    字体配置.等待();
    lanshu::使用程序外观();
    lanshu::使用Qt中文译文();

    lanshu::Qt平台服务 平台;
    lanshu::MainWindow 窗口(平台, QCoreApplication::applicationDirPath().toStdString());
    平台.设置父窗口(&窗口);
    if (!窗口._启动窗口_创建完毕()) return 0;  // bad data: the user has been told
    窗口.show();
    return QApplication::exec();
}

// 福彩3d岚枢星仪: the main window over the data folder beside the program.

#include <QApplication>
#include <QFont>

#include "app/main_window.h"
#include "app/qt_platform.h"

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    QFont 字体(QStringLiteral("Noto Sans CJK SC"));
    字体.setPixelSize(12);
    QApplication::setFont(字体);
    lanshu::使用窗口样式();

    lanshu::Qt平台服务 平台;
    lanshu::MainWindow 窗口(平台, QCoreApplication::applicationDirPath().toStdString());
    平台.设置父窗口(&窗口);
    if (!窗口._启动窗口_创建完毕()) return 0;  // bad data: the user has been told
    窗口.show();
    return QApplication::exec();
}

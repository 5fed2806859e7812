// 福彩3d岚枢星仪在线升级程序: written out and started by the main program when
// a newer version is published; reads the main program's host settings.

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "upgrader/upgrade_window.h"

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    QString 地址;  // filled from the host settings below
    lanshu::UpgradeWindow 窗口(
        地址,
        {[](const QString& a) { QDesktopServices::openUrl(QUrl(a)); },
         [&窗口](const QString& 文本) { QMessageBox::warning(&窗口, 窗口.windowTitle(), 文本); }},
        QCoreApplication::applicationFilePath());
    窗口._升级窗口_创建完毕();
    窗口.show();
    return QApplication::exec();
}

// 福彩3d岚枢星仪在线升级程序: written out and started by the main program when
// a newer version is published. It sits in the main program's directory and
// reads the same host settings.

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "kit/qt_translations.h"
#include "kit/ui_text.h"
#include "online/host_settings.h"
#include "online/upgrade.h"
#include "upgrader/upgrade_window.h"

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    lanshu::使用Qt中文译文();  // its warning box's button
    const lanshu::数据目录 目录(QCoreApplication::applicationDirPath().toStdString());
    const lanshu::网络设置 设置 = lanshu::读取网络设置(目录);
    const std::string 地址 = lanshu::网址(设置.软件网站主机, lanshu::安装程序路径());

    lanshu::UpgradeWindow 窗口(
        地址.empty() ? QString() : lanshu::网址文本(地址),
        {[](const QString& a) { return QDesktopServices::openUrl(QUrl(a)); },
         [&窗口](const QString& 文本) { QMessageBox::warning(&窗口, 窗口.windowTitle(), 文本); }},
        QCoreApplication::applicationFilePath());
    窗口._升级窗口_创建完毕();
    窗口.show();
    return QApplication::exec();
}

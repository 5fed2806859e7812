#include "upgrader/upgrade_window.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "kit/platform.h"
#include "kit/ui_text.h"
#include "online/hosts.h"
#include "online/upgrade.h"

namespace lanshu {

namespace {

QFont 字体(const char* 字族, int 像素) {
    QFont f(QString::fromUtf8(字族));
    f.setFamilies({QString::fromUtf8(字族), QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(像素);
    return f;
}

}  // namespace

UpgradeWindow::UpgradeWindow(QString 安装程序地址, 升级服务 服务, QString 自身文件, QWidget* parent)
    : QWidget(parent),
      安装程序地址_(std::move(安装程序地址)),
      服务_(std::move(服务)),
      自身文件_(std::move(自身文件)) {
    setObjectName(QStringLiteral("升级窗口"));
    setWindowTitle(QStringLiteral("福彩3d岚枢星仪在线升级程序"));
    setFixedSize(354, 128);
    setFont(字体("Noto Sans CJK SC", 12));

    标签1 = new QLabel(this);  // the background
    标签1->setObjectName(QStringLiteral("标签1"));
    标签1->setGeometry(0, 0, 354, 128);
    标签1->setStyleSheet(QStringLiteral("background-color: #dfe8f6;"));

    标签2 = new QLabel(QStringLiteral("本软件发现有新的版本"), this);
    标签2->setObjectName(QStringLiteral("标签2"));
    标签2->setGeometry(32, 20, 290, 32);
    标签2->setAlignment(Qt::AlignCenter);
    标签2->setFont(字体("黑体", 20));

    按钮1 = new QPushButton(QStringLiteral("确定升级"), this);
    按钮1->setObjectName(QStringLiteral("按钮1"));
    按钮1->setGeometry(56, 72, 100, 30);
    按钮2 = new QPushButton(QStringLiteral("退 出"), this);
    按钮2->setObjectName(QStringLiteral("按钮2"));
    按钮2->setGeometry(198, 72, 100, 30);

    connect(按钮1, &QPushButton::clicked, this, [this] { _升级窗口_按钮1_被单击(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { _升级窗口_按钮2_被单击(); });
}

void UpgradeWindow::_升级窗口_创建完毕() {
    if (QStyle* 样式 = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(样式);
}

void UpgradeWindow::_升级窗口_按钮1_被单击() {
    if (安装程序地址_.isEmpty()) {
        服务_.提示(显示文本(未设主机消息({主机项::软件网站}).文本));
        return;
    }
    // The browser offers to open or save the installer; the window stays.
    if (!服务_.打开网址(安装程序地址_)) 服务_.提示(无法打开网页文本(安装程序地址_));
}

void UpgradeWindow::_升级窗口_按钮2_被单击() {
    // A running program's file can be removed on Linux: no clean-up script.
    // Only the hidden copy the program wrote goes: run under any other name
    // (the build's own upgrader) the file is no leftover of an upgrade.
    if (是升级程序文件(QFile::encodeName(自身文件_).toStdString())) QFile::remove(自身文件_);
    close();  // the only window: the program ends
}

}  // namespace lanshu

/*
 * Carries out the platform services through Qt. Both dialogs take their parent from one rule: the
 * set window while it exists and is visible, otherwise none. A message box is built by a free
 * function and opened separately, so it can be examined without being shown. The chime's function
 * pointer is kept between calls.
 */
#include "kit/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace lanshu {

Qt平台服务::Qt平台服务() = default;
Qt平台服务::~Qt平台服务() = default;

QWidget* Qt平台服务::对话父窗口() const {
    return 父窗口_ && 父窗口_->isVisible() ? 父窗口_.data() : nullptr;
}

std::unique_ptr<QMessageBox> 建立消息框(const QString& 文本, const QString& 标题, 消息图标 图标,
                                       消息按钮 按钮, QWidget* 父) {
    QMessageBox::Icon 图 = QMessageBox::NoIcon;
    switch (图标) {
        case 消息图标::无: 图 = QMessageBox::NoIcon; break;
        case 消息图标::信息: 图 = QMessageBox::Information; break;
        case 消息图标::警告: 图 = QMessageBox::Warning; break;
        case 消息图标::错误: 图 = QMessageBox::Critical; break;
        case 消息图标::询问: 图 = QMessageBox::Question; break;
    }
    const auto 钮 = 按钮 == 消息按钮::确定取消 ? QMessageBox::Ok | QMessageBox::Cancel
                                                : QMessageBox::StandardButtons(QMessageBox::Ok);
    // An empty title would show the program's file name in its place (Qt's
    // fallback); a blank shows as nothing.
    auto 框 = std::make_unique<QMessageBox>(图, 标题.isEmpty() ? QStringLiteral(" ") : 标题, 文本,
                                            钮, 父);
    框->setDefaultButton(QMessageBox::Ok);
    // The program's own words, whatever translations are installed.
    框->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (auto* 取消 = 框->button(QMessageBox::Cancel)) 取消->setText(QStringLiteral("取消"));
    return 框;
}

消息回答 Qt平台服务::显示消息(const QString& 文本, const QString& 标题, 消息图标 图标,
                              消息按钮 按钮) {
    // Closing a box that has only OK counts as 确定, because Qt treats a sole button as the escape
    // button; with two buttons, closing gives 取消.
    const auto 框 = 建立消息框(文本, 标题, 图标, 按钮, 对话父窗口());
    return 框->exec() == QMessageBox::Ok ? 消息回答::确定 : 消息回答::取消;
}

void Qt平台服务::播放提示音() {
    if (!播放_) {
        // The QLibrary object is local, but its destructor does not unload the module, so the
        // pointer stays valid. After a failure it stays null and the next call tries again.
        QLibrary 模块(QCoreApplication::applicationDirPath() + QStringLiteral("/liblanshu_chime"));
        播放_ = reinterpret_cast<void (*)()>(模块.resolve("lanshu_play_chime"));
        if (!播放_) {
            qWarning("completion sound unavailable: %s", qPrintable(模块.errorString()));
            return;
        }
    }
    播放_();
}

bool Qt平台服务::打开网址(const QString& 地址) { return QDesktopServices::openUrl(QUrl(地址)); }

// fromLocalFile keeps a # or % in the name as part of the path instead of parsing it as URL
// syntax.
bool Qt平台服务::打开文档(const QString& 路径) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(路径));
}

// Runs without arguments, with the program's own folder as working directory.
bool Qt平台服务::启动程序(const QString& 路径) {
    return QProcess::startDetached(路径, {}, QFileInfo(路径).absolutePath());
}

std::optional<QString> Qt平台服务::选择打开文件(const QString& 过滤) {
    const QString 文件 = QFileDialog::getOpenFileName(对话父窗口(), QString(), QString(), 过滤);
    // Qt returns an empty name when the user cancels.
    if (文件.isEmpty()) return std::nullopt;
    return 文件;
}

QDateTime Qt平台服务::现在() { return QDateTime::currentDateTime(); }

}  // namespace lanshu

#pragma once
// The platform services on Qt: real message boxes, the sound, the browser,
// the file dialog and the clock.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "kit/platform.h"

class QMessageBox;

namespace lanshu {

// The message box as 显示消息 shows it, not yet opened.
std::unique_ptr<QMessageBox> 建立消息框(const QString& 文本, const QString& 标题, 消息图标 图标,
                                       消息按钮 按钮, QWidget* 父 = nullptr);

class Qt平台服务 final : public 平台服务 {
public:
    Qt平台服务();
    ~Qt平台服务() override;

    // The window the dialogs belong to (centred over it while it is shown).
    void 设置父窗口(QWidget* 窗口) { 父窗口_ = 窗口; }

    消息回答 显示消息(const QString& 文本, const QString& 标题, 消息图标 图标,
                      消息按钮 按钮) override;
    void 播放提示音() override;
    bool 打开网址(const QString& 地址) override;
    bool 打开文档(const QString& 路径) override;
    bool 启动程序(const QString& 路径) override;
    std::optional<QString> 选择打开文件(const QString& 过滤) override;
    QDateTime 现在() override;

private:
    QWidget* 对话父窗口() const;

    QPointer<QWidget> 父窗口_;
    // The chime module, loaded on first use (see chime_player.cpp).
    void (*播放_)() = nullptr;
};

}  // namespace lanshu

#pragma once
// The platform services the handlers use, behind one small interface so that
// the tests run the real window with a recorder in place of real dialogs.

#include <QDateTime>
#include <QString>
#include <optional>

#include "data/message.h"

namespace lanshu {

enum class 消息按钮 { 确定, 确定取消 };
enum class 消息回答 { 确定, 取消 };

class 平台服务 {
public:
    virtual ~平台服务() = default;

    // A modal message box; texts are UTF-8 QStrings, an empty title shows none.
    virtual 消息回答 显示消息(const QString& 文本, const QString& 标题, 消息图标 图标,
                              消息按钮 按钮) = 0;
    // The completion sound, played without waiting.
    virtual void 播放提示音() = 0;
    // An address opened in the browser; false when the desktop has no
    // program to open it.
    [[nodiscard]] virtual bool 打开网址(const QString& 地址) = 0;
    // A local document opened with its associated program; false when none could.
    [[nodiscard]] virtual bool 打开文档(const QString& 路径) = 0;
    // A program started with no arguments, without waiting for it; false
    // when it could not be started.
    virtual bool 启动程序(const QString& 路径) = 0;
    // The open-file dialog; no file when cancelled. 过滤 is Qt's form ("文本文件 (*.txt)").
    virtual std::optional<QString> 选择打开文件(const QString& 过滤) = 0;
    // The local date and time.
    virtual QDateTime 现在() = 0;

    // A core message, converted at the boundary.
    消息回答 显示(const 提示消息& 消息, 消息按钮 按钮 = 消息按钮::确定);

    // A web page or the local help opened; when nothing could open it the
    // user is told so, with its address.
    void 打开网页或告知(const QString& 地址);
    void 打开本地网页或告知(const QString& 路径);
};

// What the user is told when a page could not be opened (the upgrader too).
inline QString 无法打开网页文本(const QString& 地址) {
    return QStringLiteral("无法打开网页：\n") + 地址;
}

}  // namespace lanshu

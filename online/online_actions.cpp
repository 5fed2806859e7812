#include "online/online_actions.h"

#include <QByteArray>
#include <QFile>
#include <filesystem>

#include "kit/shell.h"
#include "kit/ui_text.h"
#include "kit/wait_cursor.h"
#include "online/host_settings.h"
#include "online/live_info.h"
#include "online/notice_window.h"
#include "online/tutorial_window.h"
#include "online/upgrade.h"

// The upgrader's bytes, a resource made from the built upgrader (upgrader/).
static QByteArray 升级程序字节() {
    Q_INIT_RESOURCE(upgrader_payload);
    QFile 资源(QStringLiteral(":/upgrader/program"));
    return 资源.open(QIODevice::ReadOnly) ? 资源.readAll() : QByteArray();
}

namespace lanshu {

namespace {

const QString 升级信息 = QStringLiteral("升级信息");

}  // namespace

void 打开网页(平台服务& 平台, std::string_view 地址) {
    if (可打开网址(地址)) 平台.打开网页或告知(网址文本(地址));
}

std::optional<操作取页> 在线操作(Shell& 壳, std::initializer_list<主机项> 项) {
    网络设置 设置 = 读取网络设置(壳.目录());
    if (已设主机(设置, 项)) return 操作取页(std::move(设置));
    壳.平台().显示(未设主机消息(项));
    return std::nullopt;
}

void 打开主机网页(Shell& 壳, 主机项 项, std::string_view 路径) {
    if (const auto 取页 = 在线操作(壳, {项}))
        打开网页(壳.平台(), 网址(主机设置(取页->设置(), 项), 路径));
}

OnlineActions::OnlineActions(Shell& 壳) : 壳_(壳) {}

void OnlineActions::_透明标签5_鼠标左键被按下() {
    auto 取页 = 在线操作(壳_, {主机项::试机号});
    if (!取页) return;
    const std::string& 主机 = 取页->设置().试机号主机;
    const 等待光标 等待;
    壳_.准备输出();
    壳_.开始进度(100, 2);
    const std::string 首页 = 取页->取网页文本(主机, 试机号页路径);
    壳_.设置进度(80);
    std::string 文本 = 试机号块(首页);
    壳_.设置进度(90);
    文本 += 摆球顺序块(取页->取网页文本(主机, 摆球顺序页路径));
    壳_.设置进度(100);
    壳_.完成输出(文本);
    壳_.结束进度();
}

void OnlineActions::_透明标签6_鼠标左键被按下() {
    auto 取页 = 在线操作(壳_, {主机项::开奖视频});
    if (!取页) return;
    std::string 地址;
    {
        const 等待光标 等待;
        地址 = 开奖视频地址(取页->取网页文本(取页->设置().开奖视频主机, 开奖视频页路径));
    }
    打开网页(壳_.平台(), 地址);
}

void OnlineActions::_透明标签7_鼠标左键被按下() {
    NoticeWindow 窗口(壳_, 壳_.主窗口());
    窗口.exec();
}

void OnlineActions::_透明标签8_鼠标左键被按下() {
    TutorialWindow 窗口(壳_, 壳_.主窗口());
    窗口.exec();
}

void OnlineActions::_透明标签9_鼠标左键被按下() {
    auto 取页 = 在线操作(壳_, {主机项::软件网站});
    if (!取页) return;
    bool 较新;
    {
        const 等待光标 等待;
        较新 = 有新版本(取页->取网页文本(取页->设置().软件网站主机, 版本文件路径()));
    }
    if (!较新) {
        壳_.平台().显示消息(QStringLiteral("你的软件已是最新版本"), 升级信息, 消息图标::无,
                            消息按钮::确定);
        return;
    }
    const QByteArray 字节 = 升级程序字节();
    const std::filesystem::path 运行目录 = 壳_.目录().运行目录();
    const 写入结果 写出 = 写出升级程序(
        运行目录, std::string_view(字节.constData(), static_cast<std::size_t>(字节.size())));
    if (!写出) {
        壳_.平台().显示消息(
            QStringLiteral("无法写出升级程序：\n") + QString::fromStdString(写出.错误), 升级信息,
            消息图标::错误, 消息按钮::确定);
        return;
    }
    const std::filesystem::path 路径 = 升级程序路径(运行目录);
    if (!壳_.平台().启动程序(QString::fromStdString(路径.string()))) {
        std::error_code ec;
        std::filesystem::remove(路径, ec);
        壳_.平台().显示消息(QStringLiteral("无法启动升级程序。"), 升级信息, 消息图标::错误,
                            消息按钮::确定);
        return;
    }
    壳_.关闭主窗口();
}

void OnlineActions::_网站菜单_被选择() { 打开主机网页(壳_, 主机项::软件网站, ""); }

}  // namespace lanshu

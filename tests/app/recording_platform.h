#pragma once
// A platform that records what the window asks of it and answers from
// queues, so the tests run the real window without a modal box.

#include <QDateTime>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "kit/platform.h"

namespace lanshu {

struct 记录消息 {
    QString 文本;
    QString 标题;
    消息图标 图标;
    消息按钮 按钮;
};

class 记录平台 final : public 平台服务 {
public:
    消息回答 显示消息(const QString& 文本, const QString& 标题, 消息图标 图标,
                      消息按钮 按钮) override {
        消息.push_back({文本, 标题, 图标, 按钮});
        if (回答.empty()) return 消息回答::确定;
        const 消息回答 答 = 回答.front();
        回答.pop_front();
        return 答;
    }
    void 播放提示音() override { ++提示音次数; }
    bool 打开网址(const QString& 地址) override {
        网址.push_back(地址);
        return 打开成功;
    }
    bool 打开文档(const QString& 路径) override {
        文档.push_back(路径);
        return 打开成功;
    }
    bool 启动程序(const QString& 路径) override {
        程序.push_back(路径);
        return 启动成功;
    }
    std::optional<QString> 选择打开文件(const QString& 过滤) override {
        文件过滤.push_back(过滤);
        if (文件选择.empty()) return std::nullopt;
        const QString 选 = 文件选择.front();
        文件选择.pop_front();
        if (选.isEmpty()) return std::nullopt;
        return 选;
    }
    QDateTime 现在() override { return 时钟; }

    std::vector<记录消息> 消息;
    std::deque<消息回答> 回答;  // empty: OK
    int 提示音次数 = 0;
    std::vector<QString> 网址;
    std::vector<QString> 文档;
    bool 打开成功 = true;  // false: the desktop has no program to open a page
    std::vector<QString> 程序;
    bool 启动成功 = true;
    std::vector<QString> 文件过滤;
    std::deque<QString> 文件选择;  // none left, or an empty entry: cancelled
    QDateTime 时钟{QDate(2006, 5, 28), QTime(21, 15, 30)};
};

}  // namespace lanshu

/*
 * Checks the draw history text and turns it into the work list that the gap records are made from.
 * Loading first sorts out a missing or unreadable file, then hands the bytes to the check, which
 * stops at the first fault. Every outcome comes back as a state, with a GBK message when something
 * is wrong.
 */
#include "data/history.h"

#include "data/gbk.h"
#include "data/report_rows.h"
#include "data/text_list.h"

namespace lanshu {
namespace {

LANSHU_GBK(缺失消息, "     系统内没有3D数据\r\n\r\n软件启动后请先更新数据")
LANSHU_GBK(缺失标题, "福彩3D岚枢星仪       友情提示")
LANSHU_GBK(长度消息, "数据错误，请错过晚上7--9点的时间 重新启动下载数据")
LANSHU_GBK(行消息, "数据错误，")
LANSHU_GBK(读取失败文本, "3D 数据无法读取，原有文件没有改变：")

}  // namespace

开奖历史 检查开奖历史(std::string 文本) {
    开奖历史 历史;
    历史.文本 = std::move(文本);
    if (历史.文本.size() != 历史文件长度) {
        历史.状态 = 历史状态::长度错误;
        历史.消息 = {长度消息(), {}, 消息图标::无};
        return 历史;
    }
    // The lines are views into 历史.文本, so that string must not change while the loop runs.
    for (auto 行 : 拆行(历史.文本)) {
        const auto 项 = 分割文本(行, " ");
        // An 11-byte line that is not "期号 奖号" is as wrong as a short one.
        if (行.size() != 历史行长度 || 项.size() != 2 || 项[1].empty()) {
            历史.状态 = 历史状态::行错误;
            历史.消息 = {行消息(), {}, 消息图标::无};
            // Drops the draws already converted, so a faulty history never yields a partial list.
            历史.工作列表.clear();
            return 历史;
        }
        const std::string_view 奖号 = 项[1];
        // First, second and last byte: "057" gives 0, 5, 7. A one-digit number has no second byte;
        // the '\0' becomes an empty view and reads as 0.
        const char 位[3] = {奖号[0], 奖号.size() > 1 ? 奖号[1] : '\0', 奖号.back()};
        std::string 行文本(项[0]);
        行文本 += ',';
        for (int k = 0; k < 3; ++k) {
            if (k) 行文本 += ' ';
            行文本 += 到文本(到整数(std::string_view(&位[k], 位[k] ? 1 : 0)));
        }
        追加行(历史.工作列表, 行文本);
    }
    历史.状态 = 历史状态::有效;
    return 历史;
}

开奖历史 载入开奖历史(const 数据目录& 目录) {
    namespace fs = std::filesystem;
    const fs::path 路径 = 目录.路径(历史文件名);
    开奖历史 历史;
    // Anything there but a regular file counts as missing; a path that cannot
    // even be looked at (a folder without permission) is unreadable instead.
    std::error_code ec;
    const fs::file_type 类型 = fs::status(路径, ec).type();
    // A failed status call gives type none; it goes on to the read, which supplies the reason
    // shown to the user.
    if (类型 != fs::file_type::regular && 类型 != fs::file_type::none) {
        历史.状态 = 历史状态::缺失;
        历史.消息 = {缺失消息(), 缺失标题(), 消息图标::信息};
        return 历史;
    }
    读取结果 读 = 尝试读取文件(路径);
    if (!读.内容) {
        历史.状态 = 历史状态::读取错误;
        // The reason arrives as UTF-8, while message texts are GBK.
        历史.消息 = {读取失败文本() + "\r\n" + 转GBK(读.错误), {}, 消息图标::错误};
        return 历史;
    }
    return 检查开奖历史(std::move(*读.内容));
}

std::vector<std::vector<std::string>> 表格重载(std::string_view 缓存文本, std::size_t 列数) {
    报表行表 表(列数);
    表.追加(表.切行(std::string(缓存文本)));
    std::vector<std::vector<std::string>> 行集(表.行数());
    // The cells are copied because 格 returns views into 表, which ends with this function.
    for (std::size_t r = 0; r < 行集.size(); ++r)
        for (std::size_t c = 0; c < 列数; ++c) 行集[r].emplace_back(表.格(r, c));
    return 行集;
}

const std::string& 欢迎横幅() {
    static const std::string 横幅 = [] {
        const std::string 线(68, '-');
        return "\r\n\r\n\r\n" + 线 + "\r\n\r\n" + std::string(14, ' ') +
               转GBK("欢 迎 您 使 用 福 彩 3D 岚 枢 星 仪") + "\r\n\r\n" + 线;
    }();
    return 横幅;
}

}  // namespace lanshu

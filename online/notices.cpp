/*
 * Picks the notice out of a fetched text and builds the board's banner.
 */
#include "online/notices.h"

#include "online/markers.h"

namespace lanshu {

namespace {

LANSHU_GBK(公告, "公告")
LANSHU_GBK(没有公告, "没有公告")
LANSHU_GBK(公告浏览栏, "公 告 浏 览 栏")

}  // namespace

std::string 公告内容(std::string_view 文件文本) {
    页面游标 W(文件文本);
    W.切到标记后(公告());
    return std::string(W.标记前("###"));
}

std::string 查看公告文本(std::string_view 文件文本) {
    std::string 内容 = 公告内容(文件文本);
    // The cut removed the first 公告, so a second must follow at once: "公告公告：x###" gives "公告：x";
    // without "###" the content is empty and 没有公告 is returned.
    if (内容.starts_with(公告())) return 内容;
    return 没有公告();
}

const std::string& 公告横幅() {
    static const std::string 文本 = std::string(24, ' ') + "\r\n" + std::string(24, ' ') +
                                    公告浏览栏() + "\r\n" + std::string(10, ' ') +
                                    std::string(44, '-') + "\r\n";
    return 文本;
}

}  // namespace lanshu

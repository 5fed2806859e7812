#include "online/notices.h"

#include <gtest/gtest.h>

#include <string>

namespace lanshu {
namespace {

TEST(公告, 公告与井号之间的文字) {
    const struct {
        const char* 文件;
        const char* 内容;
        const char* 查看公告;
    } 表[] = {
        {"公告公告：新版本已发布###", "公告：新版本已发布", "公告：新版本已发布"},
        // One marker only: the notice does not begin with the word itself.
        {"公告：新版本已发布###", "：新版本已发布", "没有公告"},
        // No "###": nothing before an absent marker.
        {"公告公告：新版本已发布", "", "没有公告"},
        // Only the first "###" ends it.
        {"公告公告甲###公告乙###", "公告甲", "公告甲"},
        {"", "", "没有公告"},  // no network
    };
    for (const auto& 例 : 表) {
        const std::string 文件 = 转GBK(例.文件);
        EXPECT_EQ(公告内容(文件), 转GBK(例.内容)) << 例.文件;
        EXPECT_EQ(查看公告文本(文件), 转GBK(例.查看公告)) << 例.文件;
    }
}

TEST(公告, 公告栏的横幅) {
    EXPECT_EQ(公告横幅(), std::string(24, ' ') + "\r\n" + std::string(24, ' ') +
                              转GBK("公 告 浏 览 栏") + "\r\n" + std::string(10, ' ') +
                              std::string(44, '-') + "\r\n");
}

}  // namespace
}  // namespace lanshu

/*
 * Checks what is cut from fetched pages for display: the test number block, the ball order blocks
 * and the address of the draw video. Pages come from fixture files or short GBK strings, and
 * results are compared byte for byte, line ends included. A link found in a page is judged
 * separately before it may be opened.
 */
#include "online/live_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_folder.h"
#include "data/gbk.h"

namespace lanshu {
namespace {

// Closes each block with no line break after it.
const std::string 横线(68, '-');

// Fixture pages are read as raw bytes, under the folder the build passes in LANSHU_FIXTURES.
std::string 夹具(const char* 名) {
    return 读文件(std::filesystem::path(LANSHU_FIXTURES) / "online" / 名);
}

TEST(试机号, 首页的试机号块逐字节) {
    const struct {
        std::string 页, 块;
    } 表[] = {
        // The fixture page: the fourth heading, the issue, the two parts.
        {夹具("index.asp"), 转GBK("\r\n \r\n2006059试机号:3 8 1   0 7\r\n") + 横线},
        // No network: the fixed texts only.
        {"", 转GBK("\r\n \r\n试机号:   \r\n") + 横线},
        // An issue without a dash is shown as it stands.
        {转GBK("中国福利彩票3D中国福利彩票3D中国福利彩票3D中国福利彩票3D"
               "<span class=\"style9\">2006058</span>试机号<span class=\"style11\">985</span>"
               "<span class=\"style11\">1</span>"),
         转GBK("\r\n \r\n2006058试机号:985   1\r\n") + 横线},
    };
    // The page is GBK, so it is turned into UTF-8 to be legible in a failure message.
    for (const auto& 例 : 表) EXPECT_EQ(试机号块(例.页), 例.块) << 转UTF8(例.页);
}

TEST(试机号, 摆球顺序的两块逐字节) {
    // The second title follows directly on the first block's rule, since the rule brings no line
    // break.
    const std::string 满 = 转GBK("2006059试机摆球顺序:\r\n百:3\r\n十:8\r\n个:1\r\n\r\n" + 横线 +
                                 "2006059开奖摆球顺序:\r\n百:5\r\n十:2\r\n个:9\r\n\r\n" + 横线);
    EXPECT_EQ(摆球顺序块(夹具("sjsxmore.asp")), 满);
    // With nothing to cut, the labels and rules stay and only the issue and the digits are
    // missing.
    const std::string 空 = 转GBK("试机摆球顺序:\r\n百:\r\n十:\r\n个:\r\n\r\n" + 横线 +
                                 "开奖摆球顺序:\r\n百:\r\n十:\r\n个:\r\n\r\n" + 横线);
    EXPECT_EQ(摆球顺序块(""), 空);
}

TEST(开奖收看, 标题之后的第一个链接) {
    const struct {
        std::string 页, 地址;
    } 表[] = {
        // The page's "3D" found by the lower-case marker; the earlier link skipped.
        {夹具("all.asp"), "http://video.example/movie/live3d.asp"},
        {转GBK("中国福利彩票3d开奖实况<a href='http://v.example/a.asp'>x</a>"),
         "http://v.example/a.asp"},
        {转GBK("中国福利彩票3D开奖实况<A HREF='/live.asp'>x</a>"), "/live.asp"},
        {"", ""},
    };
    for (const auto& 例 : 表) EXPECT_EQ(开奖视频地址(例.页), 例.地址) << 转UTF8(例.页);
}

// Finding a link does not make it openable: "/live.asp" is returned as an address by the test
// above, yet a path without scheme and host is refused here.
TEST(开奖收看, 只打开绝对的http和https地址) {
    const struct {
        const char* 地址;
        bool 可打开;
    } 表[] = {
        {"http://video.example/movie/live3d.asp", true},
        {"HTTPS://video.example/", true},
        {"http://127.0.0.1:8080/a.asp?x=1", true},
        {"", false},
        {"/movie/live3d.asp", false},
        {"live3d.asp", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"http://a.example/x y", false},
        {"http://a.example/\r\nx", false},
    };
    for (const auto& 例 : 表) EXPECT_EQ(可打开网址(例.地址), 例.可打开) << 例.地址;
}

}  // namespace
}  // namespace lanshu

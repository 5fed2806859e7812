#pragma once
// The maker's notices and pages: the notice files cut between "公告" and
// "###", the announcement board's banner, and the paths on the maker's host.

#include <string>
#include <string_view>

#include "data/gbk.h"

namespace lanshu {

inline constexpr std::string_view 公告文件路径 = "/img/xb.txt";
// The tutorial window's four notice boxes, in the order of 编辑框1 .. 编辑框4.
inline constexpr std::string_view 教程公告文件路径[4] = {
    "/img/zxsk1.txt", "/img/zxsk2.txt", "/img/zxsk3.txt", "/img/shipingengxin.txt"};
inline constexpr std::string_view 留言页路径 = "/liuyan/book_write.asp";
inline constexpr std::string_view 视频教程一路径 = "/img/fspjc01.htm";
inline constexpr std::string_view 视频教程二路径 = "/img/fspjc02.htm";
inline constexpr std::string_view 视频教程三路径 = "/img/tzfc3.htm";
LANSHU_GBK(演示页路径, "/演示.htm")
inline constexpr std::string_view 本地帮助文件 = "bangzhu.html";

// The notice of a file: what stands between the first "公告" and the first
// "###" after it; the empty text when "###" is missing.
std::string 公告内容(std::string_view 文件文本);

// What "查看公告" appends: the notice when it begins with "公告" itself (the
// file holds the marker, then the notice), otherwise "没有公告".
std::string 查看公告文本(std::string_view 文件文本);

// The design-time text of the announcement board: a line of 24 spaces, the
// title "公 告 浏 览 栏" after 24 spaces, 44 dashes after 10 spaces, CR LF
// after each.
const std::string& 公告横幅();

}  // namespace lanshu

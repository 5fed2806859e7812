#pragma once
// The online upgrade: the built-in version against the published one, and the
// upgrader written out beside the program.

#include <filesystem>
#include <string_view>

#include "data/data_folder.h"
#include "data/gbk.h"

namespace lanshu {

// The version this program is, as the published one is compared: a 4-byte float.
inline constexpr float 内置版本 = 3.2f;

LANSHU_GBK(版本文件路径, "/3d版本号.txt")
LANSHU_GBK(安装程序路径, "/福彩3d岚枢星仪.exe")

// The published version text as a 4-byte float; a text that holds no number
// (or no text: no network) reads as 0.
float 发布版本(std::string_view 文本);

// Newer only when the published float is greater than the built-in one, with
// no tolerance.
bool 有新版本(std::string_view 发布文本);

// Where the upgrader is written: a hidden file in the program's directory.
std::filesystem::path 升级程序路径(const std::filesystem::path& 运行目录);

// Whether 自身文件 is the upgrader's hidden file beside the program: only
// that copy, which the program wrote, removes itself when the user leaves.
bool 是升级程序文件(const std::filesystem::path& 自身文件);

// Writes the upgrader's bytes whole (replacing an older copy) and makes the
// file executable.
写入结果 写出升级程序(const std::filesystem::path& 运行目录, std::string_view 字节);

}  // namespace lanshu

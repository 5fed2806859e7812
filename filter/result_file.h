#pragma once
// The saved result 选择注数文件: the listing directly followed by the
// conditions record, GBK, in the program's run directory, named from the
// local time of the save ("8日13时5分3秒选择注数.txt"). A save in the same
// second replaces the earlier file.

#include <filesystem>
#include <string>
#include <string_view>

#include "data/message.h"
#include "filter/filter_state.h"

namespace lanshu {

struct 本地时间 {
    int 日 = 1;  // of the month
    int 时 = 0;  // 0 .. 23
    int 分 = 0;
    int 秒 = 0;
};

// The file name as GBK text (no leading zeros).
std::string 选择注数文件名(const 本地时间& 时间);

// Whether 文件名, as the file system spells it (UTF-8), is one the program
// gives a saved result: a day 1 .. 31, an hour 0 .. 23, minutes and seconds
// 0 .. 59, no leading zeros.
bool 是选择注数文件名(std::string_view 文件名);

// The bytes of the file: the listing, then the record; no final line end.
std::string 选择注数内容(const 过滤状态& 状态);

// Writes the file whole (a temporary file renamed over the old one) and
// returns what the user is told: the success message, or why it failed.
// The file system sees the name in UTF-8, its own encoding.
提示消息 保存选择注数(const std::filesystem::path& 运行目录, const 本地时间& 时间,
                      const 过滤状态& 状态);

}  // namespace lanshu

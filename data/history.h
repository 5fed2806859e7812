#pragma once
// The draw history 3D.dat: exactly 200 records "期号 奖号" + CR LF, oldest
// first, 2600 bytes. Loading it is the one check of the data at start-up.

#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/message.h"

namespace lanshu {

inline constexpr const char* 历史文件名 = "3D.dat";
inline constexpr std::size_t 历史记录数 = 200;
inline constexpr std::size_t 历史文件长度 = 2600;
inline constexpr std::size_t 历史行长度 = 11;

enum class 历史状态 {
    缺失,      // no 3D.dat: the user must update the data first
    读取错误,  // 3D.dat cannot be read: the program ends, the file stays
    长度错误,  // not 2600 bytes: the file is deleted and the program ends
    行错误,    // a line that is not 11 bytes "期号 奖号": the program ends
    有效,
};

struct 开奖历史 {
    历史状态 状态 = 历史状态::缺失;
    std::string 文本;      // the file as read (启动提取数据编辑框)
    std::string 工作列表;  // one line "期号,d1 d2 d3" per draw, in file order
    提示消息 消息;         // what the user is told; empty when valid
};

// Reads 3D.dat and checks it; changes no file. A file that cannot be read is
// not judged by its length: only a file read whole can be of the wrong one.
开奖历史 载入开奖历史(const 数据目录& 目录);

// Checks a history text as 3D.dat holds it and makes the draw work list.
开奖历史 检查开奖历史(std::string 文本);

// The rows of a hit-table cache: every line split at "\" into n cells. A line
// with fewer cells is skipped (the cache is rebuilt by the show buttons).
// The cells as the report lists show them (报表行表), copied out.
std::vector<std::vector<std::string>> 表格重载(std::string_view 缓存文本, std::size_t 列数);

// The welcome banner of the output box.
const std::string& 欢迎横幅();

}  // namespace lanshu

#pragma once
// The base maker: the distinct lines of several pasted lists, grouped by how
// often they occur.

#include <string>
#include <string_view>

namespace lanshu {

// Classes k = 1 .. 10 and more than 10, each under its heading ("  三次    ")
// with its lines in the order of their first occurrence; empty classes get
// no heading. Lines compare as whole texts, spaces and all.
std::string 重复次数统计(std::string_view 行列表);

// "共有" N "行", N the number of items of the line list.
std::string 共有行数(std::string_view 行列表);

}  // namespace lanshu

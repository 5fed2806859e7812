#pragma once
// The custom-base page's rules: converting raw lines into the number forms,
// and taking the well-shaped lines into the custom base.

#include <string>
#include <string_view>

namespace lanshu {

enum class 转换模式 { 无, 添加空格, 删除空格, 分割符号 };

// The converted text of 待分割编辑框, a line list: every line with spaces
// added or removed, or the whole text split at 分割符号 (used whole; line
// ends inside the text stay inside the items). An empty separator gives the
// whole text as one item. No mode gives the empty text.
std::string 转换格式(std::string_view 待分割, 转换模式 模式, std::string_view 分割符号);

// "<--": the lines of 分割后编辑框 that are 5 or 6 bytes long, blanks at both
// ends removed; every other line is dropped.
std::string 取入自定义大底(std::string_view 分割后);

}  // namespace lanshu

#pragma once
// A message for the user as the core words it; the window shows it modally.

#include <string>

namespace lanshu {

enum class 消息图标 { 无, 信息, 警告, 错误, 询问 };

struct 提示消息 {
    std::string 文本;  // GBK
    std::string 标题;  // GBK; empty: no title
    消息图标 图标 = 消息图标::无;
};

}  // namespace lanshu

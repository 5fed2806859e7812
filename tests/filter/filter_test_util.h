#pragma once
// What the filter tests share: GBK literals and gap-analysis records of a draw.

#include <optional>
#include <string>
#include <string_view>

#include "data/gap_records.h"
#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu::test {

inline std::string G(std::string_view utf8) { return 转GBK(utf8); }

// The record of one draw of issue 2006058, as the start-up builds it.
inline std::optional<间距分析记录> 记录之(const std::string& 数字 = "9 8 5") {
    return 解析间距分析记录(拆行(生成间距分析记录("2006058," + 数字 + "\r\n")).at(0));
}

// The record's two heading lines, as stored.
inline std::string 记录标题() {
    return G("                 以下是您本次设置的过滤条件             \r\n"
             "              ********************************               \r\n");
}

}  // namespace lanshu::test

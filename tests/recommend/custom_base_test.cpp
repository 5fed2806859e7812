#include "recommend/custom_base.h"

#include <gtest/gtest.h>

#include <string>

namespace lanshu {
namespace {

TEST(CustomBaseConversion, EveryModeOverItsEdgeCases) {
    struct 例 {
        转换模式 模式;
        std::string 分割符号, 输入, 期望;
    };
    using enum 转换模式;
    const 例 例子[] = {
        {添加空格, "", "015\r\n889\r\n", "0 1 5\r\n8 8 9\r\n"},
        {添加空格, "", "12\r\n7\r\n", "1 2 2\r\n7  7\r\n"},
        {添加空格, "", "015\r\n123", "0 1 5\r\n1 2 3\r\n"},  // no final line end
        {添加空格, "", "", ""},
        {删除空格, "", "0 1 5\r\n0 1 5 6\r\n", "015\r\n0156\r\n"},
        {删除空格, "", " 0  1 5 \r\n", "015\r\n"},
        {分割符号, ",", "015,123,456", "015\r\n123\r\n456\r\n"},
        {分割符号, ",", "015,123,", "015\r\n123\r\n"},
        {分割符号, "--", "0 1 5--1 2 3", "0 1 5\r\n1 2 3\r\n"},
        // Line ends are not special: they stay inside the items.
        {分割符号, ",", "015\r\n123,456", "015\r\n123\r\n456\r\n"},
        {分割符号, ",", "01\r\n5,456", "01\r\n5\r\n456\r\n"},
        // No separator: the whole text is one item, no endless split.
        {分割符号, "", "015,123", "015,123\r\n"},
        {分割符号, ",", "", ""},
        {无, ",", "015\r\n", ""},
    };
    for (const auto& e : 例子)
        EXPECT_EQ(转换格式(e.输入, e.模式, e.分割符号), e.期望)
            << static_cast<int>(e.模式) << " [" << e.输入 << "]";
}

TEST(CustomBaseArrow, TakesFiveAndSixByteLinesTrimmed) {
    struct 例 {
        std::string 分割后, 大底;
    };
    const 例 例子[] = {
        {"0 1 5\r\n", "0 1 5\r\n"},
        {" 0 1 5\r\n0 1 5 \r\n", "0 1 5\r\n0 1 5\r\n"},
        {"015\r\n0 1 5 6\r\n1 2 3\r\n", "1 2 3\r\n"},
        {"  0 1\r\n012345\r\n", "0 1\r\n012345\r\n"},  // any 5- or 6-byte text
        {"      \r\n", "\r\n"},                         // six blanks trim to nothing
        // The headings of the base maker are longer and are dropped.
        {"  \xd2\xbb\xb4\xce    \r\n0 1 5\r\n", "0 1 5\r\n"},
        {"", ""},
    };
    for (const auto& e : 例子) EXPECT_EQ(取入自定义大底(e.分割后), e.大底) << e.分割后;
}

TEST(CustomBaseArrow, BackAndForthDropsOnlyIllShapedLines) {
    // Upper "-->" puts the base back into the converted box; "<--" takes it again.
    const std::string 手写大底 = "0 1 5\r\n015\r\n1 2 3 \r\n";
    EXPECT_EQ(取入自定义大底(手写大底), "0 1 5\r\n1 2 3\r\n");
    EXPECT_EQ(取入自定义大底(取入自定义大底(手写大底)), "0 1 5\r\n1 2 3\r\n");
}

}  // namespace
}  // namespace lanshu

// The report lists' rows as bytes: which lines become rows, the cells cut
// from them, rows of several texts one after the other.

#include <gtest/gtest.h>

#include "data/report_rows.h"

namespace lanshu {
namespace {

std::vector<std::string> 行格(const 报表行表& 表, std::size_t 行) {
    std::vector<std::string> 格;
    for (std::size_t c = 0; c < 表.列数(); ++c) 格.emplace_back(表.格(行, c));
    return 格;
}

TEST(ReportRows, LineFormsAndTheirCells) {
    struct 例 {
        const char* 行;
        std::vector<std::string> 格;  // empty: the line is no row
    };
    const 例 例们[] = {
        {"a\\b\\c\\", {"a", "b", "c"}},
        {"a\\b\\c", {"a", "b", "c"}},             // the last cell needs no "\"
        {"a\\\\c\\", {"a", "", "c"}},              // two in a row: an empty cell
        {"\\\\\\", {"", "", ""}},                  // three empty cells
        {"a\\b\\c\\d\\e", {"a", "b", "c"}},        // more items than columns
        {"a\\b\\", {}},                            // too few: skipped
        {"a\\b\\\\", {"a", "b", ""}},              // the third is empty, not missing
        {"", {}},                                  // an empty line
        {"a\rb\\c\n\\d\\", {"a\rb", "c\n", "d"}},  // a lone CR or LF is no line end
        {"\xc6\xda\\\xba\xc5\\1\\", {"\xc6\xda", "\xba\xc5", "1"}},  // GBK bytes as they are
    };
    for (const 例& e : 例们) {
        报表行表 表(3);
        表.追加(表.切行(std::string(e.行) + "\r\n"));
        if (e.格.empty()) {
            EXPECT_EQ(表.行数(), 0u) << e.行;
            continue;
        }
        ASSERT_EQ(表.行数(), 1u) << e.行;
        EXPECT_EQ(行格(表, 0), e.格) << e.行;
        // The same line as the last of a text without its CR LF.
        报表行表 末行(3);
        末行.追加(末行.切行(e.行));
        ASSERT_EQ(末行.行数(), 1u) << e.行;
        EXPECT_EQ(行格(末行, 0), e.格) << e.行;
    }
}

TEST(ReportRows, TextsFollowOneAnotherAndClearLeavesNone) {
    报表行表 表(2);
    auto 块 = 表.切行("1\\a\\\r\nshort\r\n2\\b\\\r\n");
    EXPECT_EQ(块.行数(), 2u);
    EXPECT_EQ(表.行数(), 0u);  // cut, not yet appended
    表.追加(std::move(块));
    表.追加(表.切行(""));
    表.追加(表.切行("\r\n\r\n"));
    表.追加(表.切行("3\\c\\\r\n4\\d\\\r\n5\\e\\\r\n"));
    ASSERT_EQ(表.行数(), 5u);
    const char* 期望[] = {"1", "2", "3", "4", "5"};
    for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(表.格(r, 0), 期望[r]);
    EXPECT_EQ(表.格(4, 1), "e");

    表.清空();
    EXPECT_EQ(表.行数(), 0u);
    表.追加(表.切行("6\\f\\\r\n"));
    ASSERT_EQ(表.行数(), 1u);
    EXPECT_EQ(行格(表, 0), (std::vector<std::string>{"6", "f"}));
}

TEST(ReportRows, ManyRowsTakeLittleMoreThanTheirBytes) {
    std::string 文本;
    for (int i = 0; i < 10000; ++i)
        追加报表行(文本, std::vector<std::string>{std::to_string(2100000 + i), "128", "0", "1", "0",
                                                 "0", "1", "1", "0", "1", "1", "0", "0", "1"});
    const std::size_t 字节 = 文本.size();
    EXPECT_EQ(字节, 10000u * 38);
    报表行表 表(14);
    表.追加(表.切行(std::move(文本)));
    ASSERT_EQ(表.行数(), 10000u);
    EXPECT_EQ(表.格(9999, 0), "2109999");
    EXPECT_EQ(表.格(9999, 13), "1");
    // The bytes themselves and one offset a row.
    EXPECT_LE(表.字节数(), 字节 + 10000 * sizeof(std::size_t) + 256);
}

}  // namespace
}  // namespace lanshu

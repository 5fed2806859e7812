#include "online/markers.h"

#include <gtest/gtest.h>

#include <string>

#include "data/gbk.h"

namespace lanshu {
namespace {

TEST(Markers, CutsBeforeAndAfterTheFirstMatch) {
    struct 例 {
        std::string 文本, 标记, 后, 前;
    };
    const 例 例子[] = {
        // Case ignored for ASCII letters.
        {"abc[B]12[/b]", "[b]", "12[/b]", "abc"},
        {"12[/b]", "[", "/b]", "12"},
        {"abcXYZdef", "xyz", "def", "abc"},
        // Absent: after drops length(M) bytes from the front, before is empty.
        {"abcXYZdef", "qrs", "XYZdef", ""},
        {"ab", "qrs", "", ""},
        {"abc", "qrs", "", ""},
        // At the very start, at the very end.
        {"<td>985", "<TD>", "985", ""},
        {"985<td>", "<td>", "", "985"},
        {"", "<", "", ""},
        // Only the first match counts.
        {"a<b<c", "<", "b<c", "a"},
        // GBK bytes match exactly; the letters around them fold.
        {转GBK("x开奖公告历史数据Y"), 转GBK("开奖公告历史数据y"), "", "x"},
        {转GBK("中奖公告<TD>1"), 转GBK("中奖公告<td>"), "1", ""},
        // A byte outside A-Z/a-z never folds.
        {"a[b", "{B", "b", ""},
    };
    for (const auto& e : 例子) {
        EXPECT_EQ(取标记后文本(e.文本, e.标记), e.后) << e.文本 << " / " << e.标记;
        EXPECT_EQ(取标记前文本(e.文本, e.标记), e.前) << e.文本 << " / " << e.标记;
    }
}

TEST(Markers, CursorCutsAsTheChainedOperationsDo) {
    // Every cut of the cursor equals the chained operations on a copy, also
    // after a cut has passed a remembered match and past the end.
    const std::string 页面 = "x<td>1<TD>2<td>3 chk <td>4<b chk";
    页面游标 游标(页面);
    std::string W = 页面;
    const char* 步骤[] = {"<td>", "chk", "<td>", "<td>", "zz", "<td>", "chk", "<td>", "b"};
    for (const char* 标记 : 步骤) {
        EXPECT_EQ(游标.标记前("<"), 取标记前文本(W, "<")) << 标记;
        EXPECT_EQ(游标.含有("chk"), W.find("chk") != std::string::npos) << 标记;
        EXPECT_EQ(游标.含有("CHK"), false) << 标记;
        游标.切到标记后(标记);
        W = 取标记后文本(W, 标记);
        EXPECT_EQ(游标.余下(), W) << 标记;
    }
    EXPECT_EQ(游标.余下(), "");
}

}  // namespace
}  // namespace lanshu

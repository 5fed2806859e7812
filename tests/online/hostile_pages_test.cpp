// Pages made to exhaust memory or time: whatever a fetched page holds, a
// walk over it copies a bounded amount and reads it in linear time.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "data/text_list.h"
#include "online/history_update.h"
#include "tests/online/allocation_count.h"
#include "tests/online/draw_site.h"

namespace lanshu {
namespace {

// 片 repeated to at least 长 bytes, then 尾.
std::string 铺满(const std::string& 片, std::size_t 长, const std::string& 尾 = "") {
    std::string 页;
    页.reserve(长 + 片.size() + 尾.size());
    while (页.size() < 长) 页 += 片;
    return 页 + 尾;
}

double 秒数(std::chrono::steady_clock::time_point 起) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
}

// A row walk holds a list of at most 201 rows of short cells: a few
// kilobytes, however long the page and however its rows run on.
TEST(HostilePages, ARowWalkHoldsAFewKilobytesWhateverThePage) {
    constexpr std::size_t 页长 = 4u << 20;
    const auto 行 = test::新到旧(0, 25);
    std::string 无尖括号[2];
    for (int 源 = 1; 源 <= 2; ++源) {
        无尖括号[源 - 1] = test::结果页(源, 行, 1);
        std::erase(无尖括号[源 - 1], '<');
    }
    const struct {
        const char* 名;
        下载源 源;
        std::string 页;
        bool 完好;
    } 例子[] = {
        // Every cell runs on to the one "<" at the end of the page.
        {"source 1, no '<' until the end", 下载源::一号服务器, 铺满(无尖括号[0], 页长, "<"), false},
        {"source 2, no '<' until the end", 下载源::二号服务器, 铺满(无尖括号[1], 页长, "<"), false},
        // Real rows without end: the walk stops one past what a download takes.
        {"source 1, endless rows", 下载源::一号服务器, 铺满(test::结果页(1, 行, 1), 页长), true},
        {"source 2, endless rows", 下载源::二号服务器, 铺满(test::结果页(2, 行, 1), 页长), true},
    };
    for (const auto& e : 例子) {
        std::string 列表;
        const auto 起 = std::chrono::steady_clock::now();
        std::size_t 分配;
        {
            test::分配计数 计数;
            读下载页(e.源, e.页, std::numeric_limits<std::size_t>::max(), 列表);
            分配 = 计数.字节();
        }
        const double 秒 = 秒数(起);
        EXPECT_EQ(项数(列表), 201u) << e.名;
        EXPECT_EQ(是开奖列表(列表), e.完好) << e.名;
        EXPECT_LE(列表.size(), 64u << 10) << e.名;
        EXPECT_LE(分配, 256u << 10) << e.名;  // a sixteenth of the page
        EXPECT_LT(秒, 1.0) << e.名;
    }
}

}  // namespace
}  // namespace lanshu

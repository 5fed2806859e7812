// Pages made to exhaust memory or time: whatever a fetched page holds, each
// cut of it copies a bounded amount, and a walk reads it in linear time.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "data/gbk.h"
#include "data/text_list.h"
#include "online/history_update.h"
#include "online/live_info.h"
#include "online/notices.h"
#include "online/upgrade.h"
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

// The other features cut a fixed number of values from a page. A page whose
// end markers come only at its end makes each value most of the page; the
// feature allocates what it returns and at most one more copy of the page.
TEST(HostilePages, TheOtherCutsCopyAPageAFewTimesAtMost) {
    const std::string 填充(1u << 20, 'x');
    std::string 四标题;
    for (int i = 0; i < 4; ++i) 四标题 += 转GBK("中国福利彩票3D");
    const struct {
        const char* 名;
        std::string 页;
        std::function<std::size_t(std::string_view)> 切;  // the size of what it returns
    } 例子[] = {
        {"test number", 四标题 + "style9\">" + 填充 + "</span>",
         [](std::string_view p) { return 试机号块(p).size(); }},
        {"ball order", 转GBK("开奖摆球顺序开奖摆球顺序") + "center\">" + 填充 + "</td>",
         [](std::string_view p) { return 摆球顺序块(p).size(); }},
        {"video link", 转GBK("中国福利彩票3d开奖实况") + "a href='" + 填充 + "'>",
         [](std::string_view p) { return 开奖视频地址(p).size(); }},
        {"notice", 转GBK("公告公告") + 填充 + "###",
         [](std::string_view p) { return 查看公告文本(p).size(); }},
        {"version", "3." + std::string(1u << 20, '3'),
         [](std::string_view p) {
             (void)有新版本(p);
             return std::size_t{0};
         }},
    };
    for (const auto& e : 例子) {
        std::size_t 分配, 结果;
        {
            test::分配计数 计数;
            结果 = e.切(e.页);
            分配 = 计数.字节();
        }
        EXPECT_LE(分配, 结果 + e.页.size() + (4u << 10)) << e.名;
    }
}

}  // namespace
}  // namespace lanshu

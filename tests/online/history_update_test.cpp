#include "online/history_update.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "data/gbk.h"
#include "data/text_list.h"
#include "tests/online/allocation_count.h"
#include "tests/online/draw_site.h"

namespace lanshu {
namespace {

using test::开奖历史;
using test::新到旧;

// The stored history: draws 100 .. 299, the newest 2005300.
const std::string 已存 = 开奖历史(100);

TEST(DownloadPlan, PathsAndRowLimitsOfBothSources) {
    std::vector<std::string> 一号;
    for (const auto& 页 : 下载计划(下载源::一号服务器)) 一号.push_back(页.路径);
    ASSERT_EQ(一号.size(), 8u);
    EXPECT_EQ(一号[0], "/cp/3D/h_data.asp?sortid=5");
    EXPECT_EQ(一号[7], 转GBK("/cp/3D/H_data.asp?sort=天天彩选3&sortid=5&page=8"));
    const auto& 二号 = 下载计划(下载源::二号服务器);
    ASSERT_EQ(二号.size(), 7u);
    EXPECT_EQ(二号[0].路径, "/zjhmgg3d.asp?Page=1");
    EXPECT_EQ(二号[6].路径, "/zjhmgg3d.asp?Page=7");
    EXPECT_EQ(二号[6].最多行数, 20u);
}

TEST(DownloadPages, RowsOfEachSourceAsThePagesListThem) {
    const auto 行 = 新到旧(100, 210);
    std::string 列表;
    读下载页(下载源::一号服务器, test::结果页(1, 行, 1), 1000, 列表);
    EXPECT_EQ(项数(列表), 25u);
    EXPECT_EQ(拆行(列表)[0], 行[0]);
    EXPECT_EQ(拆行(列表)[24], 行[24]);
    列表.clear();
    读下载页(下载源::二号服务器, test::结果页(2, 行, 7), 20, 列表);
    EXPECT_EQ(项数(列表), 20u);  // page 7 holds 30: only 20 are read
    EXPECT_EQ(拆行(列表)[0], 行[180]);
    EXPECT_EQ(拆行(列表)[19], 行[199]);
    EXPECT_EQ(倒序列表("a\r\nb\r\nc\r\n"), "c\r\nb\r\na\r\n");
    EXPECT_EQ(倒序列表(""), "");
}

struct DownloadSite : ::testing::Test {
    test::开奖站 站;
    网络设置 设置;
    std::vector<int> 进度;
    std::string 下载(下载源 源) {
        进度.clear();
        操作取页 取页(设置);
        return 下载开奖列表(源, 取页, [this](int p) { 进度.push_back(p); });
    }
    void 启动() { 设置.一号服务器主机 = 设置.二号服务器主机 = 站.启动(); }
};

TEST_F(DownloadSite, FullDownloadsComeBackOldestFirstWithTheirProgress) {
    站.一号.行 = 新到旧(102, 200);
    站.二号.行 = 新到旧(92, 210);  // page 7's last ten rows are not read
    启动();
    EXPECT_EQ(下载(下载源::一号服务器), 开奖历史(102));
    EXPECT_EQ(进度, (std::vector<int>{1, 12, 25, 37, 50, 63, 75, 88, 100}));
    EXPECT_EQ(下载(下载源::二号服务器), 开奖历史(102));
    EXPECT_EQ(进度, (std::vector<int>{25, 37, 50, 62, 75, 87}));
}

TEST(DownloadTimeout, AStalledSourceEndsAtItsFirstPage) {
    test::静默服务器 服务器;
    网络设置 设置;
    设置.一号服务器主机 = 服务器.主机();
    设置.超时秒 = 1;
    std::vector<int> 进度;
    const auto 起 = std::chrono::steady_clock::now();
    操作取页 取页(设置);
    const std::string 列表 = 下载开奖列表(下载源::一号服务器, 取页, [&](int p) { 进度.push_back(p); });
    const auto 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
    EXPECT_EQ(列表, "");
    EXPECT_LT(秒, 3.0);  // not eight times the time-out
    EXPECT_EQ(进度, (std::vector<int>{1, 12}));
    EXPECT_EQ(判定下载(下载源::一号服务器, 已存, 列表).结论, 下载结论::换二号服务器);
}

// Pages of any shape give a clear outcome, and a list is only ever written
// when it is exactly the 200 draws the site holds.
TEST_F(DownloadSite, PagesOfAnyShapeNeverGiveAWrongList) {
    const std::string 胡乱(3 << 20, '\x8f');
    std::string 行标重复;
    for (int i = 0; i < 200000; ++i) 行标重复 += 转GBK("详情请看");
    struct 例 {
        const char* 名;
        std::function<void(int, int, std::string&)> 改;
        下载结论 结论;
        const char* 消息;
    };
    const char* 下载错误 = "下载数据错误 请错过晚上7--9点的时间，或者手工更新数据";
    const 例 例子[] = {
        {"every page empty", [](int, int, std::string& p) { p.clear(); },
         下载结论::换二号服务器, "1号服务器无法获取新的3D数据！\r\n现在进入2号服务器更新数据。"},
        {"page 3 cut in a row", [](int, int k, std::string& p) { if (k == 3) p.resize(p.size() / 2); },
         下载结论::结束, 下载错误},
        {"header marker missing",
         [](int, int, std::string& p) { test::替换(p, 转GBK("开奖公告历史数据"), "history"); },
         下载结论::询问更新, "发现了新的 3D 数据,是否更新 ？"},
        {"row marker missing",
         [](int, int, std::string& p) { test::替换(p, 转GBK("详情请看"), "more"); },
         下载结论::换二号服务器, "1号服务器无法获取新的3D数据！\r\n现在进入2号服务器更新数据。"},
        {"cell marker missing", [](int, int, std::string& p) { test::替换(p, "bordercolor", "bgcolor"); },
         下载结论::结束, 下载错误},
        {"letters in a number", [](int, int k, std::string& p) { if (k == 2) test::替换(p, "\">", "\">x"); },
         下载结论::结束, 下载错误},
        {"huge noise before the rows", [&](int, int k, std::string& p) { if (k == 1) p = 胡乱 + p; },
         下载结论::询问更新, "发现了新的 3D 数据,是否更新 ？"},
        {"huge run of row markers", [&](int, int k, std::string& p) { if (k == 8) p += 行标重复; },
         下载结论::结束, 下载错误},
        {"zero bytes and binary", [](int, int k, std::string& p) { if (k == 5) p = std::string("\0\xff<>\0", 5); },
         下载结论::结束, 下载错误},
        // Every cell runs on to the page's last byte: a 1 MiB page of them.
        {"no '<' until the end",
         [](int, int, std::string& p) {
             std::erase(p, '<');
             const std::string 片 = p;
             while (p.size() < (1u << 20)) p += 片;
             p += "<";
         },
         下载结论::结束, 下载错误},
    };
    站.一号.行 = 新到旧(102, 200);
    const 例* 当前 = nullptr;
    std::atomic<std::size_t> 页字节 = 0;
    站.改页 = [&](int 源, int k, std::string& p) {
        当前->改(源, k, p);
        页字节 += p.size();
    };
    启动();
    for (const auto& e : 例子) {
        当前 = &e;
        页字节 = 0;
        const auto 起 = std::chrono::steady_clock::now();
        std::string 列表;
        std::size_t 分配;
        {
            test::分配计数 计数;
            列表 = 下载(下载源::一号服务器);
            分配 = 计数.字节();
        }
        const auto 判定 = 判定下载(下载源::一号服务器, 已存, 列表);
        const auto 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
        // The list stays small and the pages are read, not copied: a download
        // allocates what a body grown by doubling takes (under four times its
        // size) and a little more.
        EXPECT_LE(列表.size(), 64u << 10) << e.名;
        EXPECT_LE(分配, 4 * 页字节 + (1u << 20)) << e.名;
        EXPECT_EQ(判定.结论, e.结论) << e.名;
        EXPECT_EQ(判定.消息.文本, 转GBK(e.消息)) << e.名;
        if (判定.结论 == 下载结论::询问更新) {
            EXPECT_EQ(列表, 开奖历史(102)) << e.名;
        }
        EXPECT_LT(秒, 2.0) << e.名;
    }
}

TEST(IssueRuns, EachIssueIsTheDrawAfterTheOneBefore) {
    const struct {
        long long 前, 后;
        bool 相接;
    } 表[] = {
        {2005358, 2005359, true},
        {2005358, 2006001, true},   // the year changes
        {2005358, 2005360, false},  // a draw missing
        {2005358, 2005358, false},  // repeated
        {2006001, 2005358, false},  // backwards
        {2005358, 2006002, false},  // the new year's first draw missing
        {2005358, 2007001, false},  // a year skipped
        // Real years stop far below 999, but the rule is what counts: 001 of
        // the next year follows any number, and no number follows 999 in its year.
        {2005999, 2006001, true},
        {2005999, 2006000, false},
        {2005001, 2006001, true},
    };
    for (const auto& 例 : 表) EXPECT_EQ(是下一期(例.前, 例.后), 例.相接) << 例.前 << " -> " << 例.后;
    EXPECT_TRUE(期号相连(开奖历史(300)));  // 2005301 .. 2005358, 2006001 .. 2006142
    EXPECT_TRUE(期号相连("2005358 123\r\n"));
    EXPECT_FALSE(期号相连("2005358 123\r\n2005360 456\r\n"));
}

// A list of 200 well-formed rows is taken only when its issues run one by one;
// nothing else is written, so a false list cannot block a later update.
TEST_F(DownloadSite, OnlyARunOfDrawsIsTaken) {
    const char* 下载错误 = "下载数据错误 请错过晚上7--9点的时间，或者手工更新数据";
    struct 例 {
        std::string 名;
        std::vector<std::string> 行;
        std::string 存;
        下载结论 结论;
        const char* 消息;
        int 缺页 = 0;  // this page of each source is served empty
    };
    std::vector<例> 例子;
    for (auto& 假 : test::假列表们(102)) {
        例子.push_back({假.名, 假.行, 已存, 下载结论::结束, 下载错误});
        例子.push_back({std::string(假.名) + ", first use", 假.行, "", 下载结论::结束, 下载错误});
    }
    // Not newer comes first: a false list whose newest is not new changes nothing either.
    例子.push_back({"page 1 for every page, nothing new", test::假列表们(100)[1].行, 已存,
                    下载结论::结束, "没有发现新的 3D 数据 ！"});
    // A genuine list that lost a page has a gap too, and is told as before.
    例子.push_back({"a page lost, nothing new", 新到旧(100, 200), 已存, 下载结论::结束,
                    "没有发现新的 3D 数据 ！", 3});
    例子.push_back({"a page lost, new", 新到旧(102, 200), 已存, 下载结论::结束, 下载错误, 3});
    例子.push_back({"across a year", 新到旧(300, 200), 已存, 下载结论::询问更新,
                    "发现了新的 3D 数据,是否更新 ？"});
    // A stored history that does not run cannot refuse a genuine list by its
    // newest issue: a mistyped entry must not block the next update.
    std::string 错存 = 已存;
    错存.replace(错存.size() - 13, 7, "9999216");
    例子.push_back({"the stored newest made up", 新到旧(100, 200), 错存, 下载结论::询问更新,
                    "发现了新的 3D 数据,是否更新 ？"});
    例子.push_back({"the stored newest made up, a page lost", 新到旧(100, 200), 错存, 下载结论::结束,
                    下载错误, 3});
    const 例* 当前 = nullptr;
    站.改页 = [&](int, int k, std::string& p) {
        if (k == 当前->缺页) p.clear();
    };
    启动();
    for (const auto& e : 例子) {
        当前 = &e;
        站.一号.行 = 站.二号.行 = e.行;
        for (下载源 源 : {下载源::一号服务器, 下载源::二号服务器}) {
            const std::string 列表 = 下载(源);
            const auto 判定 = 判定下载(源, e.存, 列表);
            EXPECT_EQ(判定.结论, e.结论) << e.名 << " / source " << static_cast<int>(源);
            EXPECT_EQ(判定.消息.文本, 转GBK(e.消息)) << e.名 << " / source " << static_cast<int>(源);
        }
    }
}

TEST(ManualEntry, TheEntryBecomesTheNewestRecord) {
    const char* 格式错 = "输入的数据格式不对，正规格式如：2006058 128 \r\n请重新输入！";
    struct 例 {
        std::string 输入, 存;
        bool 写入, 清空;
        const char* 消息;
    };
    const 例 例子[] = {
        {"", 已存, false, true, "数据框没有任何内容"},
        {"2006060 98", 已存, false, true, 格式错},
        {"2006060  985", 已存, false, true, 格式错},
        {"abcdefghijk", 已存, false, true, 格式错},
        {"200606a 985", 已存, false, true, 格式错},
        {"2006060-985", 已存, false, true, 格式错},
        {"2006060 985", "", false, false, "系统内没有3D数据，无法手工更新。\r\n请先在线更新数据。"},
        {"2006060 985", 已存, true, false, ""},
    };
    for (const auto& e : 例子) {
        const auto r = 手工更新数据(e.输入, e.存);
        EXPECT_EQ(r.写入, e.写入) << e.输入;
        EXPECT_EQ(r.清空输入框, e.清空) << e.输入;
        EXPECT_EQ(r.消息.文本, 转GBK(e.消息)) << e.输入;
        if (!r.写入) {
            EXPECT_EQ(r.消息.标题, 转GBK("福彩3d岚枢星仪")) << e.输入;
        }
    }
    const auto r = 手工更新数据("2006060 985", 已存);
    EXPECT_EQ(r.新历史, 已存.substr(13) + "2006060 985\r\n");
    EXPECT_EQ(r.新历史.size(), 2600u);
    EXPECT_EQ(更新完毕消息().文本, 转GBK("数据更新完毕，请重新启动｛岚枢星仪）！"));
    EXPECT_EQ(更新完毕消息().标题, 转GBK("在线更新数据"));
}

}  // namespace
}  // namespace lanshu

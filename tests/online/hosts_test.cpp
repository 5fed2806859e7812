/*
 * Checks the message that tells the user which host keys to fill in, and the test of whether a
 * usable host is set. Both take a list of host items, and each item maps to one key of the
 * settings file and one field of the settings.
 */
#include "online/hosts.h"

#include <gtest/gtest.h>

#include "data/gbk.h"

namespace lanshu {
namespace {

TEST(Hosts, AnActionThatNeedsAHostNamesTheKeyToFillIn) {
    const 提示消息 maker = 未设主机消息({主机项::软件网站});
    EXPECT_EQ(maker.文本, 转GBK("没有设置服务器：请在 岚枢星仪/settings.ini 的 [hosts] 中填写 maker"
                               "（主机名，可带 :端口；加密连接写 https://主机名）。"));
    EXPECT_EQ(maker.标题, 转GBK("福彩3d岚枢星仪"));
    EXPECT_EQ(maker.图标, 消息图标::警告);
    EXPECT_EQ(未设主机消息({主机项::一号服务器, 主机项::二号服务器}).文本,
              转GBK("没有设置服务器：请在 岚枢星仪/settings.ini 的 [hosts] 中填写 source1 或 source2"
                    "（主机名，可带 :端口；加密连接写 https://主机名）。"));
    std::string 键;
    for (const 主机项 项 : 全部主机项) 键 += std::string(设置键(项)) + " ";
    EXPECT_EQ(键, "source1 source2 test_numbers video maker ");
}

TEST(Hosts, AValueOfNoHostsFormIsNotSet) {
    网络设置 设置;
    EXPECT_FALSE(已设主机(设置, {主机项::一号服务器, 主机项::二号服务器}));
    设置.一号服务器主机 = "https://example.org/";  // a path: no host
    EXPECT_FALSE(已设主机(设置, {主机项::一号服务器, 主机项::二号服务器}));
    设置.二号服务器主机 = "example.org";
    // One usable host in the list is enough: source 1 still holds the refused value here.
    EXPECT_TRUE(已设主机(设置, {主机项::一号服务器, 主机项::二号服务器}));
    EXPECT_FALSE(已设主机(设置, {主机项::一号服务器}));
    // The call yields a reference into the settings, so assigning to it sets the field itself.
    for (const 主机项 项 : 全部主机项) 主机设置(设置, 项) = "https://h.example";
    EXPECT_EQ(设置.软件网站主机, "https://h.example");
    EXPECT_TRUE(已设主机(设置, {主机项::试机号}));
}

}  // namespace
}  // namespace lanshu

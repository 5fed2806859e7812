#include "online/live_info.h"

#include <algorithm>
#include <initializer_list>

#include "data/gbk.h"
#include "online/markers.h"

namespace lanshu {

namespace {

LANSHU_GBK(首页标题, "中国福利彩票3D")
LANSHU_GBK(试机号标记, "试机号")
LANSHU_GBK(试机号冒号, "试机号:")
LANSHU_GBK(开奖摆球顺序, "开奖摆球顺序")
LANSHU_GBK(试机摆球顺序冒号, "试机摆球顺序:\r\n")
LANSHU_GBK(开奖摆球顺序冒号, "开奖摆球顺序:\r\n")
LANSHU_GBK(百, "百:")
LANSHU_GBK(十, "十:")
LANSHU_GBK(个, "个:")
LANSHU_GBK(视频标题, "中国福利彩票3d开奖实况")

const std::string 分隔线(68, '-');

std::string 去横线(std::string_view 期号) {
    // '-' is never the second byte of a GBK character.
    std::string 文本(期号);
    std::erase(文本, '-');
    return 文本;
}

// The value before the end marker, after cutting past the start marker: a
// view into the page.
std::string_view 取值(页面游标& W, std::string_view 起, std::string_view 止) {
    W.切到标记后(起);
    return W.标记前(止);
}

// The pieces one after another in one allocation: a value cut from a page
// may be most of the page, and a chain of + would copy it once per piece.
std::string 连接(std::initializer_list<std::string_view> 段) {
    std::size_t 长 = 0;
    for (const std::string_view 片 : 段) 长 += 片.size();
    std::string 文本;
    文本.reserve(长);
    for (const std::string_view 片 : 段) 文本 += 片;
    return 文本;
}

}  // namespace

std::string 试机号块(std::string_view 首页) {
    页面游标 W(首页);
    for (int i = 0; i < 4; ++i) W.切到标记后(首页标题());
    const std::string 期号 = 去横线(取值(W, "style9\">", "</span>"));
    W.切到标记后(试机号标记());
    const std::string_view 甲 = 取值(W, "style11\">", "</span>");
    const std::string_view 乙 = 取值(W, "style11\">", "</span>");
    return 连接({"\r\n \r\n", 期号, 试机号冒号(), 甲, "   ", 乙, "\r\n", 分隔线});
}

std::string 摆球顺序块(std::string_view 摆球页) {
    页面游标 V(摆球页);
    V.切到标记后(开奖摆球顺序());
    V.切到标记后(开奖摆球顺序());
    const std::string 期号 = 去横线(取值(V, "center\">", "</td>"));
    // The test run's 百, 十, 个, then the draw's.
    std::string_view 格[6];
    for (auto& 值 : 格) 值 = 取值(V, "center\">", "</td>");
    return 连接({期号, 试机摆球顺序冒号(), 百(), 格[0], "\r\n", 十(), 格[1], "\r\n", 个(), 格[2], "\r\n",
                 "\r\n", 分隔线,
                 期号, 开奖摆球顺序冒号(), 百(), 格[3], "\r\n", 十(), 格[4], "\r\n", 个(), 格[5], "\r\n",
                 "\r\n", 分隔线});
}

std::string 开奖视频地址(std::string_view 视频页) {
    页面游标 W(视频页);
    W.切到标记后(视频标题());
    return std::string(取值(W, "a href='", "'>"));
}

bool 可打开网址(std::string_view 地址) {
    std::size_t 主机起;
    if (以标记开头(地址, "http://"))
        主机起 = 7;
    else if (以标记开头(地址, "https://"))
        主机起 = 8;
    else
        return false;
    if (地址.size() <= 主机起 || 地址[主机起] == '/') return false;
    return std::none_of(地址.begin(), 地址.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b <= 0x20 || b == 0x7F;
    });
}

}  // namespace lanshu

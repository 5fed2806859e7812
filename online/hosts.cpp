/*
 * Ties each host item to its key in the settings file and to its field in the settings. Both
 * switches must pair an item the same way, or a key would fill another host's field. The warning
 * about unset hosts prints keys from the same mapping.
 */
#include "online/hosts.h"

#include "data/gbk.h"

namespace lanshu {
namespace {

LANSHU_GBK(程序标题, "福彩3d岚枢星仪")
LANSHU_GBK(未设开头, "没有设置服务器：请在 岚枢星仪/settings.ini 的 [hosts] 中填写 ")
LANSHU_GBK(或, " 或 ")
LANSHU_GBK(写法, "（主机名，可带 :端口；加密连接写 https://主机名）。")

}  // namespace

std::string_view 设置键(主机项 项) {
    switch (项) {
    case 主机项::一号服务器: return "source1";
    case 主机项::二号服务器: return "source2";
    case 主机项::试机号: return "test_numbers";
    case 主机项::开奖视频: return "video";
    case 主机项::软件网站: break;
    }
    return "maker";
}

std::string& 主机设置(网络设置& 设置, 主机项 项) {
    switch (项) {
    case 主机项::一号服务器: return 设置.一号服务器主机;
    case 主机项::二号服务器: return 设置.二号服务器主机;
    case 主机项::试机号: return 设置.试机号主机;
    case 主机项::开奖视频: return 设置.开奖视频主机;
    case 主机项::软件网站: break;
    }
    return 设置.软件网站主机;
}

const std::string& 主机设置(const 网络设置& 设置, 主机项 项) {
    // The called overload only picks a field and writes nothing, so the cast changes no setting.
    return 主机设置(const_cast<网络设置&>(设置), 项);
}

bool 已设主机(const 网络设置& 设置, std::initializer_list<主机项> 项) {
    for (const 主机项 一项 : 项)
        if (!主机根址(主机设置(设置, 一项)).empty()) return true;
    return false;
}

提示消息 未设主机消息(std::initializer_list<主机项> 项) {
    std::string 文本 = 未设开头();
    bool 首 = true;
    for (const 主机项 一项 : 项) {
        if (!首) 文本 += 或();
        文本 += 设置键(一项);
        首 = false;
    }
    文本 += 写法();
    return {文本, 程序标题(), 消息图标::警告};
}

}  // namespace lanshu

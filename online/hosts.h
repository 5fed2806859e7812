#pragma once
// The five host settings by name: their keys in settings.ini, and what the
// user is told when an action needs a host that is not set.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/message.h"
#include "online/fetch.h"

namespace lanshu {

enum class 主机项 { 一号服务器, 二号服务器, 试机号, 开奖视频, 软件网站 };

inline constexpr std::array 全部主机项 = {主机项::一号服务器, 主机项::二号服务器, 主机项::试机号,
                                          主机项::开奖视频, 主机项::软件网站};

// The key under [hosts]: source1, source2, test_numbers, video, maker.
std::string_view 设置键(主机项 项);

const std::string& 主机设置(const 网络设置& 设置, 主机项 项);
std::string& 主机设置(网络设置& 设置, 主机项 项);

// Whether one of 项 holds a host (主机根址 not empty); a value of another
// form is no host.
bool 已设主机(const 网络设置& 设置, std::initializer_list<主机项> 项);

// "没有设置服务器：请在 岚枢星仪/settings.ini 的 [hosts] 中填写 maker（...）。",
// naming every key of 项 ("source1 或 source2"), with the forms a host takes.
提示消息 未设主机消息(std::initializer_list<主机项> 项);

}  // namespace lanshu

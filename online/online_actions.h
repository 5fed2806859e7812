#pragma once
// The online features of the toolbar and the menu: test numbers, the live
// draw video, the announcement and tutorial windows, the upgrade and the
// maker's site.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "online/hosts.h"

namespace lanshu {

class Shell;
class 平台服务;

// Opens a GBK address in the browser, but only an absolute http or https
// address: text cut from a page (empty, relative, file:, a program) is not.
// When the desktop cannot open it the user is told.
void 打开网页(平台服务& 平台, std::string_view 地址);

// The start of a user action that needs one of 项's hosts: the settings, read
// now, with the action's fetches. None when no such host is set, after the
// user is told which key of settings.ini to fill in; the action then does
// nothing else.
std::optional<操作取页> 在线操作(Shell& 壳, std::initializer_list<主机项> 项);

// A page of one host opened in the browser, as an action of its own: the
// user is told when the host is not set (打开网页 tells the rest).
void 打开主机网页(Shell& 壳, 主机项 项, std::string_view 路径);

class OnlineActions {
public:
    explicit OnlineActions(Shell& 壳);

    void _透明标签5_鼠标左键被按下();  // 试机号
    void _透明标签6_鼠标左键被按下();  // 开奖收看
    void _透明标签7_鼠标左键被按下();  // 查看公告
    void _透明标签8_鼠标左键被按下();  // 视频教程
    void _透明标签9_鼠标左键被按下();  // 软件更新
    void _网站菜单_被选择();           // 进入澄湾码艺坊网站

private:
    Shell& 壳_;
};

}  // namespace lanshu

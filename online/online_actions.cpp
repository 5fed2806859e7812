#include "online/online_actions.h"

#include "app/shell.h"

namespace lanshu {

OnlineActions::OnlineActions(Shell& 壳) : 壳_(壳) {}

void OnlineActions::_透明标签5_鼠标左键被按下() {}
void OnlineActions::_透明标签6_鼠标左键被按下() {}
void OnlineActions::_透明标签7_鼠标左键被按下() {}
void OnlineActions::_透明标签8_鼠标左键被按下() {}
void OnlineActions::_透明标签9_鼠标左键被按下() {}
void OnlineActions::_网站菜单_被选择() {}

}  // namespace lanshu

#pragma once
// The three buttons of the result page: Next (下一步超级按钮, which saves
// first once step 3 has run), Back (返回继续模式过滤) and the reset
// (超级按钮6 "初始化重新开始"). The filter has no state of its own beyond the
// two step flags, the two captions and whether there are candidates; each
// click returns the next state and the units to show, hide and move.

#include "filter/filter_state.h"

namespace lanshu {

过滤结果 点击下一步(const 过滤状态& 状态);
过滤结果 点击返回(const 过滤状态& 状态);
过滤结果 重新开始(const 过滤状态& 状态);

}  // namespace lanshu

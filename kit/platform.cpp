#include "kit/platform.h"

#include "kit/ui_text.h"

namespace lanshu {

消息回答 平台服务::显示(const 提示消息& 消息, 消息按钮 按钮) {
    return 显示消息(显示文本(消息.文本), 显示文本(消息.标题), 消息.图标, 按钮);
}

}  // namespace lanshu

/*
 * Builds on the virtual services: converts core messages for display and turns a failed opening
 * into a warning.
 */
#include "kit/platform.h"

#include "kit/ui_text.h"

namespace lanshu {

消息回答 平台服务::显示(const 提示消息& 消息, 消息按钮 按钮) {
    return 显示消息(显示文本(消息.文本), 显示文本(消息.标题), 消息.图标, 按钮);
}

void 平台服务::打开网页或告知(const QString& 地址) {
    if (!打开网址(地址)) 显示消息(无法打开网页文本(地址), {}, 消息图标::警告, 消息按钮::确定);
}

void 平台服务::打开本地网页或告知(const QString& 路径) {
    if (!打开文档(路径)) 显示消息(无法打开网页文本(路径), {}, 消息图标::警告, 消息按钮::确定);
}

}  // namespace lanshu

/*
 * Holds rows back until the list is first shown, then adds them in order.
 */
#include "stats/hit_list.h"

#include "kit/report_list.h"

namespace lanshu {

void 命中列表::追加缓存行(std::string 缓存文本) {
    if (已显示_)
        表_->内容().追加(std::move(缓存文本));
    else
        待填_.push_back(std::move(缓存文本));
}

void 命中列表::已显示() {
    if (已显示_) return;
    已显示_ = true;
    for (auto& 文本 : 待填_) 表_->内容().追加(std::move(文本));
    待填_ = {};
}

void 命中列表::重建(std::string 缓存文本) {
    // Otherwise the first showing would append the stale rows after these.
    待填_.clear();
    表_->内容().清空();
    表_->hide();
    表_->内容().追加(std::move(缓存文本));
}

}  // namespace lanshu

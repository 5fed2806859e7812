#include "stats/hit_list.h"

#include <QTreeWidget>

#include "data/history.h"
#include "kit/report_list.h"

namespace lanshu {

void 命中列表::追加缓存行(std::string_view 缓存文本) {
    if (已显示_)
        追加报表行(表_, 表格重载(缓存文本, 列数_));
    else
        待填_.emplace_back(缓存文本);
}

void 命中列表::已显示() {
    if (已显示_) return;
    已显示_ = true;
    for (const auto& 文本 : 待填_) 追加报表行(表_, 表格重载(文本, 列数_));
    待填_ = {};
}

void 命中列表::重建(const 表格行集& 行集) {
    待填_.clear();
    表_->clear();
    表_->hide();
    追加报表行(表_, 行集);
}

}  // namespace lanshu

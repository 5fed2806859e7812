#pragma once
// A hit table's report list. The start-up hands it the cached rows before
// anyone can see the list; they are kept and put in at its first showing, so
// filling 400 rows does not delay the first frame.

#include <string>
#include <string_view>
#include <vector>

#include "stats/hit_tables.h"

class QTreeWidget;

namespace lanshu {

class 命中列表 {
public:
    命中列表(QTreeWidget* 表, std::size_t 列数) : 表_(表), 列数_(列数) {}

    // Appends the rows of a text in the cache format; lines that do not fit
    // are skipped. Before the first showing the text is kept, in order.
    void 追加缓存行(std::string_view 缓存文本);
    // The page is shown: the kept texts go in, once.
    void 已显示();
    // Every row replaced by these (none kept from the start-up or an earlier
    // build); the list is hidden while it fills and left hidden.
    void 重建(const 表格行集& 行集);

private:
    QTreeWidget* 表_;
    std::size_t 列数_;
    bool 已显示_ = false;
    std::vector<std::string> 待填_;
};

}  // namespace lanshu

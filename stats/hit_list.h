#pragma once
// A hit table's report list. The start-up hands it the cached rows before
// anyone can see the list; they are kept and put in at its first showing, so
// the start-up does not cut lines that nobody may look at.

#include <string>
#include <vector>

namespace lanshu {

class ReportList;

class 命中列表 {
public:
    explicit 命中列表(ReportList* 表) : 表_(表) {}

    // Appends the rows of a text in the cache format; lines that do not fit
    // are skipped. Before the first showing the text is kept, in order.
    void 追加缓存行(std::string 缓存文本);
    // The page is shown: the kept texts go in, once.
    void 已显示();
    // Every row replaced by those of a cache text (none kept from the
    // start-up or an earlier build); the list is hidden while it fills and
    // left hidden.
    void 重建(std::string 缓存文本);

private:
    ReportList* 表_;
    bool 已显示_ = false;
    std::vector<std::string> 待填_;
};

}  // namespace lanshu

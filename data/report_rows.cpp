#include "data/report_rows.h"

#include <algorithm>

#include "data/text_list.h"

namespace lanshu {

namespace {

// The number of items a line splits into at "\" (a trailing "\" gives no
// empty last item).
std::size_t 格数(std::string_view 行) {
    if (行.empty()) return 0;
    return static_cast<std::size_t>(std::count(行.begin(), 行.end(), '\\')) + (行.back() != '\\');
}

}  // namespace

报表行表::块 报表行表::切行(std::string 文本) const {
    块 新块;
    新块.文本_ = std::move(文本);
    const std::string_view 全文 = 新块.文本_;
    逐项(全文, 换行, [&](std::string_view 行) {
        if (格数(行) >= 列数_) 新块.行首_.push_back(static_cast<std::size_t>(行.data() - 全文.data()));
    });
    // A text built by appending has room to spare; a file read whole has none.
    新块.文本_.shrink_to_fit();
    新块.行首_.shrink_to_fit();
    return 新块;
}

void 报表行表::追加(块 新块) {
    if (新块.行首_.empty()) return;
    新块.首行_ = 行数_;
    行数_ += 新块.行数();
    块_.push_back(std::move(新块));
}

std::string_view 报表行表::格(std::size_t 行, std::size_t 列) const {
    const auto 后 = std::upper_bound(块_.begin(), 块_.end(), 行,
                                     [](std::size_t r, const 块& b) { return r < b.首行_; });
    const 块& b = *(后 - 1);
    std::string_view 余 = std::string_view(b.文本_).substr(b.行首_[行 - b.首行_]);
    余 = 余.substr(0, 余.find(换行));
    for (; 列 > 0; --列) 余.remove_prefix(余.find('\\') + 1);
    return 余.substr(0, 余.find('\\'));
}

void 报表行表::清空() {
    块_ = {};
    行数_ = 0;
}

std::size_t 报表行表::字节数() const {
    std::size_t 字节 = 块_.capacity() * sizeof(块);
    for (const 块& b : 块_) 字节 += b.文本_.capacity() + b.行首_.capacity() * sizeof(std::size_t);
    return 字节;
}

}  // namespace lanshu

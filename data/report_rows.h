#pragma once
// The rows of a report list kept as the bytes they came in: texts of lines
// in the hit-table cache form (cells split at "\", CR LF after every line).
// A cell is cut only when it is asked for, so a list of many rows takes
// little more memory than its bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lanshu {

class 报表行表 {
public:
    // The rows of one text, cut but not yet appended.
    class 块 {
    public:
        std::size_t 行数() const { return 行首_.size(); }

    private:
        friend class 报表行表;
        std::string 文本_;
        std::vector<std::size_t> 行首_;  // where each kept line starts in 文本_
        std::size_t 首行_ = 0;           // its first row in the table
    };

    explicit 报表行表(std::size_t 列数) : 列数_(列数) {}

    std::size_t 列数() const { return 列数_; }
    std::size_t 行数() const { return 行数_; }

    // The lines of 文本 that split into at least 列数() cells, in order; a
    // line with fewer is skipped. Items past 列数() are kept but not shown.
    块 切行(std::string 文本) const;
    // Appends the rows of a block after the rows already there.
    void 追加(块 新块);
    // Cell 列 (below 列数()) of row 行 (below 行数()), as GBK bytes.
    std::string_view 格(std::size_t 行, std::size_t 列) const;
    void 清空();
    // The memory the rows hold: their texts and where each row starts.
    std::size_t 字节数() const;

private:
    std::size_t 列数_;
    std::size_t 行数_ = 0;
    std::vector<块> 块_;
};

// Appends one row in the form 切行 reads: every cell followed by "\", then
// CR LF. The cells carry no "\" (digits and issue numbers).
template <class 格集>
void 追加报表行(std::string& 文本, const 格集& 格) {
    std::size_t 长 = 2;
    for (const auto& c : 格) 长 += std::string_view(c).size() + 1;
    const std::size_t 起 = 文本.size();
    文本.resize(起 + 长);
    char* 写 = 文本.data() + 起;
    for (const auto& c : 格) {
        for (char b : std::string_view(c)) *写++ = b;  // a few bytes: no call for each
        *写++ = '\\';
    }
    写[0] = '\r';
    写[1] = '\n';
}

}  // namespace lanshu

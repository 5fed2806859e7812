#pragma once
// Values are cut out of a fetched page by the marker texts around them: cut
// after a marker, take what stands before the next one, and so on. Searches
// ignore the case of ASCII letters only; every other byte matches exactly.

#include <string>
#include <string_view>
#include <vector>

namespace lanshu {

// The part of the text after the first occurrence of the marker. When the
// marker is absent: the text without its first length(marker) bytes (the
// empty text when the marker is at least as long).
std::string 取标记后文本(std::string_view 文本, std::string_view 标记);

// The part of the text before the first occurrence of the marker; the empty
// text when the marker is absent.
std::string 取标记前文本(std::string_view 文本, std::string_view 标记);

// Whether the text begins with the marker, ASCII case ignored as the marker
// search ignores it ("HTTPS://" begins with "https://").
bool 以标记开头(std::string_view 文本, std::string_view 标记);

// A working text that is only ever cut from the front, as the row loops cut a
// page (W := 取标记后文本(W, M)). Every cut leaves a suffix of the page, so a
// marker's next match stays valid until a cut passes it: each marker is
// searched through the page once however many rows the page holds, and a
// page of any shape is read in linear time.
class 页面游标 {
public:
    explicit 页面游标(std::string_view 页面) : 页面_(页面) {}

    // W itself.
    std::string_view 余下() const { return 页面_.substr(起_); }
    // W := 取标记后文本(W, 标记).
    void 切到标记后(std::string_view 标记);
    // 取标记前文本(W, 标记).
    std::string_view 标记前(std::string_view 标记);
    // Whether the marker occurs in W, case counting (the row loops' test).
    bool 含有(std::string_view 标记);

private:
    struct 记忆 {
        std::string 标记;
        bool 区分大小写;
        std::size_t 位置;  // offset in the page of the next match, npos when none
    };
    std::size_t 下一处(std::string_view 标记, bool 区分大小写);

    std::string_view 页面_;
    std::size_t 起_ = 0;
    std::vector<记忆> 记忆_;
};

}  // namespace lanshu

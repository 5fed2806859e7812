/*
 * Finds marker texts in a page and cuts around them. The free functions search afresh on each call
 * and return copies; the cursor keeps one page and a start offset that only grows, and its
 * searches go through a shared lookup that remembers where each marker was last found. Views
 * handed out by the cursor point into the page, so the page's buffer must outlive them.
 */
#include "online/markers.h"

#include <algorithm>
#include <cstring>

namespace lanshu {
namespace {

unsigned char 小写(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Offset (0-based) of the first match ignoring ASCII case, npos when absent.
std::size_t 查找标记(std::string_view 文本, std::string_view 标记) {
    constexpr auto 无 = std::string_view::npos;
    const std::size_t m = 标记.size();
    if (m > 文本.size()) return 无;
    if (m == 0) return 0;
    // The size check above keeps this from wrapping below zero: 10 bytes and a 3-byte marker give
    // 7.
    const std::size_t 末 = 文本.size() - m;  // the last position a match can start at
    const unsigned char 首 = 小写(static_cast<unsigned char>(标记[0]));
    const bool 首是字母 = 首 >= 'a' && 首 <= 'z';
    const auto 相等 = [](char a, char b) {
        return 小写(static_cast<unsigned char>(a)) == 小写(static_cast<unsigned char>(b));
    };
    for (std::size_t i = 0; i <= 末; ++i) {
        // The next place the first byte matches; memchr when it has no other case.
        if (首是字母) {
            while (i <= 末 && 小写(static_cast<unsigned char>(文本[i])) != 首) ++i;
            if (i > 末) return 无;
        } else {
            const void* 处 = std::memchr(文本.data() + i, 标记[0], 末 - i + 1);
            if (!处) return 无;
            i = static_cast<std::size_t>(static_cast<const char*>(处) - 文本.data());
        }
        if (std::equal(标记.begin() + 1, 标记.end(), 文本.begin() + static_cast<std::ptrdiff_t>(i + 1), 相等))
            return i;
    }
    return 无;
}

std::string_view 标记后(std::string_view 文本, std::string_view 标记) {
    const std::size_t p = 查找标记(文本, 标记);
    // Absent: the count "length(T) - length(M)" of the last bytes still applies.
    const std::size_t 起 = p == std::string_view::npos ? 标记.size() : p + 标记.size();
    return 起 >= 文本.size() ? std::string_view() : 文本.substr(起);
}

std::string_view 标记前(std::string_view 文本, std::string_view 标记) {
    const std::size_t p = 查找标记(文本, 标记);
    return p == std::string_view::npos ? std::string_view() : 文本.substr(0, p);
}

}  // namespace

// Positions are offsets in the page, not in W, so they survive cuts. With 起_ at 40 and a hit 5
// bytes into W, 45 is stored and answers until a cut goes past it; a stored miss is final, since W
// only shrinks. The case flag is part of the entry, as the two searches can differ on one marker.
std::size_t 页面游标::下一处(std::string_view 标记, bool 区分大小写) {
    constexpr auto 无 = std::string_view::npos;
    if (标记.empty()) return 起_;
    auto 项 = std::find_if(记忆_.begin(), 记忆_.end(), [&](const 记忆& m) {
        return m.区分大小写 == 区分大小写 && m.标记 == 标记;
    });
    if (项 == 记忆_.end()) 项 = 记忆_.insert(记忆_.end(), {std::string(标记), 区分大小写, 0});
    else if (项->位置 == 无 || 项->位置 >= 起_) return 项->位置;
    const std::string_view W = 余下();
    const std::size_t p = 区分大小写 ? W.find(标记) : 查找标记(W, 标记);
    项->位置 = p == 无 ? 无 : 起_ + p;
    return 项->位置;
}

void 页面游标::切到标记后(std::string_view 标记) {
    const std::size_t p = 下一处(标记, false);
    const std::size_t 起 = p == std::string_view::npos ? 起_ + 标记.size() : p + 标记.size();
    // Without the limit, cutting an absent marker near the end would put 起_ past the page and
    // substr would throw: 98 + 6 in a 100-byte page becomes 100.
    起_ = std::min(起, 页面_.size());
}

std::string_view 页面游标::标记前(std::string_view 标记) {
    const std::size_t p = 下一处(标记, false);
    return p == std::string_view::npos ? std::string_view() : 页面_.substr(起_, p - 起_);
}

bool 页面游标::含有(std::string_view 标记) { return 下一处(标记, true) != std::string_view::npos; }

bool 以标记开头(std::string_view 文本, std::string_view 标记) {
    return 文本.size() >= 标记.size() &&
           std::equal(标记.begin(), 标记.end(), 文本.begin(), [](char a, char b) {
               return 小写(static_cast<unsigned char>(a)) == 小写(static_cast<unsigned char>(b));
           });
}

std::string 取标记后文本(std::string_view 文本, std::string_view 标记) {
    return std::string(标记后(文本, 标记));
}

std::string 取标记前文本(std::string_view 文本, std::string_view 标记) {
    return std::string(标记前(文本, 标记));
}

}  // namespace lanshu

#include "data/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace lanshu {
namespace {

// Converts with iconv; an input sequence the target cannot hold (or that is
// not valid in the source) is replaced and skipped, so nothing is lost silently
// beyond that one character.
std::string 转换(std::string_view 输入, const char* 目标, const char* 源, std::string_view 替代,
               std::size_t 跳过) {
    // Both encodings leave ASCII as it is, and most texts (numbers, table
    // cells) are nothing else: no converter needed for them.
    if (std::all_of(输入.begin(), 输入.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(输入);
    iconv_t cd = iconv_open(目标, 源);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(输入);
    std::string 输出;
    输出.reserve(输入.size() * 2);
    char* 入 = const_cast<char*>(输入.data());
    std::size_t 入余 = 输入.size();
    char 缓冲[1024];
    while (入余 > 0) {
        char* 出 = 缓冲;
        std::size_t 出余 = sizeof 缓冲;
        std::size_t r = iconv(cd, &入, &入余, &出, &出余);
        输出.append(缓冲, static_cast<std::size_t>(出 - 缓冲));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL (a sequence cut off at the end).
            输出.append(替代);
            std::size_t n = 跳过 ? 跳过 : 1;
            if (跳过 == 0) {
                // Skip one whole UTF-8 character.
                unsigned char c = static_cast<unsigned char>(*入);
                n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            }
            if (n > 入余) n = 入余;
            入 += n;
            入余 -= n;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return 输出;
}

}  // namespace

std::string 转GBK(std::string_view utf8) { return 转换(utf8, "GBK", "UTF-8", "?", 0); }

std::string 转UTF8(std::string_view gbk) { return 转换(gbk, "UTF-8", "GBK", "\xEF\xBF\xBD", 1); }

}  // namespace lanshu

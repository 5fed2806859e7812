#pragma once
// Every text of the program is a GBK byte string; sources are UTF-8. Convert a
// Chinese literal once (a static constant), never per character.

#include <string>
#include <string_view>

namespace lanshu {

// UTF-8 to GBK. A character GBK cannot hold becomes '?'.
std::string 转GBK(std::string_view utf8);

// GBK to UTF-8. A byte sequence that is not GBK becomes U+FFFD.
std::string 转UTF8(std::string_view gbk);

}  // namespace lanshu

// A GBK text constant made from a UTF-8 literal, converted on first use.
// (ASCII macro parameters: moc's preprocessor reads this header too.)
#define LANSHU_GBK(name, utf8)                                 \
    inline const std::string& name() {                         \
        static const std::string text = ::lanshu::转GBK(utf8);  \
        return text;                                           \
    }

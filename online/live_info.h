#pragma once
// The live draw information: the test number and the ball orders cut from the
// pages of the test-number host, and the video link from the video index.

#include <string>
#include <string_view>

namespace lanshu {

inline constexpr std::string_view 试机号页路径 = "/index.asp";
inline constexpr std::string_view 摆球顺序页路径 = "/sjsxmore.asp";
inline constexpr std::string_view 开奖视频页路径 = "/movie/all.asp";

// The test-number block of the index page: an empty line, a line of one space,
// the issue (its "-" removed), "试机号:", the two parts three spaces apart,
// CR LF, 68 dashes. An empty page gives the fixed texts alone.
std::string 试机号块(std::string_view 首页);

// The two ball-order blocks of the ball-order page (test run, then draw),
// each: the issue (its "-" removed), the heading, CR LF, the three positions
// 百, 十, 个 a line each, CR LF, 68 dashes.
std::string 摆球顺序块(std::string_view 摆球页);

// The first link after the video heading (case ignored), as cut from the page.
std::string 开奖视频地址(std::string_view 视频页);

// Whether an address cut from a page may be opened: an absolute http or https
// address with a host, holding no blank or control byte.
bool 可打开网址(std::string_view 地址);

}  // namespace lanshu

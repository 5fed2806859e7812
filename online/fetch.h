#pragma once
// Every online feature reads one page or text file over plain HTTP and takes
// the body's bytes as GBK text. No host is built into the program: each is a
// setting (a bare host name, optionally with a port), and an address is the
// plain-HTTP scheme, a host and a fixed path.

#include <cstddef>
#include <string>
#include <string_view>

namespace lanshu {

// The hosts and the time-outs, as the settings file gives them; the time-outs
// are positive (读取网络设置 puts a default in place of any other value).
struct 网络设置 {
    std::string 一号服务器主机;  // draw-history source 1
    std::string 二号服务器主机;  // draw-history source 2
    std::string 试机号主机;      // test number and ball order
    std::string 开奖视频主机;    // live draw video index
    std::string 软件网站主机;    // the maker's host: version, notices, tutorials, installer
    long 连接超时秒 = 默认连接超时秒;  // connecting
    long 超时秒 = 默认超时秒;          // the whole request

    static constexpr long 默认连接超时秒 = 5;
    static constexpr long 默认超时秒 = 30;
};

// The largest body taken: the pages and text files read are a few kilobytes,
// and a server that streams without end must not fill the memory.
inline constexpr std::size_t 最大正文字节 = 16u << 20;

// "http://" + host + path (GBK); the empty text for an empty host.
std::string 网址(std::string_view 主机, std::string_view 路径);

// One HTTP GET of the address; the body's bytes unchanged (zero bytes kept).
// The empty text on any failure: an empty address, no connection, a time-out,
// a body longer than 最大正文字节, an HTTP status other than 2xx. Bytes of the
// path or query outside printable ASCII are sent percent-encoded, so a GBK
// path reaches the server as its GBK bytes. Blocks the caller until the body,
// the failure or a time-out.
std::string 取网页文本(std::string_view 地址, const 网络设置& 设置);

// 取网页文本, telling a time-out apart: a feature that reads several pages of
// one host stops at the first page that timed out.
struct 网页 {
    std::string 正文;
    bool 超时 = false;
};
网页 取网页(std::string_view 地址, const 网络设置& 设置);

// 取网页文本 of 网址(主机, 路径).
std::string 取网页文本(std::string_view 主机, std::string_view 路径, const 网络设置& 设置);

}  // namespace lanshu

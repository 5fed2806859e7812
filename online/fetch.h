#pragma once
// Every online feature reads one page or text file over HTTP and takes the
// body's bytes as GBK text. No host is built into the program: each is a
// setting (a host name, optionally with a port, optionally "https://" before
// it), and an address is the setting's scheme, its host and a fixed path.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // The CA certificates an https host is checked against; empty: the
    // system's store, always so in the program. Only the tests set it, to
    // trust a loopback TLS server of their own without touching the system's
    // store. It is no user setting: nothing a user writes can point the check
    // at another CA, and nothing turns the check off.
    std::string 证书文件;

    static constexpr long 默认连接超时秒 = 5;
    static constexpr long 默认超时秒 = 30;
};

// The largest body taken: the pages and text files read are a few kilobytes,
// and a server that streams without end must not fill the memory.
inline constexpr std::size_t 最大正文字节 = 16u << 20;

// What a host setting stands for, without a path: "http://" + host for a
// bare host ("example.org", "127.0.0.1:8080", "[::1]:8080") or for the same
// written "http://host"; "https://" + host for "https://host[:port]" (the
// scheme in either case). The empty text for anything else: empty, a path or
// a trailing "/", another scheme, a user name, spaces, a port outside 1..65535.
std::string 主机根址(std::string_view 主机);

// 主机根址(主机) + path (GBK); the empty text when the setting is no host.
std::string 网址(std::string_view 主机, std::string_view 路径);

// One HTTP GET of an "http://" or "https://" address; the body's bytes
// unchanged (zero bytes kept). Only the address's own scheme is spoken and
// redirects are not followed; an https host's certificate and name are
// verified. The empty text on any failure: an empty address or another
// scheme, no connection, a time-out, a certificate that does not verify, a
// body longer than 最大正文字节, an HTTP status other than 2xx. Bytes of the
// path or query outside printable ASCII are sent percent-encoded, so a GBK
// path reaches the server as its GBK bytes. Blocks the caller until the body,
// the failure or a time-out.
std::string 取网页文本(std::string_view 地址, const 网络设置& 设置);

// 取网页文本, telling apart a host that gave no answer: the connection was
// refused, the name not found, or the connection or the request timed out.
// An HTTP error status is an answer.
struct 网页 {
    std::string 正文;
    bool 无应答 = false;
};
网页 取网页(std::string_view 地址, const 网络设置& 设置);

// 取网页文本 of 网址(主机, 路径).
std::string 取网页文本(std::string_view 主机, std::string_view 路径, const 网络设置& 设置);

// One user action's fetches. A host that gave no answer is not asked again
// within the action: its remaining fetches fail at once, so a dead host holds
// the window for one time-out per action, not one per file. Other hosts are
// still asked.
class 操作取页 {
public:
    explicit 操作取页(网络设置 设置) : 设置_(std::move(设置)) {}

    const 网络设置& 设置() const { return 设置_; }

    // lanshu::取网页 of 网址(主机, 路径); no answer at once for a given-up host.
    网页 取网页(std::string_view 主机, std::string_view 路径);
    std::string 取网页文本(std::string_view 主机, std::string_view 路径) {
        return 取网页(主机, 路径).正文;
    }
    // Whether 主机 gave no answer earlier in this action.
    bool 已放弃(std::string_view 主机) const;

private:
    网络设置 设置_;
    std::vector<std::string> 放弃的根址_;  // by 主机根址: "h" and "http://h" are one host
};

}  // namespace lanshu

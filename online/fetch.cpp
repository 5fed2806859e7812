#include "online/fetch.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "data/text_list.h"
#include "online/markers.h"

namespace lanshu {
namespace {

// libcurl is loaded on the first fetch, not linked: it pulls in some twenty
// libraries (TLS, Kerberos, LDAP...) whose loading and set-up every start of
// the program would otherwise pay, online features used or not.
struct 库curl {
    decltype(&curl_global_init) 全局初始化 = nullptr;
    decltype(&curl_easy_init) 新句柄 = nullptr;
    decltype(&curl_easy_setopt) 设选项 = nullptr;
    decltype(&curl_easy_perform) 执行 = nullptr;
    decltype(&curl_easy_getinfo) 取信息 = nullptr;
    decltype(&curl_easy_cleanup) 释放 = nullptr;
};

template <typename 函数>
bool 取符号(void* 库, const char* 名, 函数& 目标) {
    目标 = reinterpret_cast<函数>(dlsym(库, 名));
    return 目标 != nullptr;
}

// Once per process, before the first handle (libcurl is not thread-safe
// here); null when the library or one of its functions is missing.
const 库curl* 加载curl() {
    static const 库curl* const 库 = []() -> const 库curl* {
        void* 句柄 = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!句柄) return nullptr;  // kept loaded for the rest of the process
        static 库curl 函数;
        const bool 齐 = 取符号(句柄, "curl_global_init", 函数.全局初始化) &&
                        取符号(句柄, "curl_easy_init", 函数.新句柄) &&
                        取符号(句柄, "curl_easy_setopt", 函数.设选项) &&
                        取符号(句柄, "curl_easy_perform", 函数.执行) &&
                        取符号(句柄, "curl_easy_getinfo", 函数.取信息) &&
                        取符号(句柄, "curl_easy_cleanup", 函数.释放);
        if (!齐) return nullptr;
        函数.全局初始化(CURL_GLOBAL_DEFAULT);  // a failure shows as failing handles
        return &函数;
    }();
    return 库;
}

// A short count tells libcurl to abort the transfer.
std::size_t 收下(char* 数据, std::size_t 单位, std::size_t 个数, void* 目标) {
    auto& 正文 = *static_cast<std::string*>(目标);
    const std::size_t 字节 = 单位 * 个数;
    if (字节 > 最大正文字节 - 正文.size()) return 0;
    正文.append(数据, 字节);
    return 字节;
}

bool 是端口(std::string_view 文本) {
    if (文本.empty() || 文本.size() > 5) return false;
    long 值 = 0;
    for (const char c : 文本) {
        if (c < '0' || c > '9') return false;
        值 = 值 * 10 + (c - '0');
    }
    return 值 >= 1 && 值 <= 65535;
}

bool 是主机名字符(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

bool 是IPv6字符(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
           c == '.';
}

// "name[:port]" or "[v6]:port" and nothing else: no path, user, blank.
bool 是主机(std::string_view 文本) {
    std::size_t 名尾;
    if (文本.starts_with('[')) {
        名尾 = 文本.find(']');
        if (名尾 == std::string_view::npos || 名尾 == 1) return false;
        for (const char c : 文本.substr(1, 名尾 - 1))
            if (!是IPv6字符(c)) return false;
        ++名尾;
    } else {
        名尾 = 0;
        while (名尾 < 文本.size() && 是主机名字符(文本[名尾])) ++名尾;
        if (名尾 == 0) return false;
    }
    const std::string_view 余 = 文本.substr(名尾);
    return 余.empty() || (余.front() == ':' && 是端口(余.substr(1)));
}

constexpr std::string_view 明文 = "http://";
constexpr std::string_view 加密 = "https://";

// The scheme libcurl may speak for an address built by 网址; null for none.
const char* 协议(std::string_view 地址) {
    if (地址.starts_with(明文)) return "http";
    if (地址.starts_with(加密)) return "https";
    return nullptr;
}

bool 无应答(CURLcode 结果) {
    return 结果 == CURLE_COULDNT_RESOLVE_HOST || 结果 == CURLE_COULDNT_RESOLVE_PROXY ||
           结果 == CURLE_COULDNT_CONNECT || 结果 == CURLE_OPERATION_TIMEDOUT;
}

}  // namespace

std::string 主机根址(std::string_view 主机) {
    std::string_view 方案 = 明文;
    if (以标记开头(主机, 加密)) {
        方案 = 加密;
        主机.remove_prefix(加密.size());
    } else if (以标记开头(主机, 明文)) {
        主机.remove_prefix(明文.size());
    }
    if (!是主机(主机)) return {};
    std::string 根址(方案);
    根址 += 主机;
    return 根址;
}

std::string 网址(std::string_view 主机, std::string_view 路径) {
    std::string 地址 = 主机根址(主机);
    if (!地址.empty()) 地址 += 路径;
    return 地址;
}

std::string 取网页文本(std::string_view 地址, const 网络设置& 设置) {
    return 取网页(地址, 设置).正文;
}

网页 取网页(std::string_view 地址, const 网络设置& 设置) {
    const char* 方案 = 协议(地址);
    if (!方案) return {};
    const 库curl* curl = 加载curl();
    if (!curl) return {};
    CURL* 句柄 = curl->新句柄();
    if (!句柄) return {};
    const std::string 编码 = 编码地址(地址);
    std::string 正文;
    curl->设选项(句柄, CURLOPT_URL, 编码.c_str());
    // Only the scheme the address was built with, and no redirect: a
    // plain-HTTP answer cannot move the fetch elsewhere, nor an https one
    // down to plain HTTP.
    curl->设选项(句柄, CURLOPT_PROTOCOLS_STR, 方案);
    curl->设选项(句柄, CURLOPT_FOLLOWLOCATION, 0L);
    curl->设选项(句柄, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->设选项(句柄, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!设置.证书文件.empty()) {
        curl->设选项(句柄, CURLOPT_CAINFO, 设置.证书文件.c_str());
        curl->设选项(句柄, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    curl->设选项(句柄, CURLOPT_NOSIGNAL, 1L);
    curl->设选项(句柄, CURLOPT_CONNECTTIMEOUT, 设置.连接超时秒);
    curl->设选项(句柄, CURLOPT_TIMEOUT, 设置.超时秒);
    curl->设选项(句柄, CURLOPT_WRITEFUNCTION, &收下);
    curl->设选项(句柄, CURLOPT_WRITEDATA, &正文);
    const CURLcode 结果 = curl->执行(句柄);
    long 状态 = 0;
    curl->取信息(句柄, CURLINFO_RESPONSE_CODE, &状态);
    curl->释放(句柄);
    if (结果 != CURLE_OK || 状态 < 200 || 状态 > 299) return {{}, 无应答(结果)};
    return {std::move(正文), false};
}

std::string 取网页文本(std::string_view 主机, std::string_view 路径, const 网络设置& 设置) {
    return 取网页文本(网址(主机, 路径), 设置);
}

网页 操作取页::取网页(std::string_view 主机, std::string_view 路径) {
    if (已放弃(主机)) return {{}, true};
    网页 取得 = lanshu::取网页(网址(主机, 路径), 设置_);
    if (取得.无应答) 放弃的根址_.push_back(主机根址(主机));
    return 取得;
}

bool 操作取页::已放弃(std::string_view 主机) const {
    const std::string 根址 = 主机根址(主机);
    for (const std::string& 放弃 : 放弃的根址_)
        if (放弃 == 根址) return true;
    return false;
}

}  // namespace lanshu

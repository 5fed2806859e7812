#include "online/fetch.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "data/text_list.h"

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

}  // namespace

std::string 网址(std::string_view 主机, std::string_view 路径) {
    if (主机.empty()) return {};
    std::string 地址 = "http://";
    地址 += 主机;
    地址 += 路径;
    return 地址;
}

std::string 取网页文本(std::string_view 地址, const 网络设置& 设置) {
    return 取网页(地址, 设置).正文;
}

网页 取网页(std::string_view 地址, const 网络设置& 设置) {
    if (地址.empty()) return {};
    const 库curl* curl = 加载curl();
    if (!curl) return {};
    CURL* 句柄 = curl->新句柄();
    if (!句柄) return {};
    const std::string 编码 = 编码地址(地址);
    std::string 正文;
    curl->设选项(句柄, CURLOPT_URL, 编码.c_str());
    // Plain HTTP only: the addresses are built that way, and nothing else is
    // fetched however a host setting reads.
    curl->设选项(句柄, CURLOPT_PROTOCOLS_STR, "http");
    curl->设选项(句柄, CURLOPT_NOSIGNAL, 1L);
    curl->设选项(句柄, CURLOPT_CONNECTTIMEOUT, 设置.连接超时秒);
    curl->设选项(句柄, CURLOPT_TIMEOUT, 设置.超时秒);
    curl->设选项(句柄, CURLOPT_WRITEFUNCTION, &收下);
    curl->设选项(句柄, CURLOPT_WRITEDATA, &正文);
    const CURLcode 结果 = curl->执行(句柄);
    long 状态 = 0;
    curl->取信息(句柄, CURLINFO_RESPONSE_CODE, &状态);
    curl->释放(句柄);
    if (结果 != CURLE_OK || 状态 < 200 || 状态 > 299)
        return {{}, 结果 == CURLE_OPERATION_TIMEDOUT};
    return {std::move(正文), false};
}

std::string 取网页文本(std::string_view 主机, std::string_view 路径, const 网络设置& 设置) {
    return 取网页文本(网址(主机, 路径), 设置);
}

}  // namespace lanshu

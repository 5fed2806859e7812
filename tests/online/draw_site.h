#pragma once
// A result site on the loopback server: both sources' pages made from the GBK
// fixture templates (tests/fixtures/online) over a sequence of draws, with a
// hook that changes a page before it is served.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "tests/online/loopback_server.h"

namespace lanshu::test {

// Draw i of a long sequence, "期号 奖号": 2005001 .. 2005358, then 2006001 ...
inline std::string 开奖行(int i) {
    const int 期号 = i < 358 ? 2005001 + i : 2006001 + (i - 358);
    const unsigned 号 = (static_cast<unsigned>(i) * 7919u + 13u) % 1000u;
    std::string 奖号 = std::to_string(号);
    奖号.insert(0, 3 - 奖号.size(), '0');
    return std::to_string(期号) + " " + 奖号;
}

// Draws 首 .. 首 + 个数 - 1 as a history text, oldest first, CR LF after each.
inline std::string 开奖历史(int 首, int 个数 = 200) {
    std::string 文本;
    for (int i = 首; i < 首 + 个数; ++i) 文本 += 开奖行(i) + "\r\n";
    return 文本;
}

// The same draws newest first, as the pages list them.
inline std::vector<std::string> 新到旧(int 首, int 个数) {
    std::vector<std::string> 行;
    for (int i = 首 + 个数 - 1; i >= 首; --i) 行.push_back(开奖行(i));
    return 行;
}

// Lists a site may serve instead of the latest 200 draws 首 .. 首 + 199: 200
// well-formed rows, newest first, whose issues do not run one by one.
struct 假列表 {
    const char* 名;
    std::vector<std::string> 行;
};
inline std::vector<假列表> 假列表们(int 首) {
    const auto 真 = 新到旧(首, 200);
    假列表 编造{"made-up issues up to 9999216", 真};
    for (int r = 0; r < 16; ++r) 编造.行[r].replace(0, 7, std::to_string(9999216 - r));
    假列表 同页{"page 1 served for every page", {}};
    for (int k = 0; k < 8; ++k) 同页.行.insert(同页.行.end(), 真.begin(), 真.begin() + 25);
    假列表 缺期{"one draw missing", 新到旧(首 - 1, 201)};
    缺期.行.erase(缺期.行.begin() + 100);
    return {编造, 同页, 缺期};
}

inline std::string 读夹具(const std::string& 名) {
    std::ifstream 流(std::filesystem::path(LANSHU_FIXTURES) / "online" / 名, std::ios::binary);
    return {std::istreambuf_iterator<char>(流), std::istreambuf_iterator<char>()};
}

inline void 替换(std::string& 文本, const std::string& 占位, const std::string& 值) {
    for (std::size_t p = 文本.find(占位); p != std::string::npos; p = 文本.find(占位, p + 值.size()))
        文本.replace(p, 占位.size(), 值);
}

// Page k (1-based) of a source: 25 rows a page for source 1, 30 for source 2.
inline std::string 结果页(int 源, const std::vector<std::string>& 行, int k) {
    static const std::string 页模板[2] = {读夹具("source1_page.htm"), 读夹具("source2_page.htm")};
    static const std::string 行模板[2] = {读夹具("source1_row.htm"), 读夹具("source2_row.htm")};
    const std::size_t 每页 = 源 == 1 ? 25 : 30;
    std::string 行文本;
    for (std::size_t r = (k - 1) * 每页; r < k * 每页 && r < 行.size(); ++r) {
        std::string 一行 = 行模板[源 - 1];
        const std::string& 开奖 = 行[r];
        替换(一行, "$ISSUE", 开奖.substr(0, 7));
        替换(一行, "$NUMBER", 开奖.substr(8));
        for (int d = 0; d < 3; ++d)
            替换(一行, "$D" + std::to_string(d + 1), 开奖.substr(8 + d, 1));
        行文本 += 一行;
    }
    std::string 页 = 页模板[源 - 1];
    替换(页, "$ROWS", 行文本);
    替换(页, "$PAGE", std::to_string(k));
    替换(页, "$NEXT", std::to_string(k + 1));
    return 页;
}

class 开奖站 {
public:
    // What a source serves; no rows and a source that is down serve 404.
    struct 源站 {
        bool 在线 = true;
        std::vector<std::string> 行;  // newest first
    };
    源站 一号, 二号;
    // Changes page k of source s before it is served (the fuzz cases).
    std::function<void(int 源, int k, std::string& 页)> 改页;

    // Starts the server; the host both settings point at.
    std::string 启动() {
        服务器_.服务().Get(".*", [this](const httplib::Request& 请求, httplib::Response& 回应) {
            回应.status = 404;
            int 源 = 0, k = 0;
            if (请求.path == "/cp/3D/h_data.asp" && 请求.get_param_value("sortid") == "5") {
                源 = 1, k = 1;
            } else if (请求.path == "/cp/3D/H_data.asp" && 请求.get_param_value("sort") == 天天彩选3 &&
                       请求.get_param_value("sortid") == "5") {
                源 = 1, k = std::atoi(请求.get_param_value("page").c_str());
            } else if (请求.path == "/zjhmgg3d.asp") {
                源 = 2, k = std::atoi(请求.get_param_value("Page").c_str());
            }
            std::lock_guard 锁(互斥_);
            if (源 == 0 || k < 1) return;
            const 源站& 站 = 源 == 1 ? 一号 : 二号;
            if (!站.在线) return;
            请求数_[源 - 1] += 1;
            std::string 页 = 结果页(源, 站.行, k);
            if (改页) 改页(源, k, 页);
            回应.status = 200;
            回应.set_content(页, "text/html");
        });
        return 服务器_.启动();
    }
    // How many pages of a source were served.
    int 请求数(int 源) {
        std::lock_guard 锁(互斥_);
        return 请求数_[源 - 1];
    }
private:
    static constexpr const char* 天天彩选3 = "\xCC\xEC\xCC\xEC\xB2\xCA\xD1\xA1" "3";  // GBK
    回环服务器 服务器_;
    std::mutex 互斥_;
    int 请求数_[2] = {0, 0};
};

}  // namespace lanshu::test

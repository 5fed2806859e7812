#include "online/fetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

#include "data/gbk.h"
#include "tests/online/loopback_server.h"

namespace lanshu {
namespace {

using namespace std::string_literals;

class Fetch : public ::testing::Test {
protected:
    void SetUp() override {
        服务器.服务().Get(".*", [this](const httplib::Request& 请求, httplib::Response& 回应) {
            {
                std::lock_guard 锁(互斥);
                收到的目标 = 请求.target;
                收到的路径 = 请求.path;
            }
            if (请求.path == "/bytes") {
                回应.set_content("a\0b\xff\xfe\r\n"s + 转GBK("开奖"), "application/octet-stream");
            } else if (请求.path == "/endless") {
                回应.set_content(std::string(最大正文字节 + 1, 'x'), "text/plain");
            } else if (请求.path == "/missing") {
                回应.status = 404;
                回应.set_content("not here", "text/plain");
            } else if (请求.path == "/broken") {
                回应.status = 500;
                回应.set_content("broken", "text/plain");
            } else if (请求.path == "/moved") {
                回应.set_redirect("/bytes");
            } else {
                回应.set_content("ok", "text/plain");
            }
        });
        主机 = 服务器.启动();
    }
    std::string 目标() {
        std::lock_guard 锁(互斥);
        return 收到的目标;
    }

    test::回环服务器 服务器;
    std::string 主机;
    网络设置 设置;
    std::mutex 互斥;
    std::string 收到的目标, 收到的路径;
};

TEST_F(Fetch, BodyBytesUnchangedIncludingZeroBytes) {
    EXPECT_EQ(取网页文本(主机, "/bytes", 设置), "a\0b\xff\xfe\r\n"s + 转GBK("开奖"));
    EXPECT_EQ(取网页文本("http://" + 主机 + "/bytes", 设置).size(), 11u);
}

TEST_F(Fetch, ErrorStatusAndFailuresGiveTheEmptyText) {
    EXPECT_EQ(取网页文本(主机, "/missing", 设置), "");
    EXPECT_EQ(取网页文本(主机, "/broken", 设置), "");
    EXPECT_EQ(取网页文本("", "/bytes", 设置), "");  // no host set
    EXPECT_EQ(网址("", "/bytes"), "");
    // Nobody listens on the port any more.
    std::string 旧主机;
    {
        test::回环服务器 短命;
        短命.服务().Get(".*", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("x", "text/plain");
        });
        旧主机 = 短命.启动();
    }
    EXPECT_EQ(取网页文本(旧主机, "/bytes", 设置), "");
    // Only http and https addresses are fetched, and a redirect is no page.
    EXPECT_EQ(取网页文本("file:///etc/hostname", 设置), "");
    EXPECT_EQ(取网页文本(主机, "/moved", 设置), "");
    // A body past the limit is no page, not a memory filled to the brim.
    EXPECT_EQ(取网页文本(主机, "/endless", 设置), "");
}

TEST_F(Fetch, NonAsciiPathAndQueryGoAsPercentEncodedGbk) {
    const std::string 路径 = 转GBK("/cp/3D/H_data.asp?sort=天天彩选3&sortid=5&page=2");
    EXPECT_EQ(取网页文本(主机, 路径, 设置), "ok");
    EXPECT_EQ(目标(), "/cp/3D/H_data.asp?sort=%CC%EC%CC%EC%B2%CA%D1%A13&sortid=5&page=2");

    EXPECT_EQ(取网页文本(主机, 转GBK("/3d版本号.txt"), 设置), "ok");
    EXPECT_EQ(目标(), "/3d%B0%E6%B1%BE%BA%C5.txt");
    std::lock_guard 锁(互斥);
    EXPECT_EQ(收到的路径, 转GBK("/3d版本号.txt"));  // the server decodes the GBK bytes back
}

TEST(FetchTimeout, AServerThatNeverAnswersEndsAfterTheTimeout) {
    test::静默服务器 服务器;
    网络设置 设置;
    设置.超时秒 = 1;
    const auto 起 = std::chrono::steady_clock::now();
    EXPECT_EQ(取网页文本(服务器.主机(), "/index.asp", 设置), "");
    const auto 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
    EXPECT_GE(秒, 0.9);
    EXPECT_LT(秒, 5.0);
}


TEST(HostSettings, FormsOfAHostAndTheAddressesBuiltFromThem) {
    const struct {
        const char* 设置;
        const char* 根址;  // "": no host
    } 表[] = {
        {"example.org", "http://example.org"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"[::1]:8080", "http://[::1]:8080"},
        {"http://example.org", "http://example.org"},
        {"HTTP://example.org:81", "http://example.org:81"},
        {"https://example.org", "https://example.org"},
        {"Https://127.0.0.1:8443", "https://127.0.0.1:8443"},
        {"", ""},
        {"example.org/", ""},
        {"https://example.org/", ""},
        {"example.org/cp", ""},
        {"ftp://example.org", ""},
        {"file:///etc", ""},
        {"https://", ""},
        {"https://https://example.org", ""},
        {"user@example.org", ""},
        {"example .org", ""},
        {"example.org:", ""},
        {"example.org:0", ""},
        {"example.org:65536", ""},
        {"example.org:80x", ""},
        {":8080", ""},
        {"[]:8080", ""},
        {"example.org?q", ""},
    };
    for (const auto& 例 : 表) EXPECT_EQ(主机根址(例.设置), 例.根址) << 例.设置;
    // A bare host gives the addresses it always gave; the installer follows
    // the maker's scheme.
    EXPECT_EQ(网址("127.0.0.1:8080", "/index.asp"), "http://127.0.0.1:8080/index.asp");
    EXPECT_EQ(网址("https://m.example:8443", 转GBK("/福彩3d岚枢星仪.exe")),
              "https://m.example:8443" + 转GBK("/福彩3d岚枢星仪.exe"));
    EXPECT_EQ(网址("m.example/x", "/index.asp"), "");
}

std::string 证书(const char* 名) {
    return (std::filesystem::path(LANSHU_FIXTURES) / "tls" / 名).string();
}

// A TLS server of the test's own on 127.0.0.1, trusted only through the
// fetch's CA-file field.
TEST(FetchTls, OnlyACertificateVerifiedForTheHostGivesThePage) {
    const struct {
        const char* 名;
        const char* 证书;
        bool 信任测试CA;
        const char* 正文;
    } 表[] = {
        {"signed by a trusted CA for 127.0.0.1", "server.pem", true, "secret"},
        {"self-signed, trusted by nobody", "self_signed.pem", true, ""},
        {"trusted CA, another host name", "other_host.pem", true, ""},
        {"the system's store does not know the test CA", "server.pem", false, ""},
    };
    for (const auto& 例 : 表) {
        test::回环服务器 服务器(证书(例.证书), 证书("key.pem"));
        服务器.服务().Get("/v", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("secret", "text/plain");
        });
        const std::string 主机 = 服务器.启动();
        网络设置 设置;
        if (例.信任测试CA) 设置.证书文件 = 证书("ca.pem");
        EXPECT_EQ(取网页文本("https://" + 主机, "/v", 设置), 例.正文) << 例.名;
        // The same server asked in plain HTTP is no page either.
        EXPECT_EQ(取网页文本(主机, "/v", 设置), "") << 例.名;
    }
}

TEST(FetchTls, EachAddressSpeaksOnlyItsOwnScheme) {
    test::回环服务器 明文;
    明文.服务().Get(".*", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("plain", "text/plain");
    });
    const std::string 明文主机 = 明文.启动();
    test::回环服务器 加密(证书("server.pem"), 证书("key.pem"));
    加密.服务().Get("/down", [&](const httplib::Request&, httplib::Response& r) {
        r.set_redirect("http://" + 明文主机 + "/x");
    });
    网络设置 设置;
    设置.证书文件 = 证书("ca.pem");
    const std::string 加密主机 = 加密.启动();
    EXPECT_EQ(取网页文本("https://" + 明文主机, "/x", 设置), "");
    // An https page that sends the fetch to plain HTTP is not followed.
    EXPECT_EQ(取网页文本("https://" + 加密主机, "/down", 设置), "");
    EXPECT_EQ(取网页文本(明文主机, "/x", 设置), "plain");
}

double 秒自(std::chrono::steady_clock::time_point 起) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
}

// One user action asks a dead host once: the tutorial window's four notices
// from a maker that never answers cost one time-out, not four.
TEST(ActionFetches, AHostThatGaveNoAnswerIsNotAskedAgain) {
    test::静默服务器 静默;
    test::回环服务器 活;
    std::mutex 锁;
    int 请求数 = 0;
    活.服务().Get(".*", [&](const httplib::Request& 请求, httplib::Response& 回应) {
        std::lock_guard 守(锁);
        ++请求数;
        if (请求.path == "/missing") 回应.status = 404;
        else 回应.set_content("ok", "text/plain");
    });
    const std::string 活主机 = 活.启动();
    网络设置 设置;
    设置.连接超时秒 = 2;
    设置.超时秒 = 1;
    操作取页 取页(设置);

    const auto 起 = std::chrono::steady_clock::now();
    for (const char* 路径 : {"/img/zxsk1.txt", "/img/zxsk2.txt", "/img/zxsk3.txt"})
        EXPECT_EQ(取页.取网页文本(静默.主机(), 路径), "") << 路径;
    // The same host written with its scheme is the same host.
    EXPECT_TRUE(取页.取网页("http://" + 静默.主机(), "/img/shipingengxin.txt").无应答);
    const double 秒 = 秒自(起);
    EXPECT_GE(秒, 0.9);
    EXPECT_LT(秒, 1.8);
    EXPECT_TRUE(取页.已放弃(静默.主机()));

    // An error status is an answer: that host is asked every time.
    EXPECT_FALSE(取页.取网页(活主机, "/missing").无应答);
    EXPECT_EQ(取页.取网页文本(活主机, "/missing"), "");
    EXPECT_EQ(取页.取网页文本(活主机, "/ok"), "ok");
    EXPECT_FALSE(取页.已放弃(活主机));
    {
        std::lock_guard 守(锁);
        EXPECT_EQ(请求数, 3);
    }

    // A refused connection gives the host up too.
    std::string 关闭的主机;
    {
        test::回环服务器 短命;
        关闭的主机 = 短命.启动();
    }
    EXPECT_TRUE(取页.取网页(关闭的主机, "/").无应答);
    EXPECT_TRUE(取页.已放弃(关闭的主机));
    // The next action starts afresh.
    EXPECT_FALSE(操作取页(设置).已放弃(静默.主机()));
}

}  // namespace
}  // namespace lanshu

#include "online/fetch.h"

#include <gtest/gtest.h>

#include <chrono>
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
    // Only plain HTTP is fetched, however the address reads.
    EXPECT_EQ(取网页文本("file:///etc/hostname", 设置), "");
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

}  // namespace
}  // namespace lanshu

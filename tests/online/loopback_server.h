#pragma once
// The servers the online tests talk to, all on 127.0.0.1 at a free port: an
// HTTP or HTTPS server whose routes a test sets before it starts, and a
// socket that takes connections and never answers.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace lanshu::test {

class 回环服务器 {
public:
    回环服务器() : 服务_(std::make_unique<httplib::Server>()) {}
    // Over TLS, showing the certificate of the PEM files given.
    回环服务器(const std::string& 证书, const std::string& 私钥)
        : 服务_(std::make_unique<httplib::SSLServer>(证书.c_str(), 私钥.c_str())) {
        if (!服务_->is_valid()) {
            std::fprintf(stderr, "cannot load %s\n", 证书.c_str());
            std::abort();
        }
    }

    // The routes are set on 服务() before 启动().
    httplib::Server& 服务() { return *服务_; }

    // Starts listening; the "127.0.0.1:port" a host setting takes.
    std::string 启动() {
        端口_ = 服务_->bind_to_any_port("127.0.0.1");
        线程_ = std::thread([this] { 服务_->listen_after_bind(); });
        // Bound and listening already; connections wait in the backlog.
        while (!服务_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 主机();
    }
    std::string 主机() const { return "127.0.0.1:" + std::to_string(端口_); }

    ~回环服务器() {
        服务_->stop();
        if (线程_.joinable()) 线程_.join();
    }

private:
    std::unique_ptr<httplib::Server> 服务_;
    std::thread 线程_;
    int 端口_ = 0;
};

// The kernel completes every connection (the listen backlog); nobody reads.
class 静默服务器 {
public:
    静默服务器() {
        套接字_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in 地址{};
        地址.sin_family = AF_INET;
        地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(套接字_, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
        ::listen(套接字_, 16);
        socklen_t 长 = sizeof 地址;
        ::getsockname(套接字_, reinterpret_cast<sockaddr*>(&地址), &长);
        端口_ = ntohs(地址.sin_port);
    }
    ~静默服务器() { ::close(套接字_); }
    静默服务器(const 静默服务器&) = delete;
    静默服务器& operator=(const 静默服务器&) = delete;

    std::string 主机() const { return "127.0.0.1:" + std::to_string(端口_); }

private:
    int 套接字_ = -1;
    int 端口_ = 0;
};

}  // namespace lanshu::test

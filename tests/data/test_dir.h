/*
 * Ties a randomly named directory under the system's temporary path to the lifetime of an object.
 */
#pragma once
// A fresh temporary program directory per test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

namespace lanshu::test {

class 临时目录 {
public:
    临时目录() {
        std::random_device r;
        路径_ = std::filesystem::temp_directory_path() / ("lanshu-test-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(路径_);
    }
    ~临时目录() {
        // With an error code, a failed removal is ignored instead of being thrown from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(路径_, ec);
    }
    // A copy's destructor would remove the directory while the other object still uses it.
    临时目录(const 临时目录&) = delete;
    临时目录& operator=(const 临时目录&) = delete;
    const std::filesystem::path& 路径() const { return 路径_; }

private:
    std::filesystem::path 路径_;
};

}  // namespace lanshu::test

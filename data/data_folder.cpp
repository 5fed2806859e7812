/*
 * Reads and writes whole files in one data folder. A write goes to a temporary file beside its
 * target and is then renamed over it, so an interrupted write leaves the old content in place.
 * Temporary names are built by one function and recognised by its inverse, which lets the clean-up
 * find leftovers by name. Failed writes come back as values with a message, while the shorter
 * reading calls drop theirs. The folder must exist before a write, which does not create it.
 */
#include "data/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lanshu {

namespace fs = std::filesystem;

namespace {

// Takes the reason from errno, so it has to run before close or unlink can overwrite it.
std::string 系统错误(const char* 做什么, const fs::path& 路径) {
    return std::string(做什么) + " " + 路径.string() + ": " + std::strerror(errno);
}

}  // namespace

std::string 临时文件名(std::string_view 目标名, unsigned 随机数) {
    std::string 名 = ".";
    名 += 目标名;
    名 += '.';
    名 += std::to_string(随机数);
    名 += ".tmp";
    return 名;
}

// Undoes 临时文件名: ".3D.dat.42.tmp" has the middle "3D.dat.42", whose last dot splits off 42 and
// leaves "3D.dat". The result is a view into the argument and is valid only as long as those
// characters are.
std::optional<std::string_view> 临时文件目标(std::string_view 文件名) {
    constexpr std::string_view 尾 = ".tmp";
    if (文件名.size() <= 尾.size() || !文件名.starts_with('.') || !文件名.ends_with(尾))
        return std::nullopt;
    const std::string_view 中 = 文件名.substr(1, 文件名.size() - 1 - 尾.size());
    const std::size_t 点 = 中.rfind('.');
    if (点 == std::string_view::npos || 点 == 0) return std::nullopt;
    const std::string_view 数 = 中.substr(点 + 1);
    // Ten digits are enough for 4294967295, and the limit keeps stoull from throwing out of range.
    if (数.empty() || 数.size() > 10 ||
        !std::all_of(数.begin(), 数.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned long long 值 = std::stoull(std::string(数));
    if (值 > std::numeric_limits<unsigned>::max()) return std::nullopt;
    // Rebuilt from its parts the name must come out the same (no leading zero).
    const std::string_view 目标 = 中.substr(0, 点);
    if (临时文件名(目标, static_cast<unsigned>(值)) != 文件名) return std::nullopt;
    return 目标;
}

void 删除残留临时文件(const fs::path& 文件夹,
                      const std::function<bool(std::string_view 目标名)>& 是目标) {
    // Paths are gathered first, since it is unspecified whether a running directory iterator
    // notices removals.
    std::vector<fs::path> 残留;
    std::error_code ec;
    for (fs::directory_iterator 项(文件夹, ec), 末; !ec && 项 != 末; 项.increment(ec)) {
        const std::string 名 = 项->path().filename().string();
        const auto 目标 = 临时文件目标(名);
        std::error_code 类型错误;
        if (目标 && 是目标(*目标) && 项->symlink_status(类型错误).type() == fs::file_type::regular)
            残留.push_back(项->path());
    }
    for (const auto& 路径 : 残留) fs::remove(路径, ec);
}

写入结果 原子写文件(const fs::path& 路径, std::string_view 内容) {
    // A unique temporary name beside the target, so the rename stays on one
    // file system and never replaces the old file with a partial one.
    std::random_device 源;
    const fs::path 临时 = 路径.parent_path() / 临时文件名(路径.filename().string(), 源());
    // O_EXCL refuses a name that already exists, so another writer's temporary file is not
    // overwritten.
    const int fd = ::open(临时.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return {false, 系统错误("cannot create", 临时)};
    const char* 数据 = 内容.data();
    std::size_t 余 = 内容.size();
    while (余 > 0) {
        const ssize_t n = ::write(fd, 数据, 余);
        if (n < 0) {
            if (errno == EINTR) continue;
            写入结果 失败{false, 系统错误("cannot write", 临时)};
            ::close(fd);
            ::unlink(临时.c_str());
            return 失败;
        }
        数据 += n;
        余 -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        写入结果 失败{false, 系统错误("cannot write", 临时)};
        ::unlink(临时.c_str());
        return 失败;
    }
    // Reached only after fsync and close succeed, because a late write error must not replace the
    // old file.
    if (std::rename(临时.c_str(), 路径.c_str()) != 0) {
        写入结果 失败{false, 系统错误("cannot replace", 路径)};
        ::unlink(临时.c_str());
        return 失败;
    }
    return {};
}

读取结果 尝试读取文件(const fs::path& 路径) {
    // Non-blocking open: a pipe must not wait for a writer.
    const int fd = ::open(路径.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {std::nullopt, 系统错误("cannot read", 路径)};
    读取结果 结果;
    struct stat 状态 {};
    if (::fstat(fd, &状态) != 0) {
        结果.错误 = 系统错误("cannot read", 路径);
    } else if (!S_ISREG(状态.st_mode)) {
        // A folder fails on read, and a pipe could block for good.
        结果.错误 = "cannot read " + 路径.string() + ": not a regular file";
    } else {
        // An empty file yields an empty string; nullopt is kept for failure.
        结果.内容.emplace();
        结果.内容->reserve(static_cast<std::size_t>(状态.st_size));
        char 块[65536];
        for (;;) {
            const ssize_t n = ::read(fd, 块, sizeof 块);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                结果.错误 = 系统错误("cannot read", 路径);
                结果.内容.reset();
                break;
            }
            结果.内容->append(块, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return 结果;
}

std::optional<std::string> 读取文件(const fs::path& 路径) { return 尝试读取文件(路径).内容; }

// A missing or unreadable file looks the same as an empty one here.
std::string 读文件(const fs::path& 路径) { return 读取文件(路径).value_or(std::string()); }

// The second initialiser reads the member, as the parameter is already moved from, so 运行目录_ must
// be declared first.
数据目录::数据目录(fs::path 运行目录)
    : 运行目录_(std::move(运行目录)), 数据文件夹_(运行目录_ / "岚枢星仪") {}

fs::path 数据目录::路径(std::string_view 文件名) const { return 数据文件夹_ / fs::path(文件名); }

void 数据目录::创建文件夹() const {
    std::error_code ec;
    fs::create_directory(数据文件夹_, ec);
}

bool 数据目录::存在(std::string_view 文件名) const {
    std::error_code ec;
    return fs::is_regular_file(路径(文件名), ec);
}

std::string 数据目录::读全部(std::string_view 文件名) const { return 读文件(路径(文件名)); }

写入结果 数据目录::写全部(std::string_view 文件名, std::string_view 内容) const {
    return 原子写文件(路径(文件名), 内容);
}

// False covers both a missing file and a failed removal.
bool 数据目录::删除(std::string_view 文件名) const {
    std::error_code ec;
    return fs::remove(路径(文件名), ec);
}

}  // namespace lanshu

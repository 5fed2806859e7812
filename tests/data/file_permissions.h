#pragma once
// Files the program cannot read or folders it cannot write, also when the
// tests run as root: root passes permission checks through two capabilities,
// which this thread gives up for as long as the object lives (they stay
// permitted and come back in the destructor). Without them the calling
// thread meets permissions as any user does.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace lanshu::test {

class 遵守文件权限 {
public:
    遵守文件权限() { 设置(false); }
    ~遵守文件权限() { 设置(true); }
    遵守文件权限(const 遵守文件权限&) = delete;
    遵守文件权限& operator=(const 遵守文件权限&) = delete;

private:
    static void 设置(bool 越过) {
        __user_cap_header_struct 头{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct 数据[2]{};
        if (::syscall(SYS_capget, &头, 数据) != 0) return;
        constexpr unsigned 越过权限 = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (越过)
            数据[0].effective |= 数据[0].permitted & 越过权限;
        else
            数据[0].effective &= ~越过权限;
        ::syscall(SYS_capset, &头, 数据);
    }
};

// A path whose every read fails with an I/O error (EIO) although it opens
// as a regular file: a link to this process's own memory, read at address 0.
inline void 链接到读不出的文件(const std::filesystem::path& 路径) {
    std::filesystem::create_symlink("/proc/self/mem", 路径);
}

}  // namespace lanshu::test

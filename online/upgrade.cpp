#include "online/upgrade.h"

#include <algorithm>
#include <cfloat>
#include <system_error>

#include "data/text_list.h"

namespace lanshu {

namespace fs = std::filesystem;

float 发布版本(std::string_view 文本) {
    // A number beyond a float's range would make the conversion undefined.
    const double 数 = 到数值(文本);
    return static_cast<float>(std::clamp<double>(数, -FLT_MAX, FLT_MAX));
}

bool 有新版本(std::string_view 发布文本) { return 发布版本(发布文本) > 内置版本; }

fs::path 升级程序路径(const fs::path& 运行目录) {
    // A leading dot is what hides a file here; the name is the program's own.
    return 运行目录 / ".福彩3d岚枢星仪在线升级程序";
}

bool 是升级程序文件(const fs::path& 自身文件) {
    return 自身文件.has_parent_path() && 自身文件 == 升级程序路径(自身文件.parent_path());
}

写入结果 写出升级程序(const fs::path& 运行目录, std::string_view 字节) {
    const fs::path 路径 = 升级程序路径(运行目录);
    写入结果 结果 = 原子写文件(路径, 字节);
    if (!结果) return 结果;
    std::error_code ec;
    fs::permissions(路径,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    if (ec) return {false, "cannot make " + 路径.string() + " executable: " + ec.message()};
    return 结果;
}

}  // namespace lanshu

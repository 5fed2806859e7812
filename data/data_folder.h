#pragma once
// The one way the core reaches files: an object rooted at the program's
// directory (a test passes a temporary one). Data files live in the data
// folder under it; a few files (the saved result) live in the directory itself.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lanshu {

// The outcome of a write the caller may have to report.
struct 写入结果 {
    bool 成功 = true;
    std::string 错误;  // what failed, for the user (UTF-8)
    explicit operator bool() const { return 成功; }
};

// Writes the bytes whole: a temporary file in the same folder, then a rename
// over the old one, so a crash or a full disk never leaves a half-written file.
写入结果 原子写文件(const std::filesystem::path& 路径, std::string_view 内容);

// The temporary file a write of 目标名 goes through:
// "." + 目标名 + "." + the random number in decimal + ".tmp".
std::string 临时文件名(std::string_view 目标名, unsigned 随机数);

// The target of 文件名 when it is exactly a name 临时文件名 makes; no target
// for any other name (".3D.dat.tmp", ".3D.dat.12x.tmp", ".3D.dat.012.tmp").
std::optional<std::string_view> 临时文件目标(std::string_view 文件名);

// Removes from 文件夹 the temporary files that writes cut off between the
// temporary file and the rename (a kill, a power cut) left behind, for the
// targets 是目标 accepts; every other file stays. Failures are ignored.
void 删除残留临时文件(const std::filesystem::path& 文件夹,
                      const std::function<bool(std::string_view 目标名)>& 是目标);

// The bytes of a file, or why they could not be read.
struct 读取结果 {
    std::optional<std::string> 内容;
    std::string 错误;  // what failed, for the user (UTF-8); empty when read
};

// Reads the bytes whole; no text when the file cannot be read (missing, a
// folder or another non-regular file, no permission, a read error), and why.
读取结果 尝试读取文件(const std::filesystem::path& 路径);

// Reads the bytes whole; a missing or unreadable file reads as the empty text.
std::string 读文件(const std::filesystem::path& 路径);

// Reads the bytes of a file the user chose; no text when it cannot be read.
std::optional<std::string> 读取文件(const std::filesystem::path& 路径);

class 数据目录 {
public:
    explicit 数据目录(std::filesystem::path 运行目录);

    const std::filesystem::path& 运行目录() const { return 运行目录_; }
    // 运行目录 + "岚枢星仪/".
    const std::filesystem::path& 数据文件夹() const { return 数据文件夹_; }
    // A file in the data folder.
    std::filesystem::path 路径(std::string_view 文件名) const;

    // Creates the data folder; an existing folder or a failure is ignored.
    void 创建文件夹() const;
    bool 存在(std::string_view 文件名) const;
    std::string 读全部(std::string_view 文件名) const;
    写入结果 写全部(std::string_view 文件名, std::string_view 内容) const;
    bool 删除(std::string_view 文件名) const;

private:
    std::filesystem::path 运行目录_;
    std::filesystem::path 数据文件夹_;
};

}  // namespace lanshu

/*
 * Exercises the upgrade rules without a window or a network: whether a published version text
 * calls for an upgrade, and how the upgrader is written to disk and recognised again. The last
 * three tests hang together through the path that 升级程序路径 derives from a folder.
 */
#include "online/upgrade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_folder.h"
#include "tests/data/test_dir.h"

namespace lanshu {
namespace {

namespace fs = std::filesystem;

TEST(版本判定, 只有发布的单精度数更大才升级) {
    const struct {
        const char* 发布;
        bool 升级;
    } 表[] = {
        {"3.3", true},
        {"3.3\r\n", true},
        {"4", true},
        {"3.2", false},
        {"3.2\r\n", false},
        {"3.1", false},
        // Equal as 4-byte floats, though greater as doubles.
        {"3.20000001", false},
        {"3.2000005", true},
        {"abc", false},
        {"", false},  // no network
        {"-5", false},
        {"999999999999999999999999999999999999999999999999999999999999", true},  // beyond a float's range
    };
    // The turning point is 3.2 itself. Floats near it lie about 0.00000024 apart, so 3.20000001
    // rounds to the same float, while 3.2000005 lands about two steps higher.
    for (const auto& 例 : 表) EXPECT_EQ(有新版本(例.发布), 例.升级) << 例.发布;
    EXPECT_EQ(发布版本("abc"), 0.0f);
}

TEST(写出升级程序, 隐藏可执行且整体替换旧文件) {
    test::临时目录 目录;
    const fs::path 路径 = 升级程序路径(目录.路径());
    EXPECT_EQ(路径.parent_path(), 目录.路径());
    EXPECT_EQ(路径.filename().string().front(), '.');

    // The first content is the longer one, so an overwrite that kept the old length would leave a
    // tail and fail the comparison below.
    ASSERT_TRUE(写出升级程序(目录.路径(), "old program, longer than the new one"));
    // The explicit length 9 keeps the bytes after the embedded NUL. The literal is split because E
    // is a hex digit and would be read as part of \x7f.
    const std::string 新(
        std::string("\x7f"
                    "ELF\0\x01new",
                    9));
    ASSERT_TRUE(写出升级程序(目录.路径(), 新));
    EXPECT_EQ(读文件(路径), 新);
    EXPECT_NE(fs::status(路径).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(目录.路径()), fs::directory_iterator()), 1);
}

TEST(升级程序文件, 只有程序写出的隐藏副本才算) {
    const fs::path 目录 = "/opt/lanshu";
    EXPECT_TRUE(是升级程序文件(升级程序路径(目录)));
    EXPECT_TRUE(是升级程序文件(升级程序路径("relative/dir")));
    // The bare file name fails for want of a folder, although the relative folder above is
    // accepted.
    for (const fs::path& 路径 : {目录 / "lanshu_upgrader", 目录 / "福彩3d岚枢星仪在线升级程序",
                                目录 / ".福彩3d岚枢星仪在线升级程序.bak",
                                目录 / ".福彩3d岚枢星仪在线升级程序" / "x",
                                fs::path(".福彩3d岚枢星仪在线升级程序"), fs::path()})
        EXPECT_FALSE(是升级程序文件(路径)) << 路径;
}

TEST(写出升级程序, 写不成时说明原因) {
    test::临时目录 目录;
    const auto 结果 = 写出升级程序(目录.路径() / "no such folder", "x");
    EXPECT_FALSE(结果);
    EXPECT_FALSE(结果.错误.empty());
}

}  // namespace
}  // namespace lanshu

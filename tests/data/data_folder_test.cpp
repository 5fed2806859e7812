/*
 * Checks file access on two levels: the folder object, which takes bare names and works in one
 * subfolder of the program directory, and the free functions, which take whole paths. Each test
 * that touches files gets its own temporary directory, so no state passes from one to the next.
 * Reads are checked for content and for the reason of a failure, writes for leaving the old
 * content in place when they fail. The last two tests cover the temporary names of the atomic
 * write, first the parsing of a name back to its target, then the removal of leftovers that relies
 * on it.
 */
#include "data/data_folder.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "file_permissions.h"
#include "test_dir.h"

namespace lanshu {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, LivesUnderTheProgramDirectory) {
    test::临时目录 t;
    数据目录 目录(t.路径());
    EXPECT_EQ(目录.数据文件夹(), t.路径() / "岚枢星仪");
    EXPECT_EQ(目录.路径("3D.dat"), t.路径() / "岚枢星仪" / "3D.dat");
    目录.创建文件夹();
    目录.创建文件夹();  // an existing folder is no error
    EXPECT_TRUE(fs::is_directory(目录.数据文件夹()));
}

TEST(DataFolder, ReadWriteExistDelete) {
    test::临时目录 t;
    数据目录 目录(t.路径());
    目录.创建文件夹();
    EXPECT_FALSE(目录.存在("a.dat"));
    EXPECT_EQ(目录.读全部("a.dat"), "");
    // The explicit length of 10 takes in the NUL byte; built from the bare literal, the string
    // would end after the nine bytes before it. Line ends, GBK bytes and NUL must all come back
    // unchanged.
    const std::string 字节("0 1 5\r\n\xD7\xE9\0z", 10);
    ASSERT_TRUE(目录.写全部("a.dat", 字节));
    EXPECT_TRUE(目录.存在("a.dat"));
    EXPECT_EQ(目录.读全部("a.dat"), 字节);
    // An empty file and a missing one both read as "", so existence and size are checked
    // separately here.
    ASSERT_TRUE(目录.写全部("a.dat", ""));
    EXPECT_TRUE(目录.存在("a.dat"));
    EXPECT_EQ(fs::file_size(目录.路径("a.dat")), 0u);
    EXPECT_TRUE(目录.删除("a.dat"));
    EXPECT_FALSE(目录.存在("a.dat"));
    EXPECT_FALSE(目录.删除("a.dat"));
}

TEST(DataFolder, ChosenFileReadsWholeOrNotAtAll) {
    test::临时目录 t;
    const std::string 字节("015\r\n\xD7\xE9\0\n", 8);
    ASSERT_TRUE(原子写文件(t.路径() / "a.txt", 字节));
    EXPECT_EQ(读取文件(t.路径() / "a.txt"), 字节);
    ASSERT_TRUE(原子写文件(t.路径() / "empty.txt", ""));
    EXPECT_EQ(读取文件(t.路径() / "empty.txt"), "");
    // The optional result tells a missing file (nullopt) from an empty one, which just above gives
    // a present but empty string.
    EXPECT_EQ(读取文件(t.路径() / "gone.txt"), std::nullopt);
    EXPECT_EQ(读取文件(t.路径()), std::nullopt);  // a folder
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test. The ASSERT matters: had the pipe not been made, the read below would fail
    // merely because the name is missing.
    ASSERT_EQ(::mkfifo((t.路径() / "pipe.txt").c_str(), 0600), 0);
    EXPECT_EQ(读取文件(t.路径() / "pipe.txt"), std::nullopt);  // refused, not waited on
    fs::permissions(t.路径() / "a.txt", fs::perms::none);
    // Declared after the directory object, so it is destroyed first and the capabilities are back
    // before the directory is removed.
    test::遵守文件权限 守;
    EXPECT_EQ(读取文件(t.路径() / "a.txt"), std::nullopt);
}

TEST(DataFolder, FailedReadSaysWhy) {
    test::临时目录 t;
    ASSERT_TRUE(原子写文件(t.路径() / "a.txt", "015"));
    fs::permissions(t.路径() / "a.txt", fs::perms::none);
    test::链接到读不出的文件(t.路径() / "mem");
    // Each reason is the tail of the expected message. Three are the system's own error texts;
    // "not a regular file" is the reader's own wording for a path that exists but is a folder.
    const struct {
        fs::path 路径;
        const char* 原因;
    } 表[] = {
        {t.路径() / "gone.txt", "No such file or directory"},
        {t.路径(), "not a regular file"},
        {t.路径() / "a.txt", "Permission denied"},
        {t.路径() / "mem", "Input/output error"},
    };
    test::遵守文件权限 守;
    for (const auto& 例 : 表) {
        const 读取结果 读 = 尝试读取文件(例.路径);
        EXPECT_FALSE(读.内容) << 例.原因;
        EXPECT_EQ(读.错误, "cannot read " + 例.路径.string() + ": " + 例.原因);
    }
    // The guard is still active here, so this read succeeds through the owner's read bit and not
    // through root's rights.
    fs::permissions(t.路径() / "a.txt", fs::perms::owner_read);
    const 读取结果 好 = 尝试读取文件(t.路径() / "a.txt");
    EXPECT_EQ(好.内容, "015");
    EXPECT_EQ(好.错误, "");
}

TEST(DataFolder, FailedWriteIsReportedAndKeepsTheOldFile) {
    test::临时目录 t;
    数据目录 目录(t.路径());
    // Without the folder nothing can be written, and the caller is told.
    const auto 无夹 = 目录.写全部("3D.dat", "x");
    EXPECT_FALSE(无夹);
    EXPECT_FALSE(无夹.错误.empty());

    目录.创建文件夹();
    ASSERT_TRUE(目录.写全部("3D.dat", "old"));
    // Without the write bit no entry can be added to the folder, while search and read still work.
    // The replacing write needs such a new entry for its temporary file, so it fails before "old"
    // is touched.
    fs::permissions(目录.数据文件夹(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        // The inner scope ends the guard before the permissions are restored and the later write
        // is tried.
        test::遵守文件权限 守;
        EXPECT_FALSE(目录.写全部("3D.dat", "new"));
    }
    fs::permissions(目录.数据文件夹(), fs::perms::owner_all);
    EXPECT_EQ(目录.读全部("3D.dat"), "old");
    // A successful write leaves no temporary file behind.
    ASSERT_TRUE(目录.写全部("3D.dat", "new"));
    // Counts every entry, hidden ones included, so a leftover name starting with a dot would make
    // it 2.
    std::size_t 文件数 = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(目录.数据文件夹())) ++文件数;
    EXPECT_EQ(文件数, 1u);
    EXPECT_EQ(目录.读全部("3D.dat"), "new");
}

TEST(DataFolder, TemporaryNamesOfTheAtomicWrite) {
    // The form is a dot, the target name, a dot, the number and ".tmp".
    EXPECT_EQ(临时文件名("3D.dat", 123), ".3D.dat.123.tmp");
    // A name counts only if the write could have produced it: the number is plain decimal without
    // sign or leading zero, at most 4294967295, and the target is not empty. So "012" is refused
    // although it has digits only, and "..5.tmp" because nothing stands between its two dots.
    const struct {
        const char* 名;
        const char* 目标;  // nullptr: no temporary name of the write
    } 表[] = {
        {".3D.dat.123.tmp", "3D.dat"},
        {".jjfx.dat.0.tmp", "jjfx.dat"},
        {".3D.dat.4294967295.tmp", "3D.dat"},
        {".notes.txt.5.tmp", "notes.txt"},  // a name of the shape: the caller decides
        {"..hidden.7.tmp", ".hidden"},
        {".3D.dat.tmp", nullptr},
        {".3D.dat.12x.tmp", nullptr},
        {".3D.dat.012.tmp", nullptr},
        {".3D.dat.-5.tmp", nullptr},
        {".3D.dat.+5.tmp", nullptr},
        {".3D.dat..tmp", nullptr},
        {".3D.dat.4294967296.tmp", nullptr},  // beyond the random number's range
        {".3D.dat.99999999999.tmp", nullptr},
        {"3D.dat.5.tmp", nullptr},
        {".3D.dat.5.tmp~", nullptr},
        {".3D.dat.5.TMP", nullptr},
        {"..5.tmp", nullptr},
        {".5.tmp", nullptr},
        {".tmp", nullptr},
        {"", nullptr},
    };
    for (const auto& 例 : 表) {
        const auto 目标 = 临时文件目标(例.名);
        // A null target must be told apart first, since a string_view must not be built from a
        // null pointer.
        if (例.目标)
            EXPECT_EQ(目标, std::string_view(例.目标)) << 例.名;
        else
            EXPECT_EQ(目标, std::nullopt) << 例.名;
    }
}

TEST(DataFolder, LeftoverTemporaryFilesOfTheGivenTargetsAreRemoved) {
    test::临时目录 t;
    // The two names with numbers 77 and 8 lead to 3D.dat and must go. The one for a.dat is well
    // formed, but the predicate refuses its target; the rest are not temporary names at all.
    for (const char* 名 : {".3D.dat.77.tmp", ".3D.dat.8.tmp", ".a.dat.9.tmp", ".3D.dat.tmp",
                           ".3D.dat.12x.tmp", "3D.dat"})
        ASSERT_TRUE(原子写文件(t.路径() / 名, "x"));
    fs::create_directory(t.路径() / ".3D.dat.5.tmp");  // only files are removed
    删除残留临时文件(t.路径(), [](std::string_view 名) { return 名 == "3D.dat"; });
    std::set<std::string> 余下;
    for (const auto& e : fs::directory_iterator(t.路径())) 余下.insert(e.path().filename());
    EXPECT_EQ(余下, (std::set<std::string>{".a.dat.9.tmp", ".3D.dat.tmp", ".3D.dat.12x.tmp",
                                           "3D.dat", ".3D.dat.5.tmp"}));
    删除残留临时文件(t.路径() / "missing", [](std::string_view) { return true; });  // no folder: nothing
}

}  // namespace
}  // namespace lanshu

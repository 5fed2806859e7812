#pragma once
// The real main window on a temporary program directory, with a recording
// platform, and the few helpers the window tests share.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "kit/ui_text.h"
#include "tests/app/recording_platform.h"
#include "tests/data/file_permissions.h"

namespace lanshu::test {

inline std::string 读字节(const std::filesystem::path& 路径) {
    std::ifstream 流(路径, std::ios::binary);
    return {std::istreambuf_iterator<char>(流), std::istreambuf_iterator<char>()};
}

inline void 写字节(const std::filesystem::path& 路径, const std::string& 内容) {
    std::filesystem::create_directories(路径.parent_path());
    std::ofstream(路径, std::ios::binary) << 内容;
}

// 200 draws, oldest first, CR LF after every record; the newest is 2006058 985.
inline std::string 二百期历史(const char* 换行符 = "\r\n") {
    std::string 文本;
    unsigned 种子 = 12345;
    for (int i = 0; i < 200; ++i) {
        // 142 draws of 2005 (217 .. 358), then 2006001 .. 2006058.
        const int 期号 = i < 142 ? 2005217 + i : 2006001 + (i - 142);
        std::string 奖号;
        if (i == 199) {
            奖号 = "985";
        } else {
            for (int k = 0; k < 3; ++k) {
                种子 = 种子 * 1103515245u + 12345u;
                奖号 += static_cast<char>('0' + (种子 >> 16) % 10);
            }
        }
        文本 += std::to_string(期号) + " " + 奖号 + 换行符;
    }
    return 文本;
}

struct 窗口夹具 {
    QTemporaryDir 临时;
    记录平台 平台;
    std::unique_ptr<MainWindow> 窗口;

    窗口夹具() { 窗口 = std::make_unique<MainWindow>(平台, 运行目录()); }

    std::filesystem::path 运行目录() const { return 临时.path().toStdString(); }
    std::filesystem::path 数据(const std::string& 文件名) const {
        return 运行目录() / "岚枢星仪" / 文件名;
    }
    void 放入(const std::string& 文件名, const std::string& 内容) const { 写字节(数据(文件名), 内容); }
    void 放入夹具(const std::string& 文件名) const {
        放入(文件名, 读字节(std::filesystem::path(LANSHU_FIXTURES) / "app" / 文件名));
    }

    // Every page made at once, as if each had been brought forward: for the
    // tests of a feature that reach its units directly. The lookups below
    // make nothing, so a test that goes the user's way finds what the user sees.
    void 建立全部页面() const { 窗口->页面(); }

    template <class T = QWidget>
    T* 单元(const char* 名字) const {
        T* w = 窗口->findChild<T*>(QString::fromUtf8(名字));
        if (!w) qFatal("no unit %s", 名字);
        return w;
    }
    // The name assistive technology reads for the unit.
    QString 无障碍名(const char* 名字) const {
        QAccessibleInterface* 接口 = QAccessible::queryAccessibleInterface(单元(名字));
        return 接口 ? 接口->text(QAccessible::Name) : QString();
    }
    // Visibility as the handlers set it, whichever page is in front; a unit
    // not made yet is not in view either.
    bool 可见(const char* 名字) const {
        QWidget* w = 窗口->findChild<QWidget*>(QString::fromUtf8(名字));
        return w && w->isVisibleTo(w->parentWidget());
    }
    void 按下(const char* 名字) const {
        QTest::mousePress(单元(名字), Qt::LeftButton, {}, QPoint(4, 4));
    }
    void 单击(const char* 名字) const { QTest::mouseClick(单元<QAbstractButton>(名字), Qt::LeftButton); }

    // The start-up where nothing can be written into the data folder (a
    // read-only folder, a full disk): the files put there before stay.
    bool 只读启动() const {
        const auto 数据夹 = 运行目录() / "岚枢星仪";
        std::filesystem::permissions(数据夹, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
        bool 启动;
        {
            遵守文件权限 守;
            启动 = 窗口->_启动窗口_创建完毕();
        }
        std::filesystem::permissions(数据夹, std::filesystem::perms::owner_all);
        return 启动;
    }
};

// A started window with a valid history, shown offscreen.
struct 已启动窗口 : 窗口夹具 {
    已启动窗口() {
        放入("3D.dat", 二百期历史());
        if (!窗口->_启动窗口_创建完毕()) qFatal("start-up failed");
        窗口->show();
        if (!QTest::qWaitForWindowExposed(窗口.get())) qFatal("window not exposed");
    }
};

// Runs 操作 on the modal window the handler opens, then closes it, so a
// failing check never leaves the test waiting on an open dialog.
struct 模态查找 {
    std::function<void(QDialog&)> 操作;
    bool 见到 = false;
    bool 结束 = false;
};

inline void 找模态窗口(std::shared_ptr<模态查找> 查, int 余) {
    if (查->结束) return;
    auto* 窗 = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!窗) {
        if (余 > 0) QTimer::singleShot(10, [查, 余] { 找模态窗口(查, 余 - 1); });
        return;
    }
    查->见到 = true;
    查->操作(*窗);
    if (窗->isVisible()) 窗->reject();
}

inline void 在模态窗口中(std::function<void(QDialog&)> 操作, const std::function<void()>& 处理) {
    auto 查 = std::make_shared<模态查找>();
    查->操作 = std::move(操作);
    QTimer::singleShot(0, [查] { 找模态窗口(查, 200); });
    处理();
    查->结束 = true;
    QVERIFY2(查->见到, "no modal window was opened");
}

// The core's GBK conversion, kept out of this header: moc cannot read gbk.h.
std::string GBK(std::string_view utf8);

}  // namespace lanshu::test

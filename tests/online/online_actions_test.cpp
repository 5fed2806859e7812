// The online features on the real window against a loopback server: the test
// numbers and ball orders, the video link, the announcement and tutorial
// windows opened modally from the toolbar, the maker's site, and the upgrade
// down to the real upgrader removing its own file.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/click_label.h"
#include "kit/ui_text.h"
#include "online/hosts.h"
#include "online/upgrade.h"
#include "tests/app/window_fixture.h"
#include "tests/online/loopback_server.h"

using namespace lanshu;
using namespace lanshu::test;

namespace {

const std::string 横线(68, '-');

std::string 夹具页(const char* 名) {
    return 读字节(std::filesystem::path(LANSHU_FIXTURES) / "online" / 名);
}

bool 等待光标在() {
    const QCursor* 光标 = QGuiApplication::overrideCursor();
    return 光标 && 光标->shape() == Qt::WaitCursor;
}

// Serves fixed bodies by path (GBK, as the server sees the decoded path) and
// notes the progress bar and the wait cursor at every request.
struct 页面服务器 {
    回环服务器 服务器;
    std::map<std::string, std::string> 页面;
    std::function<int()> 进度;  // read on the server's thread, while the window waits
    std::mutex 锁;
    std::vector<std::pair<std::string, int>> 请求;
    std::vector<bool> 等待;  // the wait cursor was on

    // Every request came while the wait cursor was on, and it is off now.
    bool 只在等待中() {
        std::lock_guard 守(锁);
        return !等待.empty() && std::all_of(等待.begin(), 等待.end(), [](bool b) { return b; }) &&
               !QGuiApplication::overrideCursor();
    }

    std::string 启动() {
        服务器.服务().Get(".*", [this](const httplib::Request& 请, httplib::Response& 答) {
            std::lock_guard 守(锁);
            请求.emplace_back(请.path, 进度 ? 进度() : -1);
            等待.push_back(等待光标在());
            const auto 页 = 页面.find(请.path);
            if (页 == 页面.end()) {
                答.status = 404;
                return;
            }
            答.set_content(页->second, "text/html");
        });
        return 服务器.启动();
    }
};

// A started window whose online hosts all point at the given host.
struct 在线夹具 : 窗口夹具 {
    explicit 在线夹具(const std::string& 主机, const std::string& 网络 = "") {
        放入("settings.ini", "[hosts]\r\ntest_numbers=" + 主机 + "\r\nvideo=" + 主机 +
                                 "\r\nmaker=" + 主机 + "\r\n[network]\r\n" + 网络);
        放入("3D.dat", 二百期历史());
        if (!窗口->_启动窗口_创建完毕()) qFatal("start-up failed");
        窗口->show();
        if (!QTest::qWaitForWindowExposed(窗口.get())) qFatal("window not exposed");
    }
    QString 输出() const { return 单元<QPlainTextEdit>("显示编辑框")->toPlainText(); }
};

template <class T = QWidget>
T* 子(const QWidget& 窗, const char* 名) {
    T* w = 窗.findChild<T*>(QString::fromUtf8(名));
    if (!w) qFatal("no unit %s", 名);
    return w;
}

void 按(const QWidget& 窗, const char* 名) {
    QTest::mousePress(子(窗, 名), Qt::LeftButton, {}, QPoint(4, 4));
}

QString 本地网址(const std::string& 主机, const char* 路径) {
    return 网址文本("http://" + 主机 + GBK(路径));
}

}  // namespace

class OnlineActionsTest : public QObject {
    Q_OBJECT

private slots:
    void testNumbersAndBallOrders();
    void aDeadHostCostsOneTimeOutPerAction();
    void unsetHostsAreToldByKey();
    void videoOpensOnlyAnAbsoluteLink();
    void noticeWindowFromTheToolbar();
    void tutorialWindowFromTheToolbar();
    void siteMenuOpensTheHomePage();
    void pagesThatCannotBeOpenedAreTold();
    void upToDateVersions();
    void newerVersionHandsOverToTheUpgrader();
    void failedHandOverKeepsTheProgramOpen();
};

void OnlineActionsTest::testNumbersAndBallOrders() {
    页面服务器 服务;
    服务.页面["/index.asp"] = 夹具页("index.asp");
    服务.页面["/sjsxmore.asp"] = 夹具页("sjsxmore.asp");
    const std::string 主机 = 服务.启动();
    在线夹具 夹(主机);
    auto* 条 = 夹.单元<QProgressBar>("进度条1");
    服务.进度 = [条] { return 条->isVisible() ? 条->value() : -1; };

    夹.按下("透明标签5");

    const std::string 期望 = GBK("\r\n \r\n2006059试机号:3 8 1   0 7\r\n") + 横线 +
                             GBK("2006059试机摆球顺序:\r\n百:3\r\n十:8\r\n个:1\r\n\r\n") + 横线 +
                             GBK("2006059开奖摆球顺序:\r\n百:5\r\n十:2\r\n个:9\r\n\r\n") + 横线;
    QCOMPARE(框内文本(夹.输出()), 期望);
    QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 1);
    QVERIFY(夹.可见("显示编辑框"));
    QVERIFY(!夹.可见("高级选择夹1"));
    QVERIFY(!夹.可见("画板2"));
    // The bar at 2 while the index page is fetched, at 90 for the ball orders.
    const std::vector<std::pair<std::string, int>> 请求 = {{"/index.asp", 2},
                                                           {"/sjsxmore.asp", 90}};
    QCOMPARE(服务.请求, 请求);
    QVERIFY(服务.只在等待中());
    QVERIFY(!条->isVisible());
    QCOMPARE(条->value(), 0);
}

void OnlineActionsTest::videoOpensOnlyAnAbsoluteLink() {
    const struct {
        const char* 页;  // the video index; nullptr: not served
        const char* 打开;
    } 表[] = {
        {"all.asp", "http://video.example/movie/live3d.asp"},
        {nullptr, nullptr},
    };
    for (const auto& 例 : 表) {
        页面服务器 服务;
        if (例.页) 服务.页面["/movie/all.asp"] = 夹具页(例.页);
        在线夹具 夹(服务.启动());
        夹.按下("透明标签6");
        const std::vector<QString> 期望 =
            例.打开 ? std::vector<QString>{QString::fromUtf8(例.打开)} : std::vector<QString>{};
        QCOMPARE(夹.平台.网址, 期望);
        QVERIFY(服务.只在等待中());
        QCOMPARE(夹.单元<QTabWidget>("选择夹1")->currentIndex(), 10);  // no page switch
        QVERIFY(夹.平台.消息.empty());
    }
    // A relative link, a file and a program cut from the page are not opened.
    for (const char* 链接 : {"/movie/live.asp", "file:///etc/passwd", "/usr/bin/xterm"}) {
        页面服务器 服务;
        服务.页面["/movie/all.asp"] = GBK("中国福利彩票3D开奖实况<a href='") + 链接 + "'>live</a>";
        在线夹具 夹(服务.启动());
        夹.按下("透明标签6");
        QVERIFY2(夹.平台.网址.empty(), 链接);
    }
}

void OnlineActionsTest::noticeWindowFromTheToolbar() {
    页面服务器 服务;
    服务.页面["/img/xb.txt"] = 夹具页("xb.txt");
    const std::string 主机 = 服务.启动();
    在线夹具 夹(主机);

    QString 标题, 前, 后;
    QSize 大小;
    QStringList 按钮;
    在模态窗口中(
        [&](QDialog& 窗) {
            QCOMPARE(窗.objectName(), 中("公告窗口"));
            标题 = 窗.windowTitle();
            大小 = 窗.size();
            for (const char* 名 : {"按钮1", "按钮3", "按钮2"})
                按钮 << 子<QPushButton>(窗, 名)->text();
            auto* 板 = 子<QPlainTextEdit>(窗, "编辑框1");
            前 = 板->toPlainText();
            QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
            QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
            后 = 板->toPlainText();
            QTest::mouseClick(子<QPushButton>(窗, "按钮3"), Qt::LeftButton);
            QTest::mouseClick(子<QPushButton>(窗, "按钮2"), Qt::LeftButton);
            QVERIFY(!窗.isVisible());
        },
        [&] { 夹.按下("透明标签7"); });

    QCOMPARE(标题, 中("        公   告"));
    QCOMPARE(大小, QSize(501, 414));
    QCOMPARE(按钮, QStringList({中("查看公告"), 中("给客服留言"), 中("退  出")}));
    const QString 横幅 = QString(24, u' ') + "\n" + QString(24, u' ') + 中("公 告 浏 览 栏") +
                         "\n" + QString(10, u' ') + QString(44, u'-') + "\n";
    QCOMPARE(前, 横幅);
    // Twice, one right after the other; the markup shown as it stands.
    const QString 公告 = 中("公告：3.3版已发布，请点击“软件更新”。<b>谢谢</b>");
    QCOMPARE(后, 横幅 + 公告 + 公告);
    QVERIFY(服务.只在等待中());
    QCOMPARE(夹.平台.网址, std::vector<QString>{本地网址(主机, "/liuyan/book_write.asp")});

    // No notice on the server: "没有公告", again without a line end.
    服务.页面.clear();
    在模态窗口中(
        [&](QDialog& 窗) {
            QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
            QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
            后 = 子<QPlainTextEdit>(窗, "编辑框1")->toPlainText();
        },
        [&] { 夹.按下("透明标签7"); });
    QCOMPARE(后, 横幅 + 中("没有公告没有公告"));
}

void OnlineActionsTest::tutorialWindowFromTheToolbar() {
    页面服务器 服务;
    for (const char* 名 : {"zxsk1.txt", "zxsk2.txt", "zxsk3.txt", "shipingengxin.txt"})
        服务.页面[std::string("/img/") + 名] = 夹具页(名);
    const std::string 主机 = 服务.启动();
    在线夹具 夹(主机);

    QString 标题;
    QSize 大小;
    QStringList 行, 公告;
    bool 框在括号内 = true;
    在模态窗口中(
        [&](QDialog& 窗) {
            QCOMPARE(窗.objectName(), 中("教程窗口"));
            标题 = 窗.windowTitle();
            大小 = 窗.size();
            for (const char* 名 : {"文字教程透明标签", "透明标签1", "透明标签2", "透明标签5",
                                   "透明标签3", "标签2", "标签3"})
                行 << 子<QLabel>(窗, 名)->text();
            行 << 子<QPushButton>(窗, "按钮2")->text() << 子<QPushButton>(窗, "按钮1")->text();
            // The first three boxes sit on their lines, inside the window.
            for (const auto& [框名, 行名] :
                 {std::pair{"编辑框1", "透明标签1"}, std::pair{"编辑框2", "透明标签2"},
                  std::pair{"编辑框3", "透明标签5"}}) {
                const QRect 框 = 子(窗, 框名)->geometry(), 线 = 子(窗, 行名)->geometry();
                框在括号内 = 框在括号内 && 框.y() == 线.y() && 框.left() > 线.left() + 100 &&
                             框.right() < 线.right() && 窗.rect().contains(框);
            }
            QTest::mouseClick(子<QPushButton>(窗, "按钮2"), Qt::LeftButton);
            for (const char* 名 : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"})
                公告 << 子<QLineEdit>(窗, 名)->text();
            for (const char* 名 :
                 {"文字教程透明标签", "透明标签1", "透明标签2", "透明标签5", "透明标签3", "标签2"})
                按(窗, 名);
            QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
            QVERIFY(!窗.isVisible());
        },
        [&] { 夹.按下("透明标签8"); });

    QCOMPARE(标题, 中("选择教程"));
    QCOMPARE(大小, QSize(380, 304));
    QCOMPARE(行, QStringList({中("一） 点击打开文字教程"),
                              中("二） 点击在线收看视频教程 （") + QString(31, u' ') + 中("）。"),
                              中("三） 点击在线收看视频教程 （") + QString(31, u' ') + ").",
                              中("四） 点击在线收看视频教程 （") + QString(31, u' ') + ").",
                              中("五） 点击在线收看视频教程 （    三步搞定组选投注过滤      )."),
                              中("点击进入软件下载网站"), 中("视频教程在不断更新中"),
                              中("在线查看视频教程是否更新"), 中("退 出")}));
    QVERIFY(框在括号内);
    QVERIFY(服务.只在等待中());
    QCOMPARE(公告, QStringList({中("第一集 安装与更新"), 中("第二集 模式分析"),
                                中("第三集 字符串过滤"), 中("视频教程已更新到第三集")}));
    QCOMPARE(夹.平台.文档,
             std::vector<QString>{QString::fromStdString(夹.数据("bangzhu.html").string())});
    const std::vector<QString> 网页 = {
        本地网址(主机, "/img/fspjc01.htm"), 本地网址(主机, "/img/fspjc02.htm"),
        本地网址(主机, "/img/tzfc3.htm"), 本地网址(主机, "/演示.htm"), 本地网址(主机, "")};
    QCOMPARE(夹.平台.网址, 网页);
    // The Chinese path as its GBK bytes, the way the fetch sends it.
    QCOMPARE(网页[3], QString::fromStdString("http://" + 主机 + "/%D1%DD%CA%BE.htm"));
}

double 秒自(std::chrono::steady_clock::time_point 起) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
}

void OnlineActionsTest::aDeadHostCostsOneTimeOutPerAction() {
    // Set but never answering: each action waits one time-out (1 s here),
    // not one per file, and shows what an unreachable host gives.
    静默服务器 静默;
    在线夹具 夹(静默.主机(), "connect_timeout=2\r\ntimeout=1\r\n");

    auto 起 = std::chrono::steady_clock::now();
    夹.按下("透明标签5");
    double 秒 = 秒自(起);
    QVERIFY2(秒 >= 0.9 && 秒 < 1.8, qPrintable(QString::number(秒)));
    QCOMPARE(夹.输出(), 显示文本(GBK("\r\n \r\n试机号:   \r\n") + 横线 +
                                 GBK("试机摆球顺序:\r\n百:\r\n十:\r\n个:\r\n\r\n") + 横线 +
                                 GBK("开奖摆球顺序:\r\n百:\r\n十:\r\n个:\r\n\r\n") + 横线));
    QVERIFY(夹.可见("显示编辑框"));

    QStringList 公告;
    在模态窗口中(
        [&](QDialog& 窗) {
            for (const char* 名 : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"})
                子<QLineEdit>(窗, 名)->setText("old");
            起 = std::chrono::steady_clock::now();
            QTest::mouseClick(子<QPushButton>(窗, "按钮2"), Qt::LeftButton);
            秒 = 秒自(起);
            for (const char* 名 : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"})
                公告 << 子<QLineEdit>(窗, 名)->text();
        },
        [&] { 夹.按下("透明标签8"); });
    QVERIFY2(秒 >= 0.9 && 秒 < 1.8, qPrintable(QString::number(秒)));
    QCOMPARE(公告, QStringList({"", "", "", ""}));
    QVERIFY(夹.平台.消息.empty());  // an unreachable host is not reported
    QVERIFY(!QGuiApplication::overrideCursor());
}

void OnlineActionsTest::unsetHostsAreToldByKey() {
    // The settings file as created (every host empty), or a value of no
    // host's form: each action that needs the host says which key to fill in
    // and does nothing else.
    using 操作 = std::function<void(在线夹具&)>;
    const auto 窗中 = [](const char* 工具项, std::function<void(QDialog&)> 做) -> 操作 {
        return [工具项, 做](在线夹具& 夹) { 在模态窗口中(做, [&] { 夹.按下(工具项); }); };
    };
    const auto 点 = [](const char* 名) {
        return [名](QDialog& 窗) { QTest::mouseClick(子<QPushButton>(窗, 名), Qt::LeftButton); };
    };
    const auto 压 = [](const char* 名) { return [名](QDialog& 窗) { 按(窗, 名); }; };
    const struct {
        const char* 名;
        主机项 项;
        操作 做;
    } 表[] = {
        {"试机号", 主机项::试机号, [](在线夹具& 夹) { 夹.按下("透明标签5"); }},
        {"开奖收看", 主机项::开奖视频, [](在线夹具& 夹) { 夹.按下("透明标签6"); }},
        {"软件更新", 主机项::软件网站, [](在线夹具& 夹) { 夹.按下("透明标签9"); }},
        {"进入澄湾码艺坊网站", 主机项::软件网站,
         [](在线夹具& 夹) { 夹.单元<QAction>("网站菜单")->trigger(); }},
        {"查看公告", 主机项::软件网站, 窗中("透明标签7", 点("按钮1"))},
        {"给客服留言", 主机项::软件网站, 窗中("透明标签7", 点("按钮3"))},
        {"在线查看视频教程是否更新", 主机项::软件网站, 窗中("透明标签8", 点("按钮2"))},
        {"教程 二）", 主机项::软件网站, 窗中("透明标签8", 压("透明标签1"))},
        {"教程 三）", 主机项::软件网站, 窗中("透明标签8", 压("透明标签2"))},
        {"教程 四）", 主机项::软件网站, 窗中("透明标签8", 压("透明标签5"))},
        {"教程 五）", 主机项::软件网站, 窗中("透明标签8", 压("透明标签3"))},
        {"软件下载网站", 主机项::软件网站, 窗中("透明标签8", 压("标签2"))},
    };
    for (const char* 设置 : {"", "https://maker.example/"}) {
        for (const auto& 例 : 表) {
            if (*设置 && 例.项 != 主机项::软件网站) continue;
            在线夹具 夹(设置);
            const QString 输出 = 夹.输出();
            const int 页 = 夹.单元<QTabWidget>("选择夹1")->currentIndex();
            例.做(夹);
            const QString 名 = QString::fromUtf8(例.名) + " / " + 设置;
            QVERIFY2(夹.平台.消息.size() == 1, qPrintable(名));
            QVERIFY2(夹.平台.消息[0].文本 == 显示文本(未设主机消息({例.项}).文本), qPrintable(名));
            QCOMPARE(夹.平台.消息[0].标题, 中("福彩3d岚枢星仪"));
            QVERIFY2(夹.平台.网址.empty() && 夹.平台.程序.empty() && 夹.平台.文档.empty(),
                     qPrintable(名));
            QVERIFY2(夹.输出() == 输出 && 夹.单元<QTabWidget>("选择夹1")->currentIndex() == 页,
                     qPrintable(名));
            QVERIFY(夹.窗口->isVisible());
            QVERIFY(!QGuiApplication::overrideCursor());
        }
    }
    // The local help is the program's own: no host needed.
    在线夹具 夹("");
    在模态窗口中(压("文字教程透明标签"), [&] { 夹.按下("透明标签8"); });
    QVERIFY(夹.平台.消息.empty());
    QCOMPARE(夹.平台.文档.size(), 1u);
}

void OnlineActionsTest::siteMenuOpensTheHomePage() {
    在线夹具 夹("127.0.0.1:8123");
    夹.单元<QAction>("网站菜单")->trigger();
    QCOMPARE(夹.平台.网址, std::vector<QString>{"http://127.0.0.1:8123"});
}

void OnlineActionsTest::pagesThatCannotBeOpenedAreTold() {
    // The desktop has no program to open a page or the local help.
    页面服务器 服务;
    服务.页面["/movie/all.asp"] = 夹具页("all.asp");
    const std::string 主机 = 服务.启动();
    在线夹具 夹(主机);
    夹.平台.打开成功 = false;

    夹.单元<QAction>("网站菜单")->trigger();
    夹.按下("透明标签6");
    在模态窗口中([&](QDialog& 窗) { QTest::mouseClick(子<QPushButton>(窗, "按钮3"), Qt::LeftButton); },
                 [&] { 夹.按下("透明标签7"); });
    在模态窗口中(
        [&](QDialog& 窗) {
            按(窗, "文字教程透明标签");
            按(窗, "透明标签1");
        },
        [&] { 夹.按下("透明标签8"); });

    const QString 帮助 = QString::fromStdString(夹.数据("bangzhu.html").string());
    const QStringList 地址 = {本地网址(主机, ""), "http://video.example/movie/live3d.asp",
                              本地网址(主机, "/liuyan/book_write.asp"), 帮助,
                              本地网址(主机, "/img/fspjc01.htm")};
    QCOMPARE(夹.平台.消息.size(), static_cast<std::size_t>(地址.size()));
    for (int i = 0; i < 地址.size(); ++i) {
        const 记录消息& 消息 = 夹.平台.消息[static_cast<std::size_t>(i)];
        QCOMPARE(消息.文本, 中("无法打开网页：\n") + 地址[i]);
        QCOMPARE(消息.图标, 消息图标::警告);
        QCOMPARE(消息.按钮, 消息按钮::确定);
    }
    QCOMPARE(夹.平台.文档, std::vector<QString>{帮助});
}

void OnlineActionsTest::upToDateVersions() {
    // nullptr: the version file is not served.
    for (const char* 版本 : {"3.2", "3.1\r\n", "abc", static_cast<const char*>(nullptr)}) {
        页面服务器 服务;
        if (版本) 服务.页面[GBK("/3d版本号.txt")] = 版本;
        在线夹具 夹(服务.启动());
        夹.按下("透明标签9");
        QCOMPARE(夹.平台.消息.size(), 1u);
        QCOMPARE(夹.平台.消息[0].文本, 中("你的软件已是最新版本"));
        QCOMPARE(夹.平台.消息[0].标题, 中("升级信息"));
        QCOMPARE(夹.平台.消息[0].按钮, 消息按钮::确定);
        QVERIFY(夹.平台.程序.empty());
        QVERIFY(!std::filesystem::exists(升级程序路径(夹.运行目录())));
        QVERIFY(夹.窗口->isVisible());
        QVERIFY(服务.只在等待中());
    }
}

void OnlineActionsTest::newerVersionHandsOverToTheUpgrader() {
    页面服务器 服务;
    服务.页面[GBK("/3d版本号.txt")] = "3.3";
    const std::string 主机 = 服务.启动();
    在线夹具 夹(主机);
    夹.按下("透明标签9");

    const std::filesystem::path 路径 = 升级程序路径(夹.运行目录());
    QVERIFY(夹.平台.消息.empty());
    QCOMPARE(夹.平台.程序, std::vector<QString>{QString::fromStdString(路径.string())});
    QVERIFY(!夹.窗口->isVisible());
    QVERIFY(服务.只在等待中());
    // The built upgrader, whole, hidden and executable.
    const QString 文件 = QString::fromStdString(路径.string());
    QVERIFY(QFileInfo(文件).isHidden());
    QVERIFY(QFileInfo(文件).isExecutable());
    QFile 原(QCoreApplication::applicationDirPath() + "/lanshu_upgrader");
    QVERIFY(原.open(QIODevice::ReadOnly));
    QVERIFY(读字节(路径) == 原.readAll().toStdString());

    // The upgrader started as the program starts it, driven from outside by
    // the click probe: "退 出" removes its own file and ends it.
    QProcess 升级;
    auto 环境 = QProcessEnvironment::systemEnvironment();
    环境.insert("QT_QPA_PLATFORM", "offscreen");
    环境.insert("LD_PRELOAD", LANSHU_CLICK_PROBE);
    环境.insert("LANSHU_PROBE_CLICK", 中("按钮1,按钮2"));
    升级.setProcessEnvironment(环境);
    升级.setWorkingDirectory(QString::fromStdString(夹.运行目录().string()));
    升级.start(文件, {});
    QVERIFY(升级.waitForFinished(15000));
    QCOMPARE(升级.exitStatus(), QProcess::NormalExit);
    QCOMPARE(升级.exitCode(), 0);
    // "确定升级" hands the installer on the maker's host to the browser.
    const QStringList 输出 = QString::fromUtf8(升级.readAllStandardOutput()).trimmed().split('\n');
    QCOMPARE(输出, QStringList({中("354x128|本软件发现有新的版本|确定升级|退 出"),
                                "open " + 本地网址(主机, "/福彩3d岚枢星仪.exe")}));
    QVERIFY(!QFileInfo::exists(文件));
    // Nothing else was left in the program's directory.
    QCOMPARE(QDir(QString::fromStdString(夹.运行目录().string()))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({中("岚枢星仪")}));
}

void OnlineActionsTest::failedHandOverKeepsTheProgramOpen() {
    页面服务器 服务;
    服务.页面[GBK("/3d版本号.txt")] = "3.3";
    const std::string 主机 = 服务.启动();
    {
        // The program cannot be started: told, the file removed, the window open.
        在线夹具 夹(主机);
        夹.平台.启动成功 = false;
        夹.按下("透明标签9");
        QCOMPARE(夹.平台.消息.size(), 1u);
        QCOMPARE(夹.平台.消息[0].标题, 中("升级信息"));
        QVERIFY(夹.平台.消息[0].文本.contains(中("无法启动升级程序")));
        QVERIFY(!std::filesystem::exists(升级程序路径(夹.运行目录())));
        QVERIFY(夹.窗口->isVisible());
    }
    {
        // The file cannot be written (a folder stands in its place): told, not started.
        在线夹具 夹(主机);
        std::filesystem::create_directories(升级程序路径(夹.运行目录()) / "x");
        夹.按下("透明标签9");
        QCOMPARE(夹.平台.消息.size(), 1u);
        QVERIFY(夹.平台.消息[0].文本.contains(中("无法写出升级程序")));
        QVERIFY(夹.平台.程序.empty());
        QVERIFY(夹.窗口->isVisible());
    }
}

QTEST_MAIN(OnlineActionsTest)
#include "online_actions_test.moc"

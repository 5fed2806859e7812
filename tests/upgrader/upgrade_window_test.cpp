// 升级窗口 in-process: its units, "确定升级" with and without an address, and
// which own file "退 出" removes; and the real upgrader, run from outside
// under another name, leaving its file in place.

#include "upgrader/upgrade_window.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "kit/ui_text.h"
#include "online/hosts.h"
#include "online/upgrade.h"

using namespace lanshu;

class UpgradeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void unitsAsDesigned();
    void downloadHandsTheAddressToTheBrowser();
    void leaveRemovesOnlyTheHiddenCopy();
    void runFromAnotherNameLeaveKeepsTheFile();
};

namespace {

struct 记录 {
    QStringList 网址, 提示;
    bool 打开成功 = true;  // false: the desktop has no program to open it
    升级服务 服务() {
        return {[this](const QString& a) {
                    网址 << a;
                    return 打开成功;
                },
                [this](const QString& t) { 提示 << t; }};
    }
};

template <class T>
T* 子(const QWidget& 窗, const char* 名) {
    T* w = 窗.findChild<T*>(QString::fromUtf8(名));
    if (!w) qFatal("no unit %s", 名);
    return w;
}

}  // namespace

void UpgradeWindowTest::unitsAsDesigned() {
    记录 录;
    UpgradeWindow 窗(QString(), 录.服务(), QString());
    QCOMPARE(窗.objectName(), QString::fromUtf8("升级窗口"));
    QCOMPARE(窗.size(), QSize(354, 128));
    QVERIFY(!窗.windowTitle().isEmpty());
    auto* 标签2 = 子<QLabel>(窗, "标签2");
    QCOMPARE(标签2->text(), QString::fromUtf8("本软件发现有新的版本"));
    QCOMPARE(标签2->font().families().value(0), QString::fromUtf8("黑体"));
    QCOMPARE(子<QPushButton>(窗, "按钮1")->text(), QString::fromUtf8("确定升级"));
    QCOMPARE(子<QPushButton>(窗, "按钮2")->text(), QString::fromUtf8("退 出"));
    QVERIFY(子<QLabel>(窗, "标签1")->geometry().contains(标签2->geometry()));
}

void UpgradeWindowTest::downloadHandsTheAddressToTheBrowser() {
    const QString 地址 = "http://127.0.0.1:8080/%B8%A3%B2%CA3d.exe";
    记录 录;
    UpgradeWindow 窗(地址, 录.服务(), QString());
    窗.show();
    QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
    QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
    QCOMPARE(录.网址, QStringList({地址, 地址}));  // any number of downloads
    QVERIFY(窗.isVisible());
    QVERIFY(录.提示.isEmpty());

    // Nothing on the desktop opens it: told, with the address.
    录.打开成功 = false;
    QTest::mouseClick(子<QPushButton>(窗, "按钮1"), Qt::LeftButton);
    QCOMPARE(录.提示, QStringList({QString::fromUtf8("无法打开网页：\n") + 地址}));
    QVERIFY(窗.isVisible());

    // No maker host set: the user is told which key to fill in, as by the
    // main program; nothing is opened.
    记录 空;
    UpgradeWindow 无址(QString(), 空.服务(), QString());
    QTest::mouseClick(子<QPushButton>(无址, "按钮1"), Qt::LeftButton);
    QVERIFY(空.网址.isEmpty());
    QCOMPARE(空.提示, QStringList{显示文本(未设主机消息({主机项::软件网站}).文本)});
}

void UpgradeWindowTest::leaveRemovesOnlyTheHiddenCopy() {
    QTemporaryDir 目录;
    const QString 隐藏 = QString::fromStdString(升级程序路径(目录.path().toStdString()).string());
    const struct {
        QString 文件;
        bool 删除;
    } 表[] = {
        {隐藏, true},
        {目录.filePath("lanshu_upgrader"), false},
        {隐藏 + ".bak", false},
    };
    for (const auto& 例 : 表) {
        QFile 文件(例.文件);
        QVERIFY(文件.open(QIODevice::WriteOnly));
        文件.close();
        记录 录;
        UpgradeWindow 窗(QString(), 录.服务(), 例.文件);
        窗.show();
        QTest::mouseClick(子<QPushButton>(窗, "按钮2"), Qt::LeftButton);
        QVERIFY(!窗.isVisible());
        QCOMPARE(QFile::exists(例.文件), !例.删除);
    }
}

void UpgradeWindowTest::runFromAnotherNameLeaveKeepsTheFile() {
    // A copy of the built upgrader under its build name, in a folder of its
    // own, so a fault cannot remove the build's copy.
    QTemporaryDir 目录;
    const QString 程序 = 目录.filePath("lanshu_upgrader");
    QVERIFY(QFile::copy(QStringLiteral(LANSHU_UPGRADER), 程序));
    QProcess 升级;
    auto 环境 = QProcessEnvironment::systemEnvironment();
    环境.insert("QT_QPA_PLATFORM", "offscreen");
    环境.insert("LD_PRELOAD", LANSHU_CLICK_PROBE);
    环境.insert("LANSHU_PROBE_CLICK", QString::fromUtf8("按钮2"));
    升级.setProcessEnvironment(环境);
    升级.setWorkingDirectory(目录.path());
    升级.start(程序, {});
    QVERIFY(升级.waitForFinished(15000));
    QCOMPARE(升级.exitStatus(), QProcess::NormalExit);
    QCOMPARE(升级.exitCode(), 0);  // "退 出" ended it (the probe's time-out exits with 3)
    QVERIFY(QFile::exists(程序));
}

QTEST_MAIN(UpgradeWindowTest)
#include "upgrade_window_test.moc"

// 升级窗口 in-process: its units, and "确定升级" with and without an address.

#include "upgrader/upgrade_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "kit/ui_text.h"
#include "online/hosts.h"

using namespace lanshu;

class UpgradeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void unitsAsDesigned();
    void downloadHandsTheAddressToTheBrowser();
};

namespace {

struct 记录 {
    QStringList 网址, 提示;
    升级服务 服务() {
        return {[this](const QString& a) { 网址 << a; }, [this](const QString& t) { 提示 << t; }};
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

    // No maker host set: the user is told which key to fill in, as by the
    // main program; nothing is opened.
    记录 空;
    UpgradeWindow 无址(QString(), 空.服务(), QString());
    QTest::mouseClick(子<QPushButton>(无址, "按钮1"), Qt::LeftButton);
    QVERIFY(空.网址.isEmpty());
    QCOMPARE(空.提示, QStringList{显示文本(未设主机消息({主机项::软件网站}).文本)});
}

QTEST_MAIN(UpgradeWindowTest)
#include "upgrade_window_test.moc"

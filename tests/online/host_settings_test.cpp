// The settings file: created with every key empty on first use, read back
// with a port, and time-outs that fall back to their defaults.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "online/host_settings.h"

using namespace lanshu;

// Qt Test runs each private slot as a test of its own. Each slot makes its own temporary folder,
// so neither depends on the other having run.
class HostSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void firstUseCreatesEveryKeyEmpty();
    void hostsWithPortsAndTimeouts();
};

namespace {

QString 文件路径(const 数据目录& 目录) {
    return QString::fromStdString(目录.路径("settings.ini").string());
}

// The folder is created first because QFile does not make missing directories. A failed QVERIFY
// returns only from this helper, so the calling slot goes on. The file is closed when f goes out
// of scope, so the content is on disk before the settings are read.
void 写(const 数据目录& 目录, const QByteArray& 内容) {
    目录.创建文件夹();
    QFile f(文件路径(目录));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(内容);
}

// A file that cannot be opened reads as empty, so the contains checks of the callers fail instead
// of passing unnoticed.
QByteArray 读(const 数据目录& 目录) {
    QFile f(文件路径(目录));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

void HostSettingsTest::firstUseCreatesEveryKeyEmpty() {
    QTemporaryDir 临时;
    const 数据目录 目录(临时.path().toStdString());
    目录.创建文件夹();
    // Only the folder exists at this point; the file checked below comes from this call.
    const 网络设置 设置 = 读取网络设置(目录);
    QVERIFY(设置.一号服务器主机.empty() && 设置.二号服务器主机.empty() && 设置.试机号主机.empty() &&
            设置.开奖视频主机.empty() && 设置.软件网站主机.empty());
    QCOMPARE(设置.连接超时秒, 5L);
    QCOMPARE(设置.超时秒, 30L);
    const QByteArray 文件 = 读(目录);
    for (const char* 行 : {"[hosts]", "source1=", "source2=", "test_numbers=", "video=", "maker=",
                          "[network]", "connect_timeout=", "timeout="})
        QVERIFY2(文件.contains(行), 行);
    QVERIFY(!文件.contains("source1=1"));
}

void HostSettingsTest::hostsWithPortsAndTimeouts() {
    QTemporaryDir 临时;
    const 数据目录 目录(临时.path().toStdString());
    写(目录,
      "[hosts]\nsource1=127.0.0.1:8080\nsource2= example.org \nmaker=m.example\n"
      "[network]\nconnect_timeout=abc\ntimeout=7\n");
    const 网络设置 设置 = 读取网络设置(目录);
    QCOMPARE(设置.一号服务器主机, std::string("127.0.0.1:8080"));
    // The value was written with a blank on either side; both are dropped.
    QCOMPARE(设置.二号服务器主机, std::string("example.org"));
    QCOMPARE(设置.软件网站主机, std::string("m.example"));
    // This key is absent from the file written above, so it reads as empty.
    QCOMPARE(设置.试机号主机, std::string());
    QCOMPARE(设置.连接超时秒, 5L);  // not a number: the default
    QCOMPARE(设置.超时秒, 7L);
    // The missing keys are added, the user's values kept.
    const QByteArray 文件 = 读(目录);
    QVERIFY(文件.contains("test_numbers="));
    QVERIFY(文件.contains("source1=127.0.0.1:8080"));
}

QTEST_GUILESS_MAIN(HostSettingsTest)
#include "host_settings_test.moc"

/*
 * Reads the hosts and timeouts from settings.ini. Each value goes through one helper that first
 * writes an empty entry for a missing key, so a read can change the file. Timeouts then replace
 * unusable text by a default.
 */
#include "online/host_settings.h"

#include <QSettings>
#include <QString>

#include "online/hosts.h"

namespace lanshu {
namespace {

QString 取值(QSettings& 设置, std::string_view 键) {
    const QString 名 = QString::fromLatin1(键.data(), static_cast<qsizetype>(键.size()));
    if (!设置.contains(名)) 设置.setValue(名, QString());
    return 设置.value(名).toString().trimmed();
}

long 秒数(QSettings& 设置, const char* 键, long 默认) {
    bool 可读 = false;
    // toLong clears the flag on "" or "5s", and "0" or "-3" fails the test for a positive value.
    const long 值 = 取值(设置, 键).toLong(&可读);
    return 可读 && 值 > 0 ? 值 : 默认;
}

}  // namespace

网络设置 读取网络设置(const 数据目录& 目录) {
    const std::filesystem::path 文件 = 目录.路径("settings.ini");
    QSettings 设置(QString::fromStdString(文件.string()), QSettings::IniFormat);
    网络设置 结果;
    设置.beginGroup("hosts");
    for (const 主机项 项 : 全部主机项) 主机设置(结果, 项) = 取值(设置, 设置键(项)).toStdString();
    设置.endGroup();
    设置.beginGroup("network");
    结果.连接超时秒 = 秒数(设置, "connect_timeout", 网络设置::默认连接超时秒);
    结果.超时秒 = 秒数(设置, "timeout", 网络设置::默认超时秒);
    设置.endGroup();
    return 结果;
}

}  // namespace lanshu

#pragma once
// The one crossing between the core's GBK texts and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace lanshu {

// A UTF-8 literal of the sources (captions, unit names) as a QString.
inline QString 中(const char* utf8) { return QString::fromUtf8(utf8); }

// GBK with CR LF -> QString with the widget's line break.
QString 显示文本(std::string_view gbk);

// QString from a box -> GBK with CR LF line ends.
std::string 框内文本(const QString& 文本);

// A GBK address as the browser takes it: every byte outside printable ASCII
// percent-encoded, so a Chinese path reaches the server as its GBK bytes, the
// way the program's own fetch sends it.
QString 网址文本(std::string_view gbk地址);

}  // namespace lanshu

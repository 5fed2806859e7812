#include "app/ui_text.h"

#include <algorithm>

#include "data/gbk.h"

namespace lanshu {

namespace {

bool 全是ASCII(std::string_view 文本) {
    return std::all_of(文本.begin(), 文本.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

QString 显示文本(std::string_view gbk) {
    // Most texts (numbers, table cells) are plain ASCII, which GBK leaves as it is.
    QString 文本 = 全是ASCII(gbk) ? QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()))
                                  : QString::fromStdString(转UTF8(gbk));
    if (文本.contains(u'\r')) 文本.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return 文本;
}

std::string 框内文本(const QString& 文本) {
    QString 行 = 文本;
    // QTextDocument may hand back paragraph and line separators.
    行.replace(QChar::ParagraphSeparator, u'\n');
    行.replace(QChar::LineSeparator, u'\n');
    行.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    行.replace(u'\n', QLatin1String("\r\n"));
    const QByteArray utf8 = 行.toUtf8();
    const std::string_view 字节(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return 全是ASCII(字节) ? std::string(字节) : 转GBK(字节);
}

}  // namespace lanshu

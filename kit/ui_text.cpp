/*
 * Converts text between GBK bytes and Qt strings, changing line breaks on the way in both
 * directions.
 */
#include "kit/ui_text.h"

#include "data/gbk.h"
#include "data/text_list.h"

namespace lanshu {

QString 显示文本(std::string_view gbk) {
    QString 文本 = QString::fromStdString(转UTF8(gbk));
    if (文本.contains(u'\r')) 文本.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return 文本;
}

std::string 框内文本(const QString& 文本) {
    QString 行 = 文本;
    // QTextDocument may hand back paragraph and line separators.
    行.replace(QChar::ParagraphSeparator, u'\n');
    行.replace(QChar::LineSeparator, u'\n');
    // Existing CR LF pairs are folded to LF first; otherwise the next step would turn them into CR
    // CR LF.
    行.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    行.replace(u'\n', QLatin1String("\r\n"));
    return 转GBK(行.toStdString());
}

QString 网址文本(std::string_view gbk地址) { return QString::fromLatin1(编码地址(gbk地址)); }

}  // namespace lanshu

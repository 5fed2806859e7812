#include "kit/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lanshu {

bool 使用Qt中文译文() {
    static const bool 已装 = [] {
        // Lives for the process, as the application holds only a pointer.
        static QTranslator 译文;
        return 译文.load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&译文);
    }();
    return 已装;
}

}  // namespace lanshu

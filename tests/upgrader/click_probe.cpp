// Loaded into the real upgrader with LD_PRELOAD, the way GUI test tools drive
// a program from outside: once 升级窗口 is shown it prints what the window
// shows, then clicks the buttons named in LANSHU_PROBE_CLICK (comma-separated)
// as a user would. Addresses the program hands to the browser are printed
// instead of opened. The program itself carries no test hook.

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace {

void 输出(const QString& 行) {
    std::printf("%s\n", 行.toUtf8().constData());
    std::fflush(stdout);
}

class Browser : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) {
        输出(QStringLiteral("open ") + QString::fromLatin1(url.toEncoded()));
    }
};

QWidget* 升级窗口() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("升级窗口") && w->isVisible()) return w;
    return nullptr;
}

void 报告(QWidget* 窗口) {
    QString 行 = QStringLiteral("%1x%2").arg(窗口->width()).arg(窗口->height());
    for (const char* 名 : {"标签2", "按钮1", "按钮2"}) {
        QWidget* w = 窗口->findChild<QWidget*>(QString::fromUtf8(名));
        if (auto* 标签 = qobject_cast<QLabel*>(w)) 行 += QLatin1Char('|') + 标签->text();
        if (auto* 按钮 = qobject_cast<QPushButton*>(w)) 行 += QLatin1Char('|') + 按钮->text();
    }
    输出(行);
}

void 启动探针() {
    auto* 浏览器 = new Browser;
    浏览器->setParent(QCoreApplication::instance());
    for (const char* 方案 : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(方案), 浏览器, "open");

    auto* 计时 = new QTimer(QCoreApplication::instance());
    计时->setInterval(20);
    QObject::connect(计时, &QTimer::timeout, [计时] {
        QWidget* 窗口 = 升级窗口();
        if (!窗口) return;
        计时->stop();
        报告(窗口);
        const auto 名单 = QString::fromUtf8(qgetenv("LANSHU_PROBE_CLICK")).split(u',');
        for (const QString& 名 : 名单)
            if (auto* 按钮 = 窗口->findChild<QPushButton*>(名))
                QTest::mouseClick(按钮, Qt::LeftButton);
    });
    计时->start();
    // A window that never shows, or a click that does not end the program,
    // must not leave the test waiting.
    QTimer::singleShot(10000, [] { std::_Exit(3); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(启动探针)

#include "click_probe.moc"

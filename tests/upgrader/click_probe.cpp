// Loaded into the real upgrader with LD_PRELOAD, the way GUI test tools drive
// a program from outside: once 升级窗口 is shown it prints what the window
// shows, then clicks the button named in LANSHU_PROBE_CLICK as a user would.
// The program itself carries no test hook.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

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
    std::printf("%s\n", 行.toUtf8().constData());
    std::fflush(stdout);
}

void 启动探针() {
    auto* 计时 = new QTimer(QCoreApplication::instance());
    计时->setInterval(20);
    QObject::connect(计时, &QTimer::timeout, [计时] {
        QWidget* 窗口 = 升级窗口();
        if (!窗口) return;
        计时->stop();
        报告(窗口);
        const QString 名 = QString::fromUtf8(qgetenv("LANSHU_PROBE_CLICK"));
        if (auto* 按钮 = 窗口->findChild<QPushButton*>(名)) QTest::mouseClick(按钮, Qt::LeftButton);
    });
    计时->start();
    // A window that never shows must not leave the test waiting.
    QTimer::singleShot(10000, [] { std::_Exit(3); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(启动探针)

// The yardstick of startup_probe: an empty QWidget of the main window's size,
// shown and ended as soon as its first frame is on screen.

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

class QuitOnExpose : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(671, 555);
    QuitOnExpose quit;
    window.winId();
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

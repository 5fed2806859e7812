// The yardstick of startup_probe: an empty QWidget of the main window's size,
// shown and ended as soon as its first frame is on screen.

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "bench/quit_on_expose.h"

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

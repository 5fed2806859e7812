// The yardstick the program's start-up is held to: a window of the main
// window's size showing one line of Chinese in the program's face, shown and
// ended as soon as its first frame is on screen. Beside empty_window_probe it
// adds what any window of the program pays: a CJK font and its glyphs.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include "bench/quit_on_expose.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's face (程序字体 in app/): not linked here, so the probe
    // carries none of the program's own code.
    QFont face(QStringLiteral("Noto Sans CJK SC"));
    face.setPixelSize(12);
    QApplication::setFont(face);
    QWidget window;
    window.resize(671, 555);
    auto* line = new QLabel(QStringLiteral("欢 迎 您 使 用 福 彩 3D 岚 枢 星 仪"), &window);
    line->move(16, 16);
    QuitOnExpose quit;
    window.winId();
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

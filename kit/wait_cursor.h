#pragma once
// The wait cursor while a handler waits on the network: set for the guard's
// scope, restored on every way out of it (a return, a message, an exception).
// A handler ends the guard before it shows a message, so the box gets the
// normal cursor.

#include <QCursor>
#include <QGuiApplication>

namespace lanshu {

class 等待光标 {
public:
    等待光标() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~等待光标() { QGuiApplication::restoreOverrideCursor(); }
    等待光标(const 等待光标&) = delete;
    等待光标& operator=(const 等待光标&) = delete;
};

}  // namespace lanshu

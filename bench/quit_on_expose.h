#pragma once
// Ends the application on a window's first expose; the queued quit lets that
// frame be painted first. Both start-up probes stop this way.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

class QuitOnExpose : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

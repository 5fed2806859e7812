/*
 * Shows a hand cursor and turns a left press into a signal with the global position; other buttons
 * keep QLabel's own handling.
 */
#include "kit/click_label.h"

#include <QMouseEvent>

namespace lanshu {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

}  // namespace lanshu

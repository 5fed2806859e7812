#pragma once
// A caption-less label that reacts to the left mouse button going down: the
// toolbar's click areas and the tutorial window's links are made of it.

#include <QLabel>
#include <QPoint>

namespace lanshu {

// Reports a left-button press with the mouse's global position (the menu of
// the first toolbar item opens there).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void pressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace lanshu

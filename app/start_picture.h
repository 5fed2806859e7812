#pragma once
// The start picture: drawn, not loaded, so the program ships no image file.

#include <QWidget>

namespace lanshu {

class StartPicture : public QWidget {
    Q_OBJECT
public:
    explicit StartPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lanshu

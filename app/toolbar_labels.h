#pragma once
// The two kinds of label the toolbar is made of: caption-less click areas
// lying over the words, and the strip that shows the words under them.

#include <QLabel>
#include <QPoint>
#include <vector>

namespace lanshu {

// A transparent label that reports a left-button press with the mouse's
// global position (the menu of the first item opens there).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void pressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The caption strip: its text is the nine words separated by single spaces;
// each word is drawn centred over the span of the click area that runs it,
// so a word and its area always coincide whatever the font.
class CaptionStrip : public QLabel {
    Q_OBJECT
public:
    struct Span {
        int left;  // in the strip's coordinates
        int width;
    };

    explicit CaptionStrip(QWidget* parent = nullptr);
    void setSpans(std::vector<Span> spans);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Span> spans_;
};

}  // namespace lanshu

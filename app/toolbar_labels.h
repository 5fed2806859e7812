#pragma once
// The strip that shows the toolbar's words under its click areas
// (kit/click_label.h).

#include <QLabel>
#include <vector>

namespace lanshu {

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

/*
 * Draws a label's words one by one, each centred in a span handed in beforehand, and falls back to
 * the plain label when words and spans do not pair up.
 */
#include "app/toolbar_labels.h"

#include <QPainter>

namespace lanshu {

CaptionStrip::CaptionStrip(QWidget* parent) : QLabel(parent) {}

void CaptionStrip::setSpans(std::vector<Span> spans) {
    spans_ = std::move(spans);
    update();
}

void CaptionStrip::paintEvent(QPaintEvent* event) {
    const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
    // Until setSpans is called the list is empty, so text with words takes this branch; past it,
    // indexing spans_ by word cannot overrun.
    if (words.size() != static_cast<qsizetype>(spans_.size())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const auto& span = spans_[static_cast<std::size_t>(i)];
        painter.drawText(QRect(span.left, 0, span.width, height()), Qt::AlignCenter, words[i]);
    }
}

}  // namespace lanshu

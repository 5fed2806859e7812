#include "app/start_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "app/main_window.h"

namespace lanshu {

StartPicture::StartPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// One face for every text of the picture, the header's (bold 16 px), drawn
// larger through the painter's scale: a size of its own would cost a font
// engine of its own at start-up.
constexpr qreal 字号 = 16;
QFont 字体() { return 程序字体(static_cast<int>(字号), true); }

// 文字 centred in 框 at 像素 px. The face's bold is thickened for its own
// size, so larger text gets a second pass a pixel to the right (the glyphs
// are cached: the pass costs a copy).
void 画字(QPainter& p, const QRectF& 框, qreal 像素, const QString& 文字) {
    const qreal 倍 = 像素 / 字号;
    const QSizeF 内(框.width() / 倍, 框.height() / 倍);
    for (int 偏 = 0; 偏 < (倍 > 1.5 ? 2 : 1); ++偏) {
        p.save();
        p.translate(框.center() + QPointF(偏, 0));
        p.scale(倍, 倍);
        p.drawText(QRectF(QPointF(-内.width() / 2, -内.height() / 2), 内), Qt::AlignCenter, 文字);
        p.restore();
    }
}

// A lottery ball with its digit, lit from the upper left.
void 画球(QPainter& p, QPointF 中心, qreal 半径, const QColor& 颜色, int 数字) {
    QRadialGradient 光(中心 - QPointF(半径 * 0.35, 半径 * 0.35), 半径 * 1.3);
    光.setColorAt(0.0, 颜色.lighter(190));
    光.setColorAt(0.45, 颜色);
    光.setColorAt(1.0, 颜色.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(光);
    p.drawEllipse(中心, 半径, 半径);
    p.setPen(Qt::white);
    画字(p, QRectF(中心.x() - 半径, 中心.y() - 半径, 2 * 半径, 2 * 半径), 42,
         QString::number(数字));
}

}  // namespace

void StartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();

    QLinearGradient 底(r.topLeft(), r.bottomRight());
    底.setColorAt(0.0, QColor(18, 32, 74));
    底.setColorAt(0.55, QColor(74, 20, 60));
    底.setColorAt(1.0, QColor(150, 24, 32));
    p.fillRect(r, 底);

    // A scatter of small stars.
    for (int i = 0; i < 70; ++i) {
        const int x = (i * 97 + 13) % static_cast<int>(r.width());
        const int y = (i * 53 + i * i * 7) % static_cast<int>(r.height() * 0.9);
        p.fillRect(x, y, 1 + i % 2, 1 + i % 2, QColor(255, 255, 255, 50 + (i * 37) % 130));
    }
    // A gold rule under the title.
    QLinearGradient 线(r.width() * 0.2, 0, r.width() * 0.8, 0);
    线.setColorAt(0.0, QColor(230, 170, 50, 0));
    线.setColorAt(0.5, QColor(250, 210, 110));
    线.setColorAt(1.0, QColor(230, 170, 50, 0));
    p.fillRect(QRectF(r.width() * 0.2, r.height() * 0.16 + 66, r.width() * 0.6, 2), 线);

    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(字体());
    const QRectF 标题框(0, r.height() * 0.16, r.width(), 60);
    p.setPen(QColor(0, 0, 0, 70));  // drawn twice: about the alpha of one pass of 110
    画字(p, 标题框.translated(2, 3), 42, QStringLiteral("福彩3D岚枢星仪"));
    p.setPen(QColor(250, 214, 120));
    画字(p, 标题框, 42, QStringLiteral("福彩3D岚枢星仪"));

    const QColor 球色[] = {QColor(200, 30, 40), QColor(30, 90, 200), QColor(220, 140, 20)};
    const int 数字[] = {3, 8, 5};
    for (int i = 0; i < 3; ++i)
        画球(p, QPointF(r.center().x() + (i - 1) * 80, r.height() * 0.64), 30, 球色[i], 数字[i]);

    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(r.adjusted(0, 0, -12, -10), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("V3.3"));
}

}  // namespace lanshu

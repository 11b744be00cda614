/*
 * Paints the icon in code at a requested pixel size. The painter is scaled so that one of two
 * fixed drawings, on a grid of 16 or of 128 units, fills a square transparent image, and the size
 * picks which. The icon itself is a set of such images, each drawn afresh at its own size rather
 * than shrunk from a large one. Both drawings share the colours below.
 */
#include "ui/widgets/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace vornell {

namespace {

const QColor kGround{255, 224, 192};
const QColor kEdge{90, 60, 40};
const QColor kClump{0, 192, 0};
const QColor kOutline{48, 48, 48};
const std::array<QColor, 5> kSearchers{QColor(0, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255),
                                       QColor(255, 255, 0), QColor(255, 255, 255)};

// The full drawing, on a grid of 128 units.
void drawDetailed(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGround);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
    p.setBrush(kClump);
    for (const auto& [x, y, r] : std::array<std::array<double, 3>, 12>{{{22, 24, 6},
                                                                        {58, 18, 5},
                                                                        {96, 26, 6},
                                                                        {36, 44, 5},
                                                                        {78, 42, 6},
                                                                        {108, 50, 5},
                                                                        {18, 92, 5},
                                                                        {50, 98, 6},
                                                                        {84, 94, 5},
                                                                        {110, 104, 6},
                                                                        {30, 112, 4},
                                                                        {68, 114, 5}}}) {
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // A patch at the foot of a clump: the five-dot cluster.
    p.setBrush(Qt::black);
    // The patch lies on the clump at (78, 42), whose radius is 6. The outer dots reach 4 + 1.2 =
    // 5.2 units from its centre, so they stay on the green.
    p.drawEllipse(QPointF(78, 42), 1.6, 1.6);
    for (const auto& [x, y] :
         std::array<std::array<double, 2>, 4>{{{74, 42}, {82, 42}, {78, 38}, {78, 46}}}) {
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    p.setPen(QPen(kOutline, 1.5));
    // Centres run 20, 42, 64, 86, 108; with a radius of 8, neighbouring discs stand 6 units apart
    // before their outlines.
    for (std::size_t k = 0; k < kSearchers.size(); ++k) {
        p.setBrush(kSearchers[k]);
        p.drawEllipse(QPointF(20.0 + 22.0 * static_cast<double>(k), 68), 8, 8);
    }
}

// The small drawing, on a grid of 16 units: the ground with a firm edge, two clumps, one
// patch as a solid dot and three searchers large enough to tell apart.
void drawSimple(QPainter& p) {
    p.setPen(QPen(kEdge, 1.0));
    p.setBrush(kGround);
    // The pen is centred on the path, so the half-unit inset keeps the one-unit edge inside the
    // grid; at 16 px it fills the outermost pixels exactly.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kClump);
    p.drawEllipse(QPointF(4.5, 4.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(11, 4, 1, 1));
    p.setPen(QPen(kOutline, 0.6));
    for (std::size_t k = 0; k < 3; ++k) {
        p.setBrush(kSearchers[k]);
        p.drawEllipse(QPointF(2.5 + 5.0 * static_cast<double>(k), 11.5), 2.3, 2.3);
    }
}

}  // namespace

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the rounded corners are never painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size <= 24) {
        p.scale(size / 16.0, size / 16.0);
        drawSimple(p);
    } else {
        // At 48 px the scale is 0.375, so a searcher's radius of 8 units becomes 3 px.
        p.scale(size / 128.0, size / 128.0);
        drawDetailed(p);
    }
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // QPixmap needs the QGuiApplication to exist, so the icon can't be built before it.
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    }
    return icon;
}

}  // namespace vornell

#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

namespace vornell {

// A drawing surface that keeps its picture between ticks, with the graphics state the
// screens rely on: outline (fore) colour, fill colour, fill style and pen width. Nothing
// is drawn anti-aliased; pixels outside the image are dropped.
class Canvas {
  public:
    Canvas(int width, int height, QRgb background);

    const QImage& image() const { return image_; }
    int width() const { return width_; }
    int height() const { return height_; }

    QRgb background() const { return background_; }
    QRgb foreColor() const { return fore_; }
    QRgb fillColor() const { return fill_; }
    bool fillSolid() const { return fillSolid_; }
    int penWidth() const { return penWidth_; }

    void setForeColor(QRgb c) { fore_ = c; }
    void setFillColor(QRgb c) { fill_ = c; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    void setPenWidth(int w) { penWidth_ = w; }

    // Paints the whole surface in the background colour; the graphics state stays.
    void clear();
    // One pixel in colour c.
    void plot(int x, int y, QRgb c);
    // One pixel in the current outline colour.
    void plot(int x, int y) { plot(x, y, fore_); }
    // A circle of radius r: its outline in the outline colour and, while the fill is solid,
    // its inside in the fill colour. Radius 0 is a single pixel.
    void circle(int cx, int cy, int r);
    // A straight line in the outline colour and the current pen width.
    void line(int x1, int y1, int x2, int y2);

    QRgb pixel(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }

  private:
    // One row of a circle's shape: the half-width of the row and of its inside (-1 when
    // the whole row is outline).
    struct CircleRow {
        int outer;
        int inner;
    };

    // Makes sure the pixels are this canvas's own (a copy of image() may share them) and
    // caches where they are, once per drawing operation.
    void ownPixels();
    void put(int x, int y, QRgb c);
    void span(int y, int x1, int x2, QRgb c);
    const std::vector<CircleRow>& circleRows(int r);

    QImage image_;
    int width_;
    int height_;
    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    QRgb background_;
    QRgb fore_ = qRgb(0, 0, 0);
    QRgb fill_ = qRgb(0, 0, 0);
    bool fillSolid_ = false;
    int penWidth_ = 1;
    // The shape of the last radius drawn: views draw hundreds of circles of one radius.
    int shapeRadius_ = -1;
    std::vector<CircleRow> shape_;
};

}  // namespace vornell

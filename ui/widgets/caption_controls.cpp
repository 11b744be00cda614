/*
 * Paints captions by hand where the stock controls would leave them on one line or cut them off.
 * The check box and the option button share one routine, differing only in the style's indicator
 * and its measures. The label lays its text out first and leaves the painting to QLabel while the
 * lines fit at normal spacing; otherwise it places each line itself. The push button lets the
 * style draw the bevel, then adds the caption only when the area being repainted touches it.
 */
#include "ui/widgets/caption_controls.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace vornell {

namespace {

// Draws a toggle's background, indicator and wrapped caption.
void paintToggle(QAbstractButton& button, QStyle::PrimitiveElement indicator,
                 QStyle::PixelMetric widthMetric, QStyle::PixelMetric heightMetric) {
    QStylePainter painter(&button);
    const QRect all = button.rect();
    painter.fillRect(all, button.palette().color(QPalette::Window));

    QStyleOptionButton option;
    option.initFrom(&button);
    // initFrom knows only the general widget states such as enabled and focus, so checked and
    // pressed are added by hand.
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    const int w = button.style()->pixelMetric(widthMetric, &option, &button);
    const int h = button.style()->pixelMetric(heightMetric, &option, &button);
    option.rect = QRect(2, (all.height() - h) / 2, w, h);
    painter.drawPrimitive(indicator, option);

    // With an indicator 13 px wide in a control of 100, the indicator spans x 2 to 14 and the text
    // 18 to 98, which leaves the last pixel free.
    const QRect text(w + 5, 0, all.width() - w - 6, all.height());
    painter.setPen(button.palette().color(button.foregroundRole()));
    painter.setFont(button.font());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, button.text());

    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        // The focus frame hugs the wrapped text rather than the whole control, and is clipped so
        // that a long caption can't push it outside.
        focus.rect = painter
                         .boundingRect(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                                       button.text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(all);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace

void CaptionCheckBox::paintEvent(QPaintEvent*) {
    paintToggle(*this, QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth,
                QStyle::PM_IndicatorHeight);
}

// Qt's own test accepts only the area the style gives to indicator and label, which may be smaller
// than the control.
bool CaptionCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CaptionRadioButton::paintEvent(QPaintEvent*) {
    paintToggle(*this, QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
                QStyle::PM_ExclusiveIndicatorHeight);
}

bool CaptionRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

namespace {

// Breaks text into the lines it wraps to in width.
std::vector<QTextLine> wrappedLines(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<QTextLine> lines;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up. The lines kept are handles into
    // layout, so the caller's layout must outlive them.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(line);
    }
    layout.endLayout();
    return lines;
}

}  // namespace

int CaptionLabel::neededHeight(const QFont& font, const QString& text, int width, int height) {
    QTextLayout layout(text, font);
    const auto lines = wrappedLines(layout, width);
    const QFontMetrics metrics(font);
    const int normal = static_cast<int>(lines.size()) * metrics.lineSpacing();
    if (normal <= height) {
        return normal;
    }
    // Five lines at a spacing of 14 and a pixel size of 11 need 70, or 55 when height is less than
    // 70. The result may still exceed height. pixelSize is -1 for a font set in points, hence the
    // floor of 1.
    return static_cast<int>(lines.size()) * std::max(font.pixelSize(), 1);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    const QFontMetrics metrics(font());
    QTextLayout layout(text(), font());
    const auto lines = wrappedLines(layout, room.width());
    const int count = static_cast<int>(lines.size());
    if (count * metrics.lineSpacing() <= room.height()) {
        QLabel::paintEvent(event);
        return;
    }
    // Five lines in a height of 60 get 12 px each; in a height of 50 they would get 10, so a pixel
    // size of 11 wins. The inner max avoids dividing by zero when there are no lines.
    const int advance = std::max(room.height() / std::max(count, 1), font().pixelSize());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // When the block is taller than the room this offset is negative, so the overflow is shared
    // between top and bottom.
    const int top = room.top() + (room.height() - advance * count) / 2;
    for (int i = 0; i < count; ++i) {
        const QTextLine& line = lines[static_cast<std::size_t>(i)];
        qreal x = room.left();
        if (alignment() & Qt::AlignHCenter) {
            x += (room.width() - line.naturalTextWidth()) / 2;
        } else if (alignment() & Qt::AlignRight) {
            x += room.width() - line.naturalTextWidth();
        }
        // A wrapped line keeps the space it was broken at, which isn't wanted in the drawn text.
        const QString part = text().mid(line.textStart(), line.textLength()).trimmed();
        // Each line keeps its glyphs centred in the tighter advance.
        const int baseline =
            top + i * advance + metrics.ascent() - (metrics.lineSpacing() - advance) / 2;
        painter.drawText(QPointF(x, baseline), part);
    }
}

QRegion CaptionButton::showsThrough() const {
    // The bevel's corners are rounded with a radius of two pixels, drawn anti-aliased.
    constexpr int kCorner = 3;
    const QRect all = rect();
    QRegion corners;
    // right() and bottom() name the last pixel inside, hence the + 1: in a width of 80 the
    // right-hand squares start at 77 and cover 77 to 79. Clipping to all matters for a button
    // smaller than a corner.
    for (const QPoint& at : {all.topLeft(), QPoint(all.right() - kCorner + 1, all.top()),
                             QPoint(all.left(), all.bottom() - kCorner + 1),
                             QPoint(all.right() - kCorner + 1, all.bottom() - kCorner + 1)}) {
        corners += QRect(at, QSize(kCorner, kCorner)) & all;
    }
    return corners;
}

namespace {

// Measuring and drawing share these flags and captionRoom; if they differed, the cached area would
// no longer match the letters painted.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

QRect captionRoom(const QRect& all) {
    return all.adjusted(2, 0, -2, 0);
}

}  // namespace

QRect CaptionButton::captionArea() {
    // areaSize_ starts invalid, which no widget's size is.
    if (text() != areaText_ || size() != areaSize_ || font() != areaFont_) {
        // Whatever else comes to affect the layout has to join this comparison, or a stale area is
        // returned. Colour doesn't move letters, so the palette is left out.
        areaText_ = text();
        areaSize_ = size();
        areaFont_ = font();
        // The lines' boxes, and two pixels round them for glyphs that reach past their
        // advance.
        constexpr int kOverhang = 2;
        area_ = QFontMetrics(font())
                    .boundingRect(captionRoom(rect()), kCaptionFlags, text())
                    .adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
    }
    return area_;
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Painting is clipped to the event's region, so when that misses the caption, the letters
    // already on screen stay as they are.
    if (event->region().intersects(captionArea())) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(captionRoom(rect()), kCaptionFlags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace vornell

#include "platform/caption_controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    const int w = button.style()->pixelMetric(widthMetric, &option, &button);
    const int h = button.style()->pixelMetric(heightMetric, &option, &button);
    option.rect = QRect(2, (all.height() - h) / 2, w, h);
    painter.drawPrimitive(indicator, option);

    const QRect text(w + 5, 0, all.width() - w - 6, all.height());
    painter.setPen(button.palette().color(button.foregroundRole()));
    painter.setFont(button.font());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, button.text());

    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = painter.boundingRect(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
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

bool CaptionCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CaptionRadioButton::paintEvent(QPaintEvent*) {
    paintToggle(*this, QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
                QStyle::PM_ExclusiveIndicatorHeight);
}

bool CaptionRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace vornell

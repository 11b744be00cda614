/*
 * Measures the captions of a window's labels, push buttons, check boxes and radio buttons with
 * each control's own font, and returns one line of text per caption that overflows. The walk
 * covers children at every depth but not the window itself, and each control type has its own rule
 * for the room it offers. An empty result means no measured caption overflowed.
 */
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/widgets/caption_controls.h"

namespace vornell::test {

// The captions of window's visible controls that do not fit inside their control, each
// as "name: why". Wrapped captions must fit the control's height; a push button's caption
// must fit its width on one line.
inline std::vector<std::string> captionsCutOff(QWidget* window) {
    std::vector<std::string> cut;
    const auto check = [&cut](QWidget* w, const QRect& room, const QString& text, int flags) {
        const QFontMetrics metrics(w->font());
        // Wrapping breaks only between words, so the width exceeds the room when a single word is
        // too long for it, and too many lines show up as height.
        const QRect needed = metrics.boundingRect(room, flags | Qt::TextWordWrap, text);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            cut.push_back(w->objectName().toStdString() + ": needs " +
                          std::to_string(needed.width()) + " x " + std::to_string(needed.height()) +
                          " in " + std::to_string(room.width()) + " x " +
                          std::to_string(room.height()));
        }
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isHidden() is true only for a widget hidden itself, so the controls of a window not yet
        // shown are still measured. Unnamed widgets are passed over, as a report line could not
        // identify them.
        if (w->isHidden() || w->objectName().isEmpty()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect room = label->contentsRect();
            const QFontMetrics metrics(w->font());
            const int widest = metrics.boundingRect(room, Qt::TextWordWrap, label->text()).width();
            const int height =
                CaptionLabel::neededHeight(w->font(), label->text(), room.width(), room.height());
            if (widest > room.width() || height > room.height()) {
                cut.push_back(w->objectName().toStdString() + ": needs " + std::to_string(widest) +
                              " x " + std::to_string(height) + " in " +
                              std::to_string(room.width()) + " x " + std::to_string(room.height()));
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QFontMetrics metrics(w->font());
            // Two pixels a side are kept free: an 80 px button takes a caption of up to 76 px.
            if (metrics.horizontalAdvance(button->text()) > w->width() - 4) {
                cut.push_back(w->objectName().toStdString() + ": wider than its button");
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* toggle = static_cast<QAbstractButton*>(w);
            const int indicator = w->style()->pixelMetric(qobject_cast<QCheckBox*>(w)
                                                              ? QStyle::PM_IndicatorWidth
                                                              : QStyle::PM_ExclusiveIndicatorWidth);
            // With a 13 px indicator and a 100 px control, the text has 81 px from x 18, leaving 1
            // px at the right.
            const QRect room(indicator + 5, 0, w->width() - indicator - 6, w->height());
            check(w, room, toggle->text(), Qt::AlignVCenter | Qt::AlignLeft);
        }
    }
    return cut;
}

}  // namespace vornell::test

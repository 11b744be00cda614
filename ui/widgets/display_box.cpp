/*
 * Compares text before passing it on, and changes the font's style strategy when asked to skip
 * shaping.
 */
#include "ui/widgets/display_box.h"

namespace vornell {

void DisplayBox::setText(const QString& text) {
    if (text != QLineEdit::text()) {
        QLineEdit::setText(text);
    }
}

void DisplayBox::skipShaping() {
    QFont plain = font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
}

}  // namespace vornell

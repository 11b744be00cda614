#include "platform/display_box.h"

namespace vornell {

void DisplayBox::setText(const QString& text) {
    if (text != QLineEdit::text()) {
        QLineEdit::setText(text);
    }
}

}  // namespace vornell

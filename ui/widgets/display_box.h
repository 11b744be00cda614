#pragma once

#include <QLineEdit>

namespace vornell {

// A text box that shows a value (a clock, a count) and takes no typing. Writing the text
// it already shows does nothing, so that a screen may write its displays every tick and
// the box repaints only when what it shows changes.
class DisplayBox : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

    // Hides QLineEdit::setText, which repaints the box even for the same text.
    void setText(const QString& text);

    // Lays the text out without the font's shaping engine, letter beside letter, as the
    // digits and short words of a screen's displays look anyway: a clock box is laid out
    // anew every second, and shaping is most of what that costs.
    void skipShaping();
};

}  // namespace vornell

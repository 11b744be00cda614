/*
 * Gives windows and controls their common look. Most makers pass a new control to place(), which
 * positions it, sets its font and changes only the palette roles whose colour is valid; they
 * adjust the Look before that call and set what is particular to the control after it. addSlider()
 * takes no Look and sets its control up directly. Geometry is absolute, with no layout, which is
 * why window and font sizes are fixed in pixels.
 */
#include "ui/widgets/frame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>

#include "ui/widgets/app_icon.h"
#include "ui/widgets/caption_controls.h"
#include "ui/widgets/thumb_slider.h"

namespace vornell {

namespace {

// The screens were laid out for "MS Sans Serif"; Liberation Sans is metric-close to it.
constexpr const char* kFontFamily = "Liberation Sans";

// Returns the pointer with its own type, so a maker can go on calling that class's methods. The
// two roles are the palette entries that take look's colours: Base and Text for a text box, Button
// and ButtonText for a button.
template <class Control>
Control* place(Control* control, const QString& name, const QRect& where, const Look& look,
               QPalette::ColorRole backRole, QPalette::ColorRole textRole) {
    control->setObjectName(name);
    control->setGeometry(where);
    control->setFont(uiFont(look.points, look.bold));
    QPalette palette = control->palette();
    if (look.back.isValid()) {
        palette.setColor(backRole, look.back);
        control->setAutoFillBackground(true);
    }
    if (look.text.isValid()) {
        palette.setColor(textRole, look.text);
    }
    control->setPalette(palette);
    // A default: labels, buttons, check boxes and options replace it with their trimmed caption,
    // while a text box keeps it unless the caller sets another.
    control->setAccessibleName(name);
    return control;
}

QColor orFace(const QColor& c) {
    return c.isValid() ? c : colour::controlFace;
}

}  // namespace

void applyAppearance(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(kFontFamily));
    app.setFont(uiFont(8.0));
    QApplication::setWindowIcon(programIcon());
}

QFont uiFont(double points, bool bold) {
    QFont font(QString::fromLatin1(kFontFamily));
    // Pixel sizes are whole numbers, so the result is rounded: 8 points give 10.67 and become 11,
    // 9.75 points give exactly 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void setupWindow(QWidget& w, const QString& name, const QString& caption, const QColor& back) {
    w.setObjectName(name);
    w.setWindowTitle(caption);
    w.setFixedSize(kClientWidth, kClientHeight);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, back);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& where,
                 Look look) {
    // look is the function's own copy, so the default can be written into it. This must precede
    // place(), which turns on background filling only for a valid colour.
    look.back = look.back.isValid() ? look.back : colour::labelGrey;
    auto* label = place(new CaptionLabel(text, parent), name, where, look, QPalette::Window,
                        QPalette::WindowText);
    label->setAlignment(look.align);
    label->setWordWrap(true);
    label->setAccessibleName(text.trimmed());
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& where, Look look) {
    // Bold whatever the caller asked for; an invalid back is passed on as it is, so the button
    // keeps its palette's colour.
    look.bold = true;
    auto* button = place(new CaptionButton(caption, parent), name, where, look, QPalette::Button,
                         QPalette::ButtonText);
    button->setAccessibleName(caption.trimmed());
    return button;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& where, Look look) {
    look.back = orFace(look.back);
    auto* box = place(new CaptionCheckBox(caption, parent), name, where, look, QPalette::Window,
                      QPalette::WindowText);
    box->setAccessibleName(caption.trimmed());
    return box;
}

QRadioButton* addOption(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& where, Look look) {
    look.back = orFace(look.back);
    auto* option = place(new CaptionRadioButton(caption, parent), name, where, look,
                         QPalette::Window, QPalette::WindowText);
    option->setAccessibleName(caption.trimmed());
    return option;
}

DisplayBox* addTextBox(QWidget* parent, const QString& name, const QString& text,
                       const QRect& where, Look look) {
    auto* box =
        place(new DisplayBox(text, parent), name, where, look, QPalette::Base, QPalette::Text);
    box->setAlignment(look.align);
    box->setReadOnly(true);               // display only: nothing reads what is typed
    box->setFocusPolicy(Qt::ClickFocus);  // Tab goes from control to control
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QScrollBar* addSlider(QWidget* parent, const QString& name, const QRect& where, int minimum,
                      int maximum, int value) {
    auto* slider = new ThumbSlider(parent);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setObjectName(name);
    slider->setGeometry(where);
    // The range must come before the value, because setValue() clamps to the current range: under
    // Qt's default of 0 to 99, a value of 150 would end as 99.
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(value);
    slider->setAccessibleName(name);
    return slider;
}

void showNumber(QLineEdit* box, int value) {
    const QString shown = QString::number(value);
    // Texts are compared, not numbers, so a box still holding a word such as "min" gets its first
    // figure even when value is 0.
    if (box->text() != shown) {
        box->setText(shown);
    }
}

}  // namespace vornell

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

#include "ui/widgets/display_box.h"

class QApplication;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace vornell {

// Every window's client area: room for every control at the places the screens give.
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 573;

// Colours the screens share.
namespace colour {
inline const QColor labelGrey{224, 224, 224};      // background of labels that carry text
inline const QColor operationBack{255, 224, 192};  // operation screens
inline const QColor selectionBack{192, 192, 192};
inline const QColor windowFace{212, 208, 200};   // windows with no colour of their own
inline const QColor controlFace{212, 208, 200};  // controls with no colour of their own
}  // namespace colour

// Sets the style, palette, font substitution and icon every window of the program is
// drawn with. Call once, after the QApplication exists.
void applyAppearance(QApplication& app);

// The screens' font at a point size. Sizes are taken at 96 dots per inch and set in
// pixels, so the layout does not change with the screen's resolution.
QFont uiFont(double points, bool bold = false);

// How a control looks: its font, colours and text alignment. An invalid colour keeps the
// control kind's own.
struct Look {
    double points = 8.0;
    bool bold = false;
    QColor back{};
    QColor text{};
    Qt::Alignment align = Qt::AlignCenter;
};

// Turns w into one of the program's windows: a fixed client area, caption and background.
void setupWindow(QWidget& w, const QString& name, const QString& caption, const QColor& back);

// Control makers. Each control is a child of parent, named name, at where. Captions that
// are wider than their control wrap inside it.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& where,
                 Look look = {});
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& where, Look look = {});
QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& where, Look look = {});
QRadioButton* addOption(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& where, Look look = {});
DisplayBox* addTextBox(QWidget* parent, const QString& name, const QString& text,
                       const QRect& where, Look look = {});
QScrollBar* addSlider(QWidget* parent, const QString& name, const QRect& where, int minimum,
                      int maximum, int value);

// Shows a whole number in a text box, as the screens show every count. The box is left
// alone when it shows the number already: it repaints only for a change.
void showNumber(QLineEdit* box, int value);

}  // namespace vornell

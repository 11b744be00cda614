#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vornell {

// Check boxes, option buttons and push buttons that draw their caption wrapped inside the
// control, as the screens' small fixed-size controls need, and take a click anywhere on it.
class CaptionCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

class CaptionRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A label whose wrapped caption, where it needs more lines than its height holds at the
// font's normal spacing, is drawn with its lines closer together, down to one line per
// pixel of font size, so that no line is cut off.
class CaptionLabel : public QLabel {
  public:
    using QLabel::QLabel;

    // The height the caption needs in a box of the given width: at normal line spacing,
    // or compressed when that is too tall for height.
    static int neededHeight(const QFont& font, const QString& text, int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

    // Where what lies beneath shows through the button, in its own coordinates: the four
    // rounded corners of its bevel, which is opaque everywhere else.
    QRegion showsThrough() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the caption's letters may lie: laid out once for each text, size and font, so
    // that a repaint of the corners alone does not lay the caption out again.
    QRect captionArea();

    QString areaText_;
    QSize areaSize_;
    QFont areaFont_;
    QRect area_;
};

}  // namespace vornell

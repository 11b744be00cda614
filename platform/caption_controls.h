#pragma once

#include <QCheckBox>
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

class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vornell

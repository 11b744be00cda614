#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <string>

#include "ui/widgets/thumb_slider.h"

namespace vornell::test {

// The control named name on window, failing the test when there is none.
template <class W = QWidget>
W* control(QWidget* window, const std::string& name) {
    W* w = window->findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << window->objectName().toStdString() << " has no " << name;
    return w;
}

// A person's click with the mouse: only a visible, enabled control can take one.
inline void click(QWidget* window, const std::string& name) {
    auto* button = control<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->isHidden()) << name << " is hidden";
    ASSERT_TRUE(button->isEnabled()) << name << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// A drag of the slider's thumb to value.
inline void drag(QWidget* window, const std::string& name, int value) {
    auto* slider = dynamic_cast<ThumbSlider*>(control<QScrollBar>(window, name));
    ASSERT_NE(slider, nullptr);
    slider->dragTo(value);
}

inline bool checked(QWidget* window, const std::string& name) {
    auto* button = control<QAbstractButton>(window, name);
    return button != nullptr && button->isChecked();
}

inline bool shown(QWidget* window, const std::string& name) {
    auto* w = control(window, name);
    return w != nullptr && !w->isHidden();
}

inline std::string text(QWidget* window, const std::string& name) {
    if (auto* box = window->findChild<QLineEdit*>(QString::fromStdString(name))) {
        return box->text().toStdString();
    }
    auto* label = control<QLabel>(window, name);
    return label ? label->text().toStdString() : std::string();
}

}  // namespace vornell::test

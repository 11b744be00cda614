#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/operation/controls.h"

class QAbstractButton;
class QRadioButton;
class QWidget;

namespace vornell {

class DisplayBox;

// The widgets of an operation screen tied to their values in its Controls. Before a tick
// the screen reads what a person can change into the values; after it the values are
// shown, each widget set only where its value has changed.
class ControlBindings {
  public:
    explicit ControlBindings(Controls& values) : values_(values) {}

    // The values the widgets are tied to.
    Controls& values() { return values_; }

    // Ties a widget to its value. A check box's state is read before each tick and shown
    // after it; visibility, options and displays are the tick's to set.
    void bindBox(QAbstractButton* box, Box& value);
    void bindShowAll(QAbstractButton* box);
    void bindOption(QRadioButton* option, Motion motion, bool* visible = nullptr);
    void bindShown(QWidget* w, bool& visible);
    void bindNumber(DisplayBox* box, std::optional<int>& value);
    void bindDisplay(QWidget* caption, DisplayBox* box, Display& display);

    // Copies what a person can change, the boxes and the option buttons, into the values.
    void read();
    // Shows the values on the widgets.
    void show();

  private:
    struct BoxBinding {
        QAbstractButton* box;
        Box* value;
    };
    struct OptionBinding {
        QRadioButton* option;
        Motion motion;
        bool* visible;
    };
    struct ShownBinding {
        QWidget* widget;
        bool* visible;
    };
    struct NumberBinding {
        DisplayBox* box = nullptr;
        std::optional<int>* value = nullptr;
        std::optional<int> shown;  // what the box shows now; empty while its first text
        QString first;             // the box's first text
    };

    Controls& values_;
    std::vector<BoxBinding> boxes_;
    std::vector<OptionBinding> options_;
    std::vector<ShownBinding> shown_;
    std::vector<NumberBinding> numbers_;
    QAbstractButton* showAll_ = nullptr;
};

}  // namespace vornell

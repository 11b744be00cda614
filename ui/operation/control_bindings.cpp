/*
 * Holds pointers to widgets and values and copies between the two in both directions. The bind
 * calls fill the lists while a screen is built; from then on read() takes box and option states
 * into the values and show() writes values back where they differ. Nothing here is owned, so
 * widgets and values must outlive each read() and show().
 */
#include "ui/operation/control_bindings.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/widgets/display_box.h"

namespace vornell {

namespace {

// isHidden() is the widget's own flag, so a child of a window not yet on screen does not count as
// hidden and is left alone.
void setShown(QWidget* w, bool visible) {
    if (w->isHidden() == visible) {
        w->setVisible(visible);
    }
}

}  // namespace

void ControlBindings::bindBox(QAbstractButton* box, Box& value) {
    boxes_.push_back({box, &value});
}

void ControlBindings::bindShowAll(QAbstractButton* box) {
    showAll_ = box;
}

void ControlBindings::bindOption(QRadioButton* option, Motion motion, bool* visible) {
    options_.push_back({option, motion, visible});
}

void ControlBindings::bindShown(QWidget* w, bool& visible) {
    shown_.push_back({w, &visible});
}

void ControlBindings::bindNumber(DisplayBox* box, std::optional<int>& value) {
    box->skipShaping();
    numbers_.push_back({box, &value, std::nullopt, box->text()});
}

void ControlBindings::bindDisplay(QWidget* caption, DisplayBox* box, Display& display) {
    bindShown(caption, display.visible);
    bindShown(box, display.visible);
    bindNumber(box, display.value);
}

void ControlBindings::read() {
    for (const BoxBinding& b : boxes_) {
        b.value->checked = b.box->isChecked();
    }
    if (showAll_ != nullptr) {
        values_.showAll = showAll_->isChecked();
    }
    values_.motion = Motion::None;
    for (const OptionBinding& o : options_) {
        if (o.option->isChecked()) {
            values_.motion = o.motion;
        }
    }
}

void ControlBindings::show() {
    for (const BoxBinding& b : boxes_) {
        if (b.box->isChecked() != b.value->checked) {
            b.box->setChecked(b.value->checked);
        }
        setShown(b.box, b.value->visible);
    }
    for (const OptionBinding& o : options_) {
        // An option is only ever checked here; clearing the others is left to their exclusive
        // group, and Motion::None changes no button.
        if (values_.motion == o.motion && !o.option->isChecked()) {
            o.option->setChecked(true);
        }
        if (o.visible != nullptr) {
            setShown(o.option, *o.visible);
        }
    }
    for (const ShownBinding& w : shown_) {
        setShown(w.widget, *w.visible);
    }
    for (NumberBinding& n : numbers_) {
        // With nothing shown, a value of 5 writes "5"; the next show() with 5 writes nothing.
        if (*n.value && *n.value != n.shown) {
            n.box->setText(QString::number(**n.value));
            n.shown = *n.value;
        } else if (!*n.value && n.shown) {
            // Only a screen stood again at an earlier tick goes back to no value.
            n.box->setText(n.first);
            n.shown.reset();
        }
    }
}

}  // namespace vornell

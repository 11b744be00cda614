/*
 * Adds keyboard control and a scripted drag to a scroll bar. Space goes through dragTo() and so
 * emits sliderMoved; the plain arrow, Home and End keys use slider actions, which move the thumb
 * without that signal.
 */
#include "ui/widgets/thumb_slider.h"

#include <QKeyEvent>

namespace vornell {

void ThumbSlider::dragTo(int value) {
    setSliderDown(true);
    // setSliderPosition() does nothing for an unchanged position, so the signal is emitted by
    // hand; otherwise it emits sliderMoved itself, but only while the slider is down.
    if (value == sliderPosition()) {
        emit sliderMoved(value);
    } else {
        setSliderPosition(value);
    }
    setSliderDown(false);
}

void ThumbSlider::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Space:
            dragTo(value());
            break;
        case Qt::Key_Left:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace vornell

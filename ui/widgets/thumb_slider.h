#pragma once

#include <QScrollBar>

namespace vornell {

// A horizontal slider whose choice is made by dragging its thumb: the arrows, the track
// and the arrow keys move it without choosing. For the keyboard, the space bar takes the
// thumb where it stands as a drag would; the arrow, Home and End keys move it.
class ThumbSlider : public QScrollBar {
  public:
    explicit ThumbSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

    // The thumb dragged to value and let go: sliderMoved is emitted even when the thumb
    // ends where it started, as it does for a person who drags away and back.
    void dragTo(int value);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vornell

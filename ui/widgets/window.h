#pragma once

#include <QWidget>

namespace vornell {

// A top-level window of the program. Closing it with the frame's close button hides it and
// is reported, so that the chain can end the program when it was the window the trainee
// works in, as End on the results screen does.
class Window : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

  signals:
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace vornell

#pragma once

#include <QWidget>

namespace vornell {

// A top-level window of the chain. Closing it with the frame's close button is reported
// so that the program can end, as End on the results screen does.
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

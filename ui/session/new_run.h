#pragma once

#include <QWidget>

namespace vornell {

// The small window that New run opens: the next run on the same field or on a new one.
// Closing it, or Cancel, leaves the run as it is.
class NewRun : public QWidget {
    Q_OBJECT

  public:
    explicit NewRun(QWidget* parent = nullptr);

  signals:
    void sameFieldClicked();
    void newFieldClicked();
};

}  // namespace vornell

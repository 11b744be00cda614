#pragma once

#include <QWidget>

class QSortFilterProxyModel;
class QTableView;

namespace vornell {

class RunsModel;

// "Runs this session": every finished run of the session in a table, sortable by any
// column (a click on its header). Closing it closes only this window.
class RunsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RunsWindow(RunsModel& model, QWidget* parent = nullptr);

    QTableView* table() const { return table_; }
    // Widens the window to the table's columns as they now stand.
    void fitToTable();

  private:
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
};

}  // namespace vornell

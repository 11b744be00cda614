#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace vornell {

class RunsModel;
struct KeptRuns;

// "Runs this session": every finished run of the session in a table, sortable by any
// column (a click on its header), and beneath it every run kept on this computer, earlier
// days' too, each marked when it was never saved to a file of the trainee's choosing, to
// export. Closing it closes only this window.
class RunsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RunsWindow(RunsModel& model, QWidget* parent = nullptr);

    QTableView* table() const { return table_; }
    QTableView* keptTable() const { return kept_; }
    // Widens the window to the table's columns as they now stand.
    void fitToTable();
    // Shows the kept runs as the file holds them now.
    void showKept(const KeptRuns& kept);

  signals:
    // Export...: the kept rows selected (indices into the file's rows; none: every row).
    void exportClicked(const std::vector<int>& rows);
    void openFolderClicked(const QString& folder);
    // Replay: the run selected in this session's table (its index among the session's
    // runs), else the kept run selected (its index among the file's rows), else -1 for both:
    // the session's last run.
    void replayClicked(int sessionRun, int keptRow);
    // Open run...: a run file, to replay it.
    void openRunClicked();

  private:
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
    QStandardItemModel* keptRows_;
    QTableView* kept_;
    QLabel* lblKept_;
    QPushButton* cmdExport_;
};

}  // namespace vornell

#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "core/session/run_record.h"

namespace vornell {

// The session's finished runs as a table: one row per run, the columns of the class file
// but the date and the trainee. Sorting is by the role kSortRole: figures as numbers, with
// a figure shown as "-" (undefined) or not yet known before every number.
class RunsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kSortRole = Qt::UserRole;

    explicit RunsModel(const std::vector<RunRecord>& runs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Adds a run at the end of the list: append puts it there.
    void addRun(const std::function<void()>& append);
    // A run's figures have changed (its debrief opened, the crews' shares came in).
    void runChanged(int row);

  private:
    const std::vector<RunRecord>& runs_;
};

}  // namespace vornell

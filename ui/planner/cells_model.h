#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/study/summary.h"

namespace vornell {

// Every cell of a study and crew as a table row: its organisation, sight and crew, the
// runs finished, and for each figure the mean and the 10-90 % band. The sort role
// (Qt::UserRole) gives numbers, so that columns sort by value, not by text.
class CellsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setCells(std::vector<CellSummary> cells);
    const std::vector<CellSummary>& cells() const { return cells_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<CellSummary> cells_;
};

}  // namespace vornell

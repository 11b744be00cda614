/*
 * Presents a list of cell summaries as a table: four fixed columns, then a mean and a band column
 * for each figure of kShown. setCells swaps the list and tells the views, while rowCount and
 * columnCount bound what they may ask for. data and headerData both work out the figure from the
 * column number, so the two have to split it alike. The display role gives locale text and the
 * user role plain numbers, which a sorting proxy can compare.
 */
#include "ui/planner/cells_model.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace vornell {

namespace {

// The figures the table shows, each as a mean and a band.
constexpr std::array kShown{SummaryFigure::Share,
                            SummaryFigure::TotalMinPerSqKm,
                            SummaryFigure::PersonHoursPerSqKm,
                            SummaryFigure::SprayedLPerSqKm,
                            SummaryFigure::TimeMin,
                            SummaryFigure::SweptPercent,
                            SummaryFigure::MissedSeen,
                            SummaryFigure::MissedUnseen};
// Has to match cases 0 to 3 in data and headerData, as the figure columns are counted from here:
// eight figures give 4 + 2 * 8 = 20 columns.
constexpr int kFixedColumns = 4;  // organisation, sight, crew, runs

QString number(double v) {
    return QLocale().toString(v, 'f', 1);
}

}  // namespace

void CellsModel::setCells(std::vector<CellSummary> cells) {
    // The same cells in the same order only change their figures: the view keeps its
    // selection and scroll place while a study fills them in.
    const bool sameRows = cells.size() == cells_.size();
    // The list is replaced before the signal, because a view may read the new figures as soon as
    // it hears of the change.
    if (sameRows) {
        cells_ = std::move(cells);
        // With no rows the last index would be at row -1, which is no valid index to signal.
        if (!cells_.empty()) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
        return;
    }
    // Another number of rows makes the indexes held by views stale, so the swap stands between the
    // two reset calls.
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
}

// A valid parent is a cell of the table, and those have no children.
int CellsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int CellsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFixedColumns + 2 * static_cast<int>(kShown.size());
}

QVariant CellsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CellSummary& c = cells_[static_cast<std::size_t>(index.row())];
    const int col = index.column();
    if (role == Qt::ToolTipRole) {
        // The narrow column shows the short form; its tip the whole name.
        return col == 0 ? QVariant(QCoreApplication::translate("vornell::Organisation",
                                                               c.cell.organisation->name))
                        : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::TextAlignmentRole) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return col == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    const bool sortKey = role == Qt::UserRole;
    switch (col) {
        case 0:
            return QCoreApplication::translate("vornell::Organisation",
                                               c.cell.organisation->shortName);
        case 1:
            return sortKey ? QVariant(c.cell.sight) : QVariant(QString::number(c.cell.sight));
        case 2:
            return crewNameShown(c.crew);
        case 3:
            return sortKey ? QVariant(c.runs) : QVariant(QString::number(c.runs));
        default:
            break;
    }
    // Column 7 gives (7 - 4) / 2 = 1 and (7 - 4) % 2 = 1: the band of the second figure in kShown.
    const int figure = (col - kFixedColumns) / 2;
    const bool band = (col - kFixedColumns) % 2 == 1;
    const Spread& s = c.of(kShown[static_cast<std::size_t>(figure)]);
    // No run gave this figure: the dash sorts as -1, below a figure of zero.
    if (s.count == 0) {
        return sortKey ? QVariant(-1.0) : QVariant(QStringLiteral("-"));
    }
    // A band sorts by its width: 12.0 – 20.0 has the key 8.
    if (band) {
        return sortKey ? QVariant(s.p90 - s.p10)
                       : QVariant(number(s.p10) + QStringLiteral(" – ") + number(s.p90));
    }
    return sortKey ? QVariant(s.mean) : QVariant(number(s.mean));
}

QVariant CellsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case 0:
            return tr("Organisation");
        case 1:
            return tr("Sight m");
        case 2:
            return tr("Crew");
        case 3:
            return tr("Runs");
        default:
            break;
    }
    const int figure = (section - kFixedColumns) / 2;
    // Section 20 would give figure 8, one past the end of kShown, so it gets no heading.
    if (figure >= static_cast<int>(kShown.size())) {
        return {};
    }
    const QString heading = summaryHeading(kShown[static_cast<std::size_t>(figure)]);
    return (section - kFixedColumns) % 2 == 1 ? heading + QStringLiteral(" 10–90 %")
                                              : heading + tr(" mean");
}

}  // namespace vornell

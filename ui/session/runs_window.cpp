#include "ui/session/runs_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/session/runs_model.h"
#include "ui/widgets/frame.h"

namespace vornell {

RunsWindow::RunsWindow(RunsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)) {
    setObjectName(QStringLiteral("Runs"));
    setWindowTitle(QStringLiteral("Runs this session"));
    sorted_->setSourceModel(&model);
    sorted_->setSortRole(RunsModel::kSortRole);
    sorted_->setDynamicSortFilter(true);
    table_->setObjectName(QStringLiteral("tblRuns"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setMinimumSectionSize(24);
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setFont(uiFont(8.25));
    table_->horizontalHeader()->setFont(uiFont(8.25, true));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(table_);
    fitToTable();
}

// As wide as the whole table where the screen has room; on a narrower screen it scrolls.
void RunsWindow::fitToTable() {
    constexpr int kMargins = 2 * 8;
    const int wanted = table_->horizontalHeader()->length() + 2 * table_->frameWidth() + kMargins +
                       table_->verticalScrollBar()->sizeHint().width();
    int room = wanted;
    // The headless platform's screen is a nominal one: pictures show the whole table.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && screen() != nullptr) {
        room = screen()->availableGeometry().width() - 32;
    }
    resize(std::max(kClientWidth, std::min(wanted, room)), 300);
}

}  // namespace vornell

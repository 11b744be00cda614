/*
 * Shows two tables in one window: the session's runs, read live through a sorting proxy, and the
 * kept runs, copied into an item model on each call of showKept. The buttons do no work
 * themselves; they turn the selections into row numbers and emit signals for the owner to act on.
 * Those numbers count rows of the source data, so the upper table's are mapped back through the
 * proxy, while the lower table is not sorted and stands in the file's order.
 */
#include "ui/session/runs_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "core/base/csv.h"
#include "core/engine/organisation.h"
#include "core/session/kept_runs.h"
#include "ui/session/runs_model.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/language.h"

namespace vornell {

namespace {

// The kept file's column as the windows name it: a figure's caption as the results' figures
// are translated, the others as the file's own columns.
QString keptHeading(const QString& column) {
    // Held in a variable because both lookups below use its constData pointer, which must stay
    // valid for the whole function.
    const QByteArray source = column.toUtf8();
    const QString figure = QCoreApplication::translate("vornell::Figures", source.constData());
    // translate gives back its source text when it finds no translation, so an unchanged result
    // means "not a figure's caption" and the second context is tried. With neither context
    // translated the column's own name comes out.
    return figure != column
               ? figure
               : QCoreApplication::translate("vornell::KeptColumns", source.constData());
}

// A kept field as the windows show it: the organisation by its name in the program's
// language, yes and no translated, a number as the locale writes it.
QString keptShown(const QString& column, const QString& field) {
    if (column == QLatin1String("Organisation")) {
        for (const OrganisationName& n : organisationNames()) {
            if (field == QLatin1String(n.name)) {
                return organisationNameShown(n.organisation, n.team);
            }
        }
        // A name not in the list is shown as the file has it.
        return field;
    }
    // Any other value in this column falls through to the number formatting below.
    if (column == QLatin1String("Dedicated sprayer") &&
        (field == QLatin1String("yes") || field == QLatin1String("no"))) {
        return field == QLatin1String("yes")
                   ? QCoreApplication::translate("vornell::KeptColumns", "yes")
                   : QCoreApplication::translate("vornell::KeptColumns", "no");
    }
    return numberInLocale(field);
}

}  // namespace

// The window keeps only a pointer to the model, inside the proxy, so the model must outlive it.
// Qt::Window makes this a window of its own even when a parent is given.
RunsWindow::RunsWindow(RunsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      keptRows_(new QStandardItemModel(this)),
      kept_(new QTableView(this)),
      lblKept_(new QLabel(this)),
      cmdExport_(new QPushButton(tr("Export..."), this)) {
    setObjectName(QStringLiteral("Runs"));
    setWindowTitle(tr("Runs this session"));
    sorted_->setSourceModel(&model);
    // Sorting compares the values under this role, not the cells' displayed text.
    sorted_->setSortRole(RunsModel::kSortRole);
    // Rows added or changed while the window is open move to their sorted place without a new
    // click on the header.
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
    layout->addWidget(table_, 3);

    lblKept_->setObjectName(QStringLiteral("lblKept"));
    lblKept_->setFont(uiFont(8.25, true));
    lblKept_->setWordWrap(true);
    layout->addWidget(lblKept_);
    kept_->setObjectName(QStringLiteral("tblKept"));
    kept_->setModel(keptRows_);
    kept_->setSelectionBehavior(QAbstractItemView::SelectRows);
    kept_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    kept_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kept_->setAlternatingRowColors(true);
    kept_->verticalHeader()->hide();
    kept_->verticalHeader()->setDefaultSectionSize(22);
    kept_->setFont(uiFont(8.25));
    kept_->horizontalHeader()->setFont(uiFont(8.25, true));
    layout->addWidget(kept_, 4);

    auto* row = new QHBoxLayout;
    cmdExport_->setObjectName(QStringLiteral("cmdExport"));
    cmdExport_->setFont(uiFont(8.25));
    cmdExport_->setToolTip(
        tr("Adds the kept runs selected (every one when none is "
           "selected) to a CSV file of your choosing"));
    // The set puts the rows in ascending order, whatever order they were selected in. With nothing
    // selected the vector is empty, which the receiver takes as every row.
    connect(cmdExport_, &QPushButton::clicked, this, [this] {
        std::set<int> rows;
        for (const QModelIndex& i : kept_->selectionModel()->selectedRows()) {
            rows.insert(i.row());
        }
        emit exportClicked({rows.begin(), rows.end()});
    });
    auto* saved = new QLabel(this);
    saved->setObjectName(QStringLiteral("lblSaved"));
    saved->setFont(uiFont(8.25));
    saved->setTextFormat(Qt::RichText);
    saved->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    connect(saved, &QLabel::linkActivated, this,
            [this](const QString& link) { emit openFolderClicked(QUrl(link).toLocalFile()); });
    auto* replay = new QPushButton(tr("Replay"), this);
    replay->setObjectName(QStringLiteral("cmdReplay"));
    replay->setFont(uiFont(8.25));
    replay->setToolTip(
        tr("Replays the run selected above (the last run of this session when "
           "none is selected)"));
    connect(replay, &QPushButton::clicked, this, [this] {
        const QModelIndexList session = table_->selectionModel()->selectedRows();
        const QModelIndexList kept = kept_->selectionModel()->selectedRows();
        // The view's row is not the run's index once the table is sorted: with three runs in
        // descending order, the top row 0 maps to source row 2. The kept table has no proxy, so
        // its row is used as it is.
        emit replayClicked(session.isEmpty() ? -1 : sorted_->mapToSource(session.front()).row(),
                           kept.isEmpty() ? -1 : kept.front().row());
    });
    auto* open = new QPushButton(tr("Open run..."), this);
    open->setObjectName(QStringLiteral("cmdOpenRun"));
    open->setFont(uiFont(8.25));
    open->setToolTip(tr("Replays a run saved with Save run..."));
    connect(open, &QPushButton::clicked, this, &RunsWindow::openRunClicked);
    row->addWidget(replay);
    row->addWidget(open);
    row->addWidget(cmdExport_);
    row->addWidget(saved, 1);
    layout->addLayout(row);
    fitToTable();
}

void RunsWindow::showKept(const KeptRuns& kept) {
    // This drops the header labels along with the rows, so both are built anew on each call.
    keptRows_->clear();
    // This column is not in the file; it shifts the others by one, so the file's field 0 stands in
    // table column 1.
    QStringList header{tr("Saved to\na file")};
    for (const QString& h : kept.header) {
        header.push_back(keptHeading(h));
    }
    keptRows_->setHorizontalHeaderLabels(header);
    int unsaved = 0;
    for (const QStringList& fields : kept.rows) {
        QList<QStandardItem*> items;
        // The key is made from the raw fields, before any of them is translated for display.
        const bool saved = kept.saved.contains(runKey(kept.header, fields));
        unsaved += saved ? 0 : 1;
        auto* mark = new QStandardItem(saved ? tr("yes") : tr("no, only kept here"));
        items.push_back(mark);
        // Shown as typed: a cell's guard against formulas is the file's, not the trainee's.
        for (qsizetype c = 0; c < fields.size(); ++c) {
            // A row may hold more fields than the header has names; the test keeps the index
            // within the header.
            const QString column = c < kept.header.size() ? kept.header[c] : QString();
            items.push_back(new QStandardItem(keptShown(column, unguardedText(fields[c]))));
        }
        // The model takes ownership of the items here.
        keptRows_->appendRow(items);
    }
    QString text = tr("Every run kept on this computer, earlier days' too: %1")
                       .arg(QLocale().toString(static_cast<qlonglong>(kept.rows.size())));
    if (unsaved > 0) {
        text += tr("; %1 never saved to a file of your choosing (Export... saves "
                   "them)")
                    .arg(QLocale().toString(unsaved));
    }
    // A read problem replaces the whole line, count included, since a count of rows would mislead
    // then.
    if (kept.problem) {
        text = tr("The kept runs could not be read: %1").arg(kept.problem->reason);
    }
    lblKept_->setText(text);
    cmdExport_->setEnabled(!kept.rows.empty());
    // Once per refresh, not on every change of a cell: years of runs may stand here.
    kept_->resizeColumnsToContents();
    kept_->scrollToBottom();
}

// As wide as the whole table where the screen has room; on a narrower screen it scrolls.
void RunsWindow::fitToTable() {
    // Twice the side margin given to the layout in the constructor; the two must change together.
    constexpr int kMargins = 2 * 8;
    // The scroll bar's width is counted even while it is hidden, so that its appearing does not
    // cover the last column.
    const int wanted = table_->horizontalHeader()->length() + 2 * table_->frameWidth() + kMargins +
                       table_->verticalScrollBar()->sizeHint().width();
    int room = wanted;
    // The headless platform's screen is a nominal one: pictures show the whole table.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && screen() != nullptr) {
        room = screen()->availableGeometry().width() - 32;
    }
    // With 1500 wanted and 1366 available, room is 1334 and the window takes that. kClientWidth is
    // the lower bound and wins even over a smaller room.
    resize(std::max(kClientWidth, std::min(wanted, room)), 440);
}

}  // namespace vornell

/*
 * Runs a study of many simulated searches in the background and shows, charts and saves what it
 * finds. startStudy makes a KeptStudy and a StudyStream from the chosen plan; a timer then calls
 * poll, which moves finished runs from the stream to the keeper and now and then calls refresh to
 * work out summaries and redraw. studyFinished stops the timer, takes the last runs and frees the
 * controls. Both objects stay until the next study starts, so changes of view, redraws and saves
 * go on working from them. The stream's plan, not the choices on screen, describes a study once
 * one exists.
 */
#include "ui/planner/planner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "core/field/field_code.h"
#include "core/session/safe_save.h"
#include "core/study/study_csv.h"
#include "ui/planner/band_chart_view.h"
#include "ui/planner/cells_model.h"
#include "ui/planner/choose_view.h"
#include "ui/planner/study_choices.h"

namespace vornell {

namespace {

constexpr int kPollMs = 200;
// Redrawing every chart costs a few milliseconds of the window's thread: often enough to
// watch the cells settle, seldom enough to stay out of the way.
constexpr qint64 kRedrawMs = 1000;
constexpr double kDefaultSweepWidth = 10;
// The runs each of the study's threads may play ahead of those the window has taken: the
// window takes them only at its polls, and a run takes a millisecond or two, so a thread
// must not run out of room between two polls, nor while a redraw keeps the window busy.
// Some 220 bytes a run: a few MB whatever the study's size.
constexpr int kStreamWindowPerThread = 1024;

// 12345 reads "12,345" where the locale groups by commas.
QString withThousands(int n) {
    // The locale's digits with its thousands separator, which the C locale leaves out.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

// Rounded before the test, so 59.6 s reads "1 min 0 s" and never "60 s"; 125 s reads "2 min 5 s".
QString durationText(double seconds) {
    const auto s = static_cast<long long>(std::llround(seconds));
    if (s < 60) {
        return QStringLiteral("%1 s").arg(s);
    }
    return QCoreApplication::translate("vornell::Planner", "%1 min %2 s").arg(s / 60).arg(s % 60);
}

}  // namespace

Planner::Planner(std::uint32_t masterSeed, Dialogs dialogs, QWidget* parent)
    : Window(parent), dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(tr("Planner"));
    // Closing only hides the window, so the study and its figures are there when it opens again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(makeChoices(masterSeed));
    layout->addWidget(makeResults(), 1);

    // Only set up here: startStudy starts the timer and studyFinished stops it.
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Planner::poll);
    resize(1180, 720);
    // Comes after both panels, since it writes to widgets of each: the run button on the left, the
    // sights and field list on the right.
    choicesChanged();
    redrawCharts();
}

Planner::~Planner() = default;

void Planner::setDialogs(Dialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

// An empty path means the user backed out. filter is both given and returned: it keeps the
// caller's value unless the answer names a filter, so the caller should set a default first.
QString Planner::chooseSave(const QString& caption, const QString& suggested,
                            const QString& filters, QString* filter) {
    const std::optional<SaveAnswer> answer =
        dialogs_.choosePath(this, {.caption = caption, .suggested = suggested, .filters = filters});
    if (!answer) {
        return {};
    }
    if (filter != nullptr && !answer->filter.isEmpty()) {
        *filter = answer->filter;
    }
    return answer->path;
}

QWidget* Planner::makeChoices(std::uint32_t masterSeed) {
    auto* panel = new QWidget;
    panel->setFixedWidth(300);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    // Is handed the panel's own layout, so its controls stand above the run count and the buttons
    // added below.
    choices_ = new StudyChoices(masterSeed, *v, this);
    connect(choices_, &StudyChoices::changed, this, &Planner::choicesChanged);

    lblRuns_ = new QLabel;
    lblRuns_->setObjectName(QStringLiteral("lblRuns"));
    lblRuns_->setWordWrap(true);
    v->addWidget(lblRuns_);
    auto* buttons = new QHBoxLayout;
    cmdRun_ = new QPushButton(tr("Run study"));
    cmdRun_->setObjectName(QStringLiteral("cmdRun"));
    cmdCancel_ = new QPushButton(tr("Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setEnabled(false);
    buttons->addWidget(cmdRun_);
    buttons->addWidget(cmdCancel_);
    v->addLayout(buttons);
    connect(cmdRun_, &QPushButton::clicked, this, &Planner::startStudy);
    connect(cmdCancel_, &QPushButton::clicked, this, &Planner::cancelStudy);
    barProgress_ = new QProgressBar;
    barProgress_->setObjectName(QStringLiteral("barProgress"));
    // A range of 0 to 0 would make the bar look busy, so an idle bar gets 0 to 1 and stands at
    // nothing.
    barProgress_->setRange(0, 1);
    barProgress_->setValue(0);
    barProgress_->setFormat(tr("No study played yet"));
    v->addWidget(barProgress_);
    lblProgress_ = new QLabel;
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setWordWrap(true);
    v->addWidget(lblProgress_);

    auto* saves = new QGroupBox(tr("Save"));
    auto* saveRow = new QGridLayout(saves);
    cmdSaveCsv_ = new QPushButton(tr("Runs CSV..."));
    cmdSaveCsv_->setObjectName(QStringLiteral("cmdSaveCsv"));
    cmdSaveSummary_ = new QPushButton(tr("Summary CSV..."));
    cmdSaveSummary_->setObjectName(QStringLiteral("cmdSaveSummary"));
    cmdSaveChart_ = new QPushButton(tr("Charts (PNG, PDF)..."));
    cmdSaveChart_->setObjectName(QStringLiteral("cmdSaveChart"));
    saveRow->addWidget(cmdSaveCsv_, 0, 0);
    saveRow->addWidget(cmdSaveSummary_, 0, 1);
    saveRow->addWidget(cmdSaveChart_, 1, 0, 1, 2);
    // The CSV buttons wait until refresh sees a kept run. The chart button is left enabled, as
    // charts can be drawn with no study.
    for (QPushButton* b : {cmdSaveCsv_, cmdSaveSummary_}) {
        b->setEnabled(false);
    }
    connect(cmdSaveCsv_, &QPushButton::clicked, this, &Planner::saveRunsCsv);
    connect(cmdSaveSummary_, &QPushButton::clicked, this, &Planner::saveSummaryCsv);
    connect(cmdSaveChart_, &QPushButton::clicked, this, &Planner::saveChart);
    v->addWidget(saves);
    lblStatus_ = new QLabel;
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setWordWrap(true);
    lblStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(lblStatus_);
    v->addStretch(1);
    return panel;
}

QWidget* Planner::makeResults() {
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Charts show the")));
    cboCrew_ = new QComboBox;
    cboCrew_->setObjectName(QStringLiteral("cboCrew"));
    // The crew travels as the item's data, so redrawCharts does not depend on the order or wording
    // of the items.
    cboCrew_->addItem(tr("typical crew"), static_cast<int>(CrewKind::Typical));
    cboCrew_->addItem(tr("perfect crew"), static_cast<int>(CrewKind::Perfect));
    row->addWidget(cboCrew_);
    row->addSpacing(24);
    row->addWidget(new QLabel(tr("Sweep width W in the field (m)")));
    spnSweepWidth_ = new QDoubleSpinBox;
    spnSweepWidth_->setObjectName(QStringLiteral("spnSweepWidth"));
    spnSweepWidth_->setRange(0.5, 100);
    spnSweepWidth_->setDecimals(1);
    spnSweepWidth_->setSingleStep(1);
    spnSweepWidth_->setValue(kDefaultSweepWidth);
    row->addWidget(spnSweepWidth_);
    row->addSpacing(24);
    row->addWidget(new QLabel(tr("Sight")));
    cboSight_ = new QComboBox;
    cboSight_->setObjectName(QStringLiteral("cboSight"));
    row->addWidget(cboSight_);
    // Shown only for a study that plays a field preset: each detection is charted alone.
    lblDetection_ = new QLabel(tr("Detection"));
    row->addSpacing(24);
    row->addWidget(lblDetection_);
    cboDetection_ = new QComboBox;
    cboDetection_->setObjectName(QStringLiteral("cboDetection"));
    row->addWidget(cboDetection_);
    row->addStretch(1);
    v->addLayout(row);
    auto* second = new QHBoxLayout;
    chkSessionRuns_ = new QCheckBox(tr("Show this session's runs"));
    chkSessionRuns_->setObjectName(QStringLiteral("chkSessionRuns"));
    second->addWidget(chkSessionRuns_);
    second->addSpacing(24);
    cmdResetZoom_ = new QPushButton(tr("Reset zoom"));
    cmdResetZoom_->setObjectName(QStringLiteral("cmdResetZoom"));
    cmdResetZoom_->setToolTip(tr("Drag a rectangle on a chart to zoom in on it"));
    second->addWidget(cmdResetZoom_);
    second->addSpacing(24);
    lblStudy_ = new QLabel;
    lblStudy_->setObjectName(QStringLiteral("lblStudy"));
    lblStudy_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    second->addWidget(lblStudy_, 1);
    v->addLayout(second);
    // Connected only now that the crews and the first sweep width are in place: redrawCharts uses
    // choose_ and charts_, which are made further down, and an earlier signal would reach it
    // without them.
    connect(cboCrew_, &QComboBox::currentIndexChanged, this, &Planner::redrawCharts);
    connect(spnSweepWidth_, &QDoubleSpinBox::valueChanged, this, &Planner::redrawCharts);
    connect(cboSight_, &QComboBox::currentIndexChanged, this, &Planner::redrawCharts);
    connect(cboDetection_, &QComboBox::currentIndexChanged, this, &Planner::redrawCharts);
    connect(chkSessionRuns_, &QCheckBox::toggled, this, &Planner::redrawCharts);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    choose_ = new ChooseView;
    choose_->setObjectName(QStringLiteral("chooseView"));
    tabs_->addTab(choose_, tr("Choose"));
    // Closes the circle for a new target: redrawCharts hands the study back to the Choose tab,
    // which reads its target again.
    connect(choose_, &ChooseView::targetChanged, this, &Planner::redrawCharts);
    charts_ = new StudyCharts(this);
    connect(cmdResetZoom_, &QPushButton::clicked, charts_, &StudyCharts::resetZoom);
    charts_->addTabsTo(*tabs_);
    model_ = new CellsModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorts by the model's plain numbers; as display text, 100 would come before 20.
    sorted_->setSortRole(Qt::UserRole);
    tblCells_ = new QTableView;
    tblCells_->setObjectName(QStringLiteral("tblCells"));
    tblCells_->setModel(sorted_);
    tblCells_->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's current column; column -1 undoes that and
    // shows the study's own order until a heading is clicked.
    tblCells_->sortByColumn(-1, Qt::AscendingOrder);
    tblCells_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCells_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblCells_->verticalHeader()->setVisible(false);
    tblCells_->verticalHeader()->setDefaultSectionSize(tblCells_->fontMetrics().height() + 8);
    tabs_->addTab(tblCells_, tr("Table"));
    txtFields_ = new QPlainTextEdit;
    txtFields_->setObjectName(QStringLiteral("txtFields"));
    txtFields_->setReadOnly(true);
    txtFields_->setFont(QFont(QStringLiteral("Liberation Mono")));
    tabs_->addTab(txtFields_, tr("Fields"));
    v->addWidget(tabs_, 1);
    return panel;
}

std::optional<StudyPlan> Planner::chosenPlan() const {
    return choices_->plan();
}

// Runs after each change of the choices and again when a study stops. It brings the run count, the
// run button and the field list into line with the choices.
void Planner::choicesChanged() {
    const QString why = choices_->whyNotPlayable();
    if (why.isEmpty()) {
        const StudyPlan plan = *choices_->plan();
        // Every cell is played on every field by every crew: 12 cells, 100 fields and 2 crews make
        // 2,400 runs. The product is worked out in size_t, since int could overflow before the
        // comparison below.
        const std::size_t runs =
            studyCells(plan).size() * static_cast<std::size_t>(plan.fields) * plan.crews.size();
        lblRuns_->setText(runs > kLargeStudyRuns
                              ? tr("%1 runs: a large study, whose runs' rows are kept in a "
                                   "temporary file of %2 as they finish, not in memory")
                                    .arg(withThousands(static_cast<int>(runs)),
                                         QDir::toNativeSeparators(QDir::tempPath()))
                              : tr("%1 runs").arg(withThousands(static_cast<int>(runs))));
    } else {
        lblRuns_->setText(why);
    }
    // Choices that can be played are not enough: while a study runs the button stays off.
    cmdRun_->setEnabled(why.isEmpty() && !studyRunning());
    showFields();
    if (!stream_) {
        // Before the first study the sights and caption are those chosen.
        fillSights();
        // Follows fillSights, because the caption reads the detection box that it fills.
        lblStudy_->setText(studyCaption());
    }
}

// Refills the sight and detection boxes from the study on hand, or from the choices before the
// first one, and keeps the user's selection where the new list still has it.
void Planner::fillSights() {
    std::vector<int> sights;
    if (stream_) {
        sights = stream_->plan().sights;
    } else if (const std::optional<StudyPlan> plan = chosenPlan()) {
        sights = plan->sights;
    }
    const QVariant kept = cboSight_->currentData();
    // Clearing and filling would each change the current item and set off a redraw from a
    // half-filled box.
    const QSignalBlocker quiet(cboSight_);
    cboSight_->clear();
    // The data 0 stands for no limit; redrawCharts filters only for a sight above 0.
    cboSight_->addItem(tr("every sight"), 0);
    for (int s : sights) {
        cboSight_->addItem(QStringLiteral("%1 m").arg(s), s);
    }
    // findData gives -1 for a sight the new list lacks, and the box then falls back to every
    // sight.
    const int again = cboSight_->findData(kept);
    cboSight_->setCurrentIndex(again >= 0 ? again : 0);

    // Stands in when there is neither a study nor a valid plan, so the box is not left empty.
    std::vector<Detection> detections{Detection::Sure};
    if (stream_) {
        detections = stream_->plan().detections;
    } else if (const std::optional<StudyPlan> plan = chosenPlan()) {
        detections = plan->detections;
    }
    const QVariant keptDetection = cboDetection_->currentData();
    const QSignalBlocker quietDetection(cboDetection_);
    cboDetection_->clear();
    for (Detection d : detections) {
        cboDetection_->addItem(QString::fromLatin1(detectionName(d).data(),
                                                   static_cast<qsizetype>(detectionName(d).size())),
                               static_cast<int>(d));
    }
    const int detectionAgain = cboDetection_->findData(keptDetection);
    cboDetection_->setCurrentIndex(detectionAgain >= 0 ? detectionAgain : 0);
    // True as soon as one detection is other than Sure, even if it is the only one. redrawCharts
    // looks at this visibility to decide whether to filter the table.
    const bool several = std::any_of(detections.begin(), detections.end(),
                                     [](Detection d) { return d != Detection::Sure; });
    lblDetection_->setVisible(several);
    cboDetection_->setVisible(several);
}

// Describes the study on hand, or the chosen plan before there is one, and is empty without
// either. Saved charts carry this text too, so it has to name what is drawn.
QString Planner::studyCaption() const {
    std::optional<StudyPlan> plan;
    if (stream_) {
        plan = stream_->plan();
    } else {
        plan = chosenPlan();
    }
    if (!plan) {
        return {};
    }
    QStringList crews;
    for (CrewKind c : plan->crews) {
        crews << crewNameShown(c);
    }
    // Under a field preset the charts show that preset, and its own W is the curves'.
    QString width = tr("W = %1 m").arg(QLocale().toString(spnSweepWidth_->value(), 'g', 3));
    // An empty box has no current data, so its answer is not used; redrawCharts has the same
    // fallback.
    const auto detection = cboDetection_->count() > 0
                               ? static_cast<Detection>(cboDetection_->currentData().toInt())
                               : Detection::Sure;
    if (detection != Detection::Sure) {
        width = tr("%1, W = %2 x sight")
                    .arg(cboDetection_->currentText(),
                         QLocale().toString(sweepWidthShare(detection), 'g', 2));
    }
    // The five texts go in with one call, so a percent sign inside one of them is not taken for a
    // place to fill.
    return tr("Master field %1 · %2 fields from field %3 · crews %4 · %5")
        .arg(QString::fromStdString(encodeFieldCode(plan->masterSeed)), withThousands(plan->fields),
             QString::number(plan->firstField), crews.join(QStringLiteral(", ")), width);
}

void Planner::showFields() {
    const std::optional<StudyPlan> plan = chosenPlan();
    if (!plan) {
        txtFields_->setPlainText(QString());
        return;
    }
    QStringList lines;
    lines.reserve(plan->fields + 1);
    lines << tr("Field  Code");
    // Fields keep their number in the master's sequence: first field 3 with 4 fields lists 3, 4, 5
    // and 6, each with the code of its own seed.
    for (int k = plan->firstField; k < plan->firstField + plan->fields; ++k) {
        QString line = QStringLiteral("%1  %2").arg(k, 5).arg(
            QString::fromStdString(encodeFieldCode(studyFieldSeed(plan->masterSeed, k))));
        if (k == 1) {
            line += tr("  (the master's own field)");
        }
        lines << line;
    }
    txtFields_->setPlainText(lines.join(QLatin1Char('\n')));
}

bool Planner::studyRunning() const {
    // Running until the last run handed over has been taken, so that a study that has
    // stopped has also been kept whole.
    return stream_ && (!stream_->finished() || poll_.isActive());
}

// Replaces the study on hand with a new one. The order matters: the old objects go first, the
// keeper is made before the stream, and the widgets are reset before the first poll fills them
// again.
void Planner::startStudy() {
    if (studyRunning()) {
        return;
    }
    // Checked again here, because the plan is dereferenced below without a test.
    if (!choices_->whyNotPlayable().isEmpty()) {
        return;
    }
    // The old study's figures go with it: what is shown is always one study.
    stream_.reset();
    kept_.reset();
    const StudyPlan plan = *choices_->plan();
    // Made first, as the stream needs the number of keys it holds.
    kept_ = std::make_unique<KeptStudy>(studyRuns(plan), QDir::tempPath());
    stream_ = std::make_unique<StudyStream>(plan, 0, kept_->keys().size(), choices_->threads(),
                                            kStreamWindowPerThread, true);
    // The time spent and the redraws are both measured from here, so lastRedraw_ goes back to 0
    // along with it.
    clock_.start();
    lastRedraw_ = 0;
    choices_->setChoicesEnabled(false);
    cmdRun_->setEnabled(false);
    cmdCancel_->setEnabled(true);
    barProgress_->setFormat(tr("%v of %m runs"));
    barProgress_->setRange(0, stream_->total());
    barProgress_->setValue(0);
    say(QString(), false);
    // With the new stream in place this reads the study's own sights, no longer the choices.
    fillSights();
    // A saved chart of a cell drawn from the last study would now mislead.
    cells_.clear();
    classFieldCells_.clear();
    model_->setCells({});
    redrawCharts();
    // The timer starts before the first poll: a study that has already finished calls
    // studyFinished, which stops it. The other way round the timer would start after that, and
    // studyRunning would still say yes.
    poll_.start();
    poll();
}

// Only asks the stream to stop. Runs being played still finish, and a later poll sees the end and
// calls studyFinished.
void Planner::cancelStudy() {
    if (stream_) {
        stream_->cancel();
    }
}

// Empties the stream of the runs that are ready and returns when there is none, without waiting
// for more. It can be called at any time, so saves and refresh call it to be up to date.
void Planner::takeRuns() {
    if (!stream_) {
        return;
    }
    StudyRunKey key;
    RunFigures figures;
    while (stream_->tryNext(key, figures)) {
        // take is given no key, so the order in which the runs arrive is all that tells it which
        // run the figures belong to.
        kept_->take(figures);
    }
}

// One tick of a running study, on the window's thread: takes runs, shows progress, then either
// ends the study or redraws if the last redraw is long enough ago.
void Planner::poll() {
    if (!stream_) {
        return;
    }
    // Finished first, then the runs: a run that ends between the two looks is then taken,
    // where the other order could leave the study one short once it has stopped.
    const bool finished = stream_->finished();
    // The slots hold only a window of runs ahead of what was taken: taking them at every
    // poll keeps the threads from waiting for room. Cheap: a few hundred rows at most.
    takeRuns();
    const int done = stream_->done();
    const int total = stream_->total();
    barProgress_->setValue(done);
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    if (stream_->cancelled() && !finished) {
        lblProgress_->setText(tr("Cancelling: the runs playing now finish..."));
    } else if (done > 0 && done < total) {
        // Assumes the rest goes at the mean pace so far: 200 of 1,000 runs in 30 s leave 30 / 200
        // * 800 = 120 s, shown as "2 min 0 s". The test for done above 0 keeps the division sound.
        lblProgress_->setText(tr("%1 of %2 runs, about %3 left")
                                  .arg(withThousands(done), withThousands(total),
                                       durationText(elapsed / done * (total - done))));
    } else {
        lblProgress_->setText(tr("%1 of %2 runs").arg(withThousands(done), withThousands(total)));
    }
    // Returns at once, as studyFinished does its own refresh and writes the final progress text.
    if (finished) {
        studyFinished();
        return;
    }
    // Redraws are rarer than polls: at a poll every 200 ms, about one in five reaches this.
    if (clock_.elapsed() - lastRedraw_ >= kRedrawMs) {
        lastRedraw_ = clock_.elapsed();
        refresh();
    }
}

void Planner::studyFinished() {
    // Comes first because studyRunning counts an active timer as running; choicesChanged below
    // would otherwise leave the run button off.
    poll_.stop();
    takeRuns();
    refresh();
    // Those kept: a cancelled study's runs after the first that had not finished are not.
    const int done = static_cast<int>(kept_->taken());
    barProgress_->setValue(done);
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    // Cancelling after the last run has lost nothing, so the count decides too: 1,000 of 1,000
    // kept reads as done even when cancel was pressed.
    lblProgress_->setText(
        stream_->cancelled() && done < stream_->total()
            ? tr("Cancelled: %1 of %2 runs kept")
                  .arg(withThousands(done), withThousands(stream_->total()))
            : tr("Done: %1 runs in %2").arg(withThousands(done), durationText(elapsed)));
    choices_->setChoicesEnabled(true);
    cmdCancel_->setEnabled(false);
    // Comes last, when the study no longer counts as running, and gives back the run button if the
    // choices allow it.
    choicesChanged();
}

// Works out the figures shown from the runs kept, then redraws. Before the first study it only
// redraws.
void Planner::refresh() {
    if (stream_) {
        // The runs finished since the last look, in the study's order; the summaries work
        // out again only the cells those runs came to.
        takeRuns();
        cells_ = kept_->summaries();
        // A cell none of whose runs has finished says nothing yet.
        std::erase_if(cells_, [](const CellSummary& c) { return c.runs == 0; });
        // Field 1 alone: the summary of its own runs, one run a cell and crew.
        classFieldCells_ = kept_->classFieldSummaries();
        std::erase_if(classFieldCells_, [](const CellSummary& c) { return c.runs == 0; });
        model_->setCells(cells_);
        // Once a single run is kept there is something to save, even while the study goes on.
        const bool any = kept_->taken() > 0;
        cmdSaveCsv_->setEnabled(any);
        cmdSaveSummary_->setEnabled(any);
    }
    redrawCharts();
}

// Draws everything that depends on the crew, sight, detection, sweep width, target or session
// runs. It filters what refresh left in cells_ and works out no summaries of its own, so a changed
// control costs no pass over the runs.
void Planner::redrawCharts() {
    const auto crew = static_cast<CrewKind>(cboCrew_->currentData().toInt());
    const int sight = cboSight_->currentData().toInt();
    const auto detection = cboDetection_->count() > 0
                               ? static_cast<Detection>(cboDetection_->currentData().toInt())
                               : Detection::Sure;
    // Takes its cells by value, so the filter cuts a copy and cells_ stays whole for the next
    // selection.
    const auto shown = [sight, detection](std::vector<CellSummary> cells) {
        std::erase_if(cells, [sight, detection](const CellSummary& c) {
            return (sight > 0 && c.cell.sight != sight) || c.cell.detection != detection;
        });
        return cells;
    };
    // Asks whether the box would be visible if the window were, so the answer also holds while the
    // window is still hidden.
    if (cboDetection_->isVisibleTo(this)) {
        // The table too lists one detection at a time: its rows name none.
        std::vector<CellSummary> listed = cells_;
        std::erase_if(listed,
                      [detection](const CellSummary& c) { return c.cell.detection != detection; });
        model_->setCells(listed);
    }
    // Without the tick the session's runs go in as an empty list; trainee_ itself keeps them for
    // when it is set again.
    charts_->draw(shown(cells_),
                  chkSessionRuns_->isChecked() ? trainee_ : std::vector<TraineePoint>{}, crew,
                  spnSweepWidth_->value(), shown(classFieldCells_), detection);
    // Null pointers before the first study make the tab show its hint. Here a sight of 0 becomes
    // no limit, which the tab expects as an empty optional.
    choose_->setStudy(stream_ ? &stream_->plan() : nullptr, kept_.get(), crew,
                      sight > 0 ? std::optional<int>(sight) : std::nullopt, detection);
    if (stream_) {
        lblStudy_->setText(studyCaption());
    }
}

void Planner::addTraineeRun(const TraineePoint& run) {
    trainee_.push_back(run);
    redrawCharts();
}

// An empty style sheet takes the red away again, so a later success does not look like a failure.
void Planner::say(const QString& text, bool problem) {
    lblStatus_->setText(text);
    lblStatus_->setStyleSheet(problem ? QStringLiteral("color: rgb(160, 0, 0)") : QString());
}

// Saves through saveReplacing and reports either outcome in the status line. True means the file
// is written, and the CSV saves add the study's note only then.
bool Planner::saveWith(const QString& path,
                       const std::function<bool(QIODevice&, QString&)>& write) {
    if (const std::optional<SaveProblem> problem = saveReplacing(path, write)) {
        say(tr("Could not save %1: %2. Nothing was changed; the study is still "
               "here to save elsewhere.")
                .arg(QDir::toNativeSeparators(path), problem->reason),
            true);
        return false;
    }
    say(tr("Saved %1.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

namespace {

Writer bytesWriter(const QByteArray& bytes) {
    // Holds the bytes by value, so the writer does not depend on the array it was made from.
    return [bytes](QIODevice& out, QString& reason) {
        // A short write and the error value -1 both differ from the size, so both count as
        // failure.
        if (out.write(bytes) != bytes.size()) {
            reason = out.errorString();
            return false;
        }
        return true;
    };
}

}  // namespace

void Planner::saveRunsCsv() {
    if (!stream_) {
        return;
    }
    const QString path = chooseSave(tr("Save the study's runs"), QStringLiteral("study-runs.csv"),
                                    tr("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    // The runs as they are kept: every one finished so far, in the study's order.
    takeRuns();
    const KeptStudy* kept = kept_.get();
    // The keeper writes the rows straight to the device, so the whole CSV is never built in memory
    // as the summary is.
    if (saveWith(path, [kept](QIODevice& out, QString& reason) {
            return kept->writeRunsCsv(out, reason);
        })) {
        saveStudyNote(path);
    }
}

namespace {

QString savedStamp() {
    return QCoreApplication::translate("vornell::Planner", "saved %1 · Vornell %2")
        .arg(QDate::currentDate().toString(Qt::ISODate), QStringLiteral(VORNELL_VERSION));
}

}  // namespace

// Writes a JSON file beside a saved CSV that says which study it came from. It uses stream_ and
// kept_ untested, so callers must have a study. False means that the note alone failed.
bool Planner::saveStudyNote(const QString& csvPath) {
    const QFileInfo csv(csvPath);
    // "runs.csv" is named by "runs.json"; a CSV that is itself named .json keeps its name whole.
    const QString path = csv.suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0
                             ? csvPath + QStringLiteral(".json")
                             : csv.dir().filePath(csv.completeBaseName() + QStringLiteral(".json"));
    const StudyPlan& plan = stream_->plan();
    QJsonArray crews;
    // The lists hold the fixed names and keys, not the translated texts on screen, so the note
    // reads the same in every language.
    for (CrewKind c : plan.crews) {
        crews.append(crewName(c));
    }
    QJsonArray organisations;
    for (const StudyOrganisation* o : plan.organisations) {
        organisations.append(QString::fromUtf8(o->key));
    }
    QJsonArray sights;
    for (int s : plan.sights) {
        sights.append(s);
    }
    QJsonArray detections;
    for (Detection d : plan.detections) {
        detections.append(QString::fromLatin1(detectionKey(d).data(),
                                              static_cast<qsizetype>(detectionKey(d).size())));
    }
    // The seed is unsigned 32-bit and could overflow an int, hence the wider type. A cancelled or
    // unfinished study shows as fewer runs kept than in the study.
    QJsonObject note{
        {QStringLiteral("file"), csv.fileName()},
        {QStringLiteral("master_code"), QString::fromStdString(encodeFieldCode(plan.masterSeed))},
        {QStringLiteral("master_seed"), static_cast<qint64>(plan.masterSeed)},
        {QStringLiteral("fields"), plan.fields},
        {QStringLiteral("first_field"), plan.firstField},
        {QStringLiteral("crews"), crews},
        {QStringLiteral("organisations"), organisations},
        {QStringLiteral("sights_m"), sights},
        {QStringLiteral("sweep_width_m"), spnSweepWidth_->value()},
        {QStringLiteral("runs_kept"), static_cast<qint64>(kept_->taken())},
        {QStringLiteral("runs_in_study"), stream_->total()},
        {QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("vornell_version"), QStringLiteral(VORNELL_VERSION)}};
    // A study of the rules alone keeps the note it always had.
    if (namesDetection(plan)) {
        note.insert(QStringLiteral("detections"), detections);
    }
    // Saved like the CSV, but not through saveWith, whose message would not mention that the CSV
    // itself is there.
    if (const std::optional<SaveProblem> problem =
            saveReplacing(path, bytesWriter(QJsonDocument(note).toJson()))) {
        // The CSV itself is saved: say so, and what is missing beside it.
        say(tr("Saved %1, but not the file beside it that names its study, %2: %3.")
                .arg(QDir::toNativeSeparators(csvPath), QDir::toNativeSeparators(path),
                     problem->reason),
            true);
        return false;
    }
    // Replaces the message saveWith has just shown, so that both files are named.
    say(tr("Saved %1 and, naming its study, %2.")
            .arg(QDir::toNativeSeparators(csvPath), QDir::toNativeSeparators(path)),
        false);
    return true;
}

void Planner::saveSummaryCsv() {
    if (!stream_) {
        return;
    }
    const QString path = chooseSave(tr("Save the study's summary"),
                                    QStringLiteral("study-summary.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    takeRuns();
    // Asks the keeper afresh instead of using cells_, which dates from the last refresh and has
    // lost the cells without runs.
    if (saveWith(path, bytesWriter(summaryCsv(kept_->summaries())))) {
        saveStudyNote(path);
    }
}

// Saves the chart on show as a PNG or every chart as a PDF. It needs no study, as the caption can
// come from the choices.
void Planner::saveChart() {
    const QString png = tr("PNG image of the chart shown (*.png)");
    const QString pdf = tr("PDF document, every chart (*.pdf)");
    QString chosen = png;
    QString path = chooseSave(tr("Save the charts"), QStringLiteral("study.png"),
                              png + QStringLiteral(";;") + pdf, &chosen);
    if (path.isEmpty()) {
        return;
    }
    // The ending typed wins over the filter: "a.pdf" is a PDF under either filter, "a.png" a PNG,
    // and a plain "a" follows the filter and gets its ending below.
    const bool asPdf =
        path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
        (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && chosen == pdf);
    if (!asPdf && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".png");
    } else if (asPdf && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    // Every picture and page names its study and when and by what it was saved.
    charts_->setCaption(studyCaption() + QStringLiteral(" · ") + savedStamp());
    // The place in this array is the number png is given, so the order has to match what
    // StudyCharts expects.
    const std::array<const QWidget*, 3> views{charts_->found(), charts_->cost(), charts_->field()};
    // When another tab is on show, such as the table, find stops at the end and png gets 3, one
    // past the last chart.
    const auto shownChart = std::find(views.begin(), views.end(), tabs_->currentWidget());
    saveWith(path,
             asPdf ? charts_->pdf() : charts_->png(static_cast<int>(shownChart - views.begin())));
}

void Planner::closeEvent(QCloseEvent* event) {
    // A study left playing behind a closed window would hold every core while a trainee
    // works: closing stops it, keeping what finished for when the window opens again.
    cancelStudy();
    // Does not wait for the threads: the timer goes on behind the closed window until a poll finds
    // the study finished.
    Window::closeEvent(event);
}

}  // namespace vornell

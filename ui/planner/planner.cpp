#include "ui/planner/planner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtCharts/QChartView>
#include <algorithm>
#include <cmath>

#include "core/field/field_code.h"
#include "core/session/safe_save.h"
#include "core/study/field_curves.h"
#include "core/study/study_csv.h"
#include "ui/planner/band_chart_view.h"
#include "ui/planner/cells_model.h"

namespace vornell {

namespace {

constexpr int kPollMs = 200;
// Redrawing every chart costs a few milliseconds of the window's thread: often enough to
// watch the cells settle, seldom enough to stay out of the way.
constexpr qint64 kRedrawMs = 1000;
constexpr double kMarkerSize = 11;
constexpr double kTraineeMarkerSize = 17;
constexpr int kMaxFields = 1000;  // some 150,000 runs of the default study
constexpr double kDefaultSweepWidth = 10;

// Each way of searching has its own colour and its own marker shape, so that no series is
// told from another by colour alone. Colours from a palette that colour-blind readers
// tell apart.
struct SeriesLook {
    QColor colour;
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
};

SeriesLook lookOf(SearchMethod m) {
    switch (m) {
        case SearchMethod::AllSprayHalt:
            return {QColor(0, 114, 178), QScatterSeries::MarkerShapeCircle};
        case SearchMethod::AllSprayContinue:
            return {QColor(213, 94, 0), QScatterSeries::MarkerShapeRectangle};
        case SearchMethod::SprayerHalt:
            return {QColor(0, 158, 115), QScatterSeries::MarkerShapeTriangle};
        case SearchMethod::SprayerContinue:
            return {QColor(204, 121, 167), QScatterSeries::MarkerShapeRotatedRectangle};
        case SearchMethod::Vehicles:
            return {QColor(230, 159, 0), QScatterSeries::MarkerShapePentagon};
    }
    return {Qt::gray, QScatterSeries::MarkerShapeCircle};
}

constexpr std::array kMethods{SearchMethod::AllSprayHalt, SearchMethod::AllSprayContinue,
                              SearchMethod::SprayerHalt, SearchMethod::SprayerContinue,
                              SearchMethod::Vehicles};

QScatterSeries* scatter(const QString& name, const SeriesLook& look, double size) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setColor(look.colour);
    s->setBorderColor(look.colour.darker(150));
    s->setMarkerShape(look.shape);
    s->setMarkerSize(size);
    return s;
}

QString cellText(const CellSummary& c) {
    return QStringLiteral("%1, %2 m, %3 crew, %4 runs")
        .arg(QString::fromUtf8(c.cell.organisation->name))
        .arg(c.cell.sight)
        .arg(crewName(c.crew))
        .arg(c.runs);
}

// Beside each point its team: the series tells the way of searching, the digit the team
// ("5", or "2" vehicles), the tip and the table the rest.
QString teamLabel(const CellSummary& c) {
    return QString::number(c.cell.organisation->selection.team);
}

QString withThousands(int n) {
    return QLocale(QLocale::English).toString(n);
}

QString durationText(double seconds) {
    const auto s = static_cast<long long>(std::llround(seconds));
    if (s < 60) {
        return QStringLiteral("%1 s").arg(s);
    }
    return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60);
}

// The axes of a chart, made once with it: from 0 to a little past the largest value shown
// (a share's axis to 100 %).
void setAxes(QChart& chart, const QString& xTitle, double xMax, double emptyXMax,
             const QString& yTitle, double yMax, double emptyYMax = 100) {
    const auto axis = [&chart](Qt::Alignment where) {
        const QList<QAbstractAxis*> found =
            chart.axes(where == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
        if (!found.isEmpty()) {
            return qobject_cast<QValueAxis*>(found.front());
        }
        auto* a = new QValueAxis;
        a->setLabelFormat(QStringLiteral("%.0f"));
        chart.addAxis(a, where);
        return a;
    };
    QValueAxis* x = axis(Qt::AlignBottom);
    QValueAxis* y = axis(Qt::AlignLeft);
    x->setTitleText(xTitle);
    x->setTickCount(6);
    // An empty chart still shows the scale its points will come on.
    x->setRange(0, xMax > 0 ? xMax * 1.05 : emptyXMax);
    x->applyNiceNumbers();
    y->setTitleText(yTitle);
    if (yMax == 100) {
        // A little room above 100 % keeps the markers of cells that found everything whole.
        y->setRange(0, 104);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(10);
    } else {
        y->setTickCount(6);
        y->setRange(0, yMax > 0 ? yMax * 1.05 : emptyYMax);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.1f"));
    }
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void clearChart(QChart& chart) {
    chart.removeAllSeries();
}

}  // namespace

Planner::Planner(std::uint32_t masterSeed, QWidget* parent) : Window(parent) {
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(QStringLiteral("Planner"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    chooseSave_ = [](QWidget* p, const QString& caption, const QString& suggested,
                     const QString& filters, QString* chosen) {
        return QFileDialog::getSaveFileName(p, caption, suggested, filters, chosen);
    };

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(makeChoices());
    layout->addWidget(makeResults(), 1);
    txtMasterCode_->setText(QString::fromStdString(encodeFieldCode(masterSeed)));

    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Planner::poll);
    resize(1180, 720);
    choicesChanged();
    redrawCharts();
}

Planner::~Planner() = default;

void Planner::setSaveChooser(SaveChooser chooser) {
    chooseSave_ = std::move(chooser);
}

QWidget* Planner::makeChoices() {
    auto* panel = new QWidget;
    panel->setFixedWidth(300);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    const auto named = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        choiceWidgets_.push_back(w);
        return w;
    };

    auto* fields = new QGroupBox(QStringLiteral("Fields"));
    auto* form = new QFormLayout(fields);
    txtMasterCode_ = named(new QLineEdit, "txtMasterCode");
    txtMasterCode_->setMaxLength(20);
    txtMasterCode_->setAccessibleName(QStringLiteral("Master field code"));
    form->addRow(QStringLiteral("Master field code"), txtMasterCode_);
    lblCodeProblem_ = new QLabel;
    lblCodeProblem_->setObjectName(QStringLiteral("lblCodeProblem"));
    lblCodeProblem_->setWordWrap(true);
    lblCodeProblem_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    form->addRow(lblCodeProblem_);
    spnFields_ = named(new QSpinBox, "spnFields");
    spnFields_->setRange(1, kMaxFields);
    spnFields_->setValue(100);
    form->addRow(QStringLiteral("Fields"), spnFields_);
    v->addWidget(fields);

    auto* organisations = new QGroupBox(QStringLiteral("Organisations"));
    auto* grid = new QGridLayout(organisations);
    const auto check = [&](const char* name, const char* caption) {
        auto* c = named(new QCheckBox(QString::fromUtf8(caption)), name);
        c->setChecked(true);
        connect(c, &QCheckBox::toggled, this, &Planner::choicesChanged);
        return c;
    };
    grid->addWidget(new QLabel(QStringLiteral("On foot")), 0, 0);
    chkTeam_[0] = check("chkFour", "Four");
    chkTeam_[1] = check("chkFive", "Five");
    chkTeam_[2] = check("chkSix", "Six");
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(chkTeam_[static_cast<std::size_t>(i)], 1, i);
    }
    chkAllSpray_ = check("chkAllSpray", "All spray");
    chkSprayer_ = check("chkSprayer", "Dedicated sprayer");
    grid->addWidget(chkAllSpray_, 2, 0);
    grid->addWidget(chkSprayer_, 2, 1, 1, 2);
    chkHalt_ = check("chkHalt", "Halt");
    chkContinue_ = check("chkContinue", "Continue");
    grid->addWidget(chkHalt_, 3, 0);
    grid->addWidget(chkContinue_, 3, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("By vehicle")), 4, 0);
    chkOneVehicle_ = check("chkOneVehicle", "One");
    chkTwoVehicles_ = check("chkTwoVehicles", "Two");
    grid->addWidget(chkOneVehicle_, 5, 0);
    grid->addWidget(chkTwoVehicles_, 5, 1);
    v->addWidget(organisations);

    auto* sights = new QGroupBox(QStringLiteral("Sight distances (m; on foot up to 25)"));
    auto* sightGrid = new QGridLayout(sights);
    for (int m : sightsUpTo(kSightMaxVehicle)) {
        const QByteArray name = "chkSight" + QByteArray::number(m);
        QCheckBox* c = check(name.constData(), QString::number(m).toUtf8().constData());
        const int i = static_cast<int>(chkSights_.size());
        sightGrid->addWidget(c, i / 4, i % 4);
        chkSights_.push_back(c);
    }
    // The group box owns its layout, as every widget owns what it is given.
    v->addWidget(sights);  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    auto* crews = new QGroupBox(QStringLiteral("Crews"));
    auto* crewRow = new QHBoxLayout(crews);
    chkTypical_ = check("chkTypical", "Typical");
    chkPerfect_ = check("chkPerfect", "Perfect");
    crewRow->addWidget(chkTypical_);
    crewRow->addWidget(chkPerfect_);
    v->addWidget(crews);

    auto* runForm = new QFormLayout;
    spnThreads_ = named(new QSpinBox, "spnThreads");
    spnThreads_->setRange(1, std::max(64, defaultStudyThreads()));
    spnThreads_->setValue(defaultStudyThreads());
    runForm->addRow(QStringLiteral("Threads"), spnThreads_);
    v->addLayout(runForm);
    connect(txtMasterCode_, &QLineEdit::textChanged, this, &Planner::choicesChanged);
    connect(spnFields_, &QSpinBox::valueChanged, this, &Planner::choicesChanged);

    lblRuns_ = new QLabel;
    lblRuns_->setObjectName(QStringLiteral("lblRuns"));
    lblRuns_->setWordWrap(true);
    v->addWidget(lblRuns_);
    auto* buttons = new QHBoxLayout;
    cmdRun_ = new QPushButton(QStringLiteral("Run study"));
    cmdRun_->setObjectName(QStringLiteral("cmdRun"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setEnabled(false);
    buttons->addWidget(cmdRun_);
    buttons->addWidget(cmdCancel_);
    v->addLayout(buttons);
    connect(cmdRun_, &QPushButton::clicked, this, &Planner::startStudy);
    connect(cmdCancel_, &QPushButton::clicked, this, &Planner::cancelStudy);
    barProgress_ = new QProgressBar;
    barProgress_->setObjectName(QStringLiteral("barProgress"));
    barProgress_->setRange(0, 1);
    barProgress_->setValue(0);
    barProgress_->setFormat(QStringLiteral("No study played yet"));
    v->addWidget(barProgress_);
    lblProgress_ = new QLabel;
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setWordWrap(true);
    v->addWidget(lblProgress_);

    auto* saves = new QGroupBox(QStringLiteral("Save"));
    auto* saveRow = new QGridLayout(saves);
    cmdSaveCsv_ = new QPushButton(QStringLiteral("Runs CSV..."));
    cmdSaveCsv_->setObjectName(QStringLiteral("cmdSaveCsv"));
    cmdSaveSummary_ = new QPushButton(QStringLiteral("Summary CSV..."));
    cmdSaveSummary_->setObjectName(QStringLiteral("cmdSaveSummary"));
    cmdSaveChart_ = new QPushButton(QStringLiteral("Charts (PNG, PDF)..."));
    cmdSaveChart_->setObjectName(QStringLiteral("cmdSaveChart"));
    saveRow->addWidget(cmdSaveCsv_, 0, 0);
    saveRow->addWidget(cmdSaveSummary_, 0, 1);
    saveRow->addWidget(cmdSaveChart_, 1, 0, 1, 2);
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
    row->addWidget(new QLabel(QStringLiteral("Charts show the")));
    cboCrew_ = new QComboBox;
    cboCrew_->setObjectName(QStringLiteral("cboCrew"));
    cboCrew_->addItem(QStringLiteral("typical crew"), static_cast<int>(CrewKind::Typical));
    cboCrew_->addItem(QStringLiteral("perfect crew"), static_cast<int>(CrewKind::Perfect));
    row->addWidget(cboCrew_);
    row->addSpacing(24);
    row->addWidget(new QLabel(QStringLiteral("Sweep width W in the field (m)")));
    spnSweepWidth_ = new QDoubleSpinBox;
    spnSweepWidth_->setObjectName(QStringLiteral("spnSweepWidth"));
    spnSweepWidth_->setRange(0.5, 100);
    spnSweepWidth_->setDecimals(1);
    spnSweepWidth_->setSingleStep(1);
    spnSweepWidth_->setValue(kDefaultSweepWidth);
    row->addWidget(spnSweepWidth_);
    row->addStretch(1);
    v->addLayout(row);
    connect(cboCrew_, &QComboBox::currentIndexChanged, this, &Planner::redrawCharts);
    connect(spnSweepWidth_, &QDoubleSpinBox::valueChanged, this, &Planner::redrawCharts);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    const std::array<const char*, 3> names{"chartFound", "chartCost", "chartField"};
    const std::array<QString, 3> captions{QStringLiteral("Found and time"),
                                          QStringLiteral("Pesticide and person-hours"),
                                          QStringLiteral("Spacing: field and simulation")};
    for (std::size_t i = 0; i < views_.size(); ++i) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignRight);
        // The legend shows each series' marker shape, not only its colour.
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        QFont small = chart->legend()->font();
        small.setPixelSize(10);
        chart->legend()->setFont(small);
        views_[i] = new BandChartView(chart);
        views_[i]->setObjectName(QString::fromLatin1(names[i]));
        views_[i]->setRenderHint(QPainter::Antialiasing);
        tabs_->addTab(views_[i], captions[i]);
    }
    model_ = new CellsModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    tblCells_ = new QTableView;
    tblCells_->setObjectName(QStringLiteral("tblCells"));
    tblCells_->setModel(sorted_);
    tblCells_->setSortingEnabled(true);
    tblCells_->sortByColumn(-1, Qt::AscendingOrder);
    tblCells_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCells_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblCells_->verticalHeader()->setVisible(false);
    tblCells_->verticalHeader()->setDefaultSectionSize(tblCells_->fontMetrics().height() + 8);
    tabs_->addTab(tblCells_, QStringLiteral("Table"));
    txtFields_ = new QPlainTextEdit;
    txtFields_->setObjectName(QStringLiteral("txtFields"));
    txtFields_->setReadOnly(true);
    txtFields_->setFont(QFont(QStringLiteral("Liberation Mono")));
    tabs_->addTab(txtFields_, QStringLiteral("Fields"));
    v->addWidget(tabs_, 1);
    return panel;
}

std::optional<StudyPlan> Planner::chosenPlan() const {
    StudyPlan p;
    const std::string typed = txtMasterCode_->text().toStdString();
    const FieldCodeReading code = decodeFieldCode(typed);
    if (!code.seed) {
        return std::nullopt;
    }
    p.masterSeed = *code.seed;
    p.fields = spnFields_->value();
    for (const StudyOrganisation& o : studyOrganisations()) {
        bool chosen = false;
        if (o.selection.vehicle) {
            chosen = (o.selection.team == 1 ? chkOneVehicle_ : chkTwoVehicles_)->isChecked();
        } else {
            chosen = chkTeam_[static_cast<std::size_t>(o.selection.team - 4)]->isChecked() &&
                     (o.selection.sprayer ? chkSprayer_ : chkAllSpray_)->isChecked() &&
                     (o.selection.cont ? chkContinue_ : chkHalt_)->isChecked();
        }
        if (chosen) {
            p.organisations.push_back(&o);
        }
    }
    p.sights.clear();
    for (QCheckBox* c : chkSights_) {
        if (c->isChecked()) {
            p.sights.push_back(c->text().toInt());
        }
    }
    p.crews.clear();
    if (chkPerfect_->isChecked()) {
        p.crews.push_back(CrewKind::Perfect);
    }
    if (chkTypical_->isChecked()) {
        p.crews.push_back(CrewKind::Typical);
    }
    return p;
}

void Planner::choicesChanged() {
    const std::string typed = txtMasterCode_->text().toStdString();
    const FieldCodeReading code = decodeFieldCode(typed);
    lblCodeProblem_->setText(QString::fromStdString(code.problem));
    lblCodeProblem_->setVisible(!code.problem.empty());
    const std::optional<StudyPlan> plan = chosenPlan();
    QString why;
    std::size_t runs = 0;
    if (!plan) {
        why = QStringLiteral("Type a master field code that can be read.");
    } else if (plan->crews.empty()) {
        why = QStringLiteral("Choose a crew.");
    } else if (studyCells(*plan).empty()) {
        why = QStringLiteral("Choose an organisation and a sight it can have.");
    } else {
        runs =
            studyCells(*plan).size() * static_cast<std::size_t>(plan->fields) * plan->crews.size();
    }
    lblRuns_->setText(
        why.isEmpty() ? QStringLiteral("%1 runs").arg(withThousands(static_cast<int>(runs))) : why);
    cmdRun_->setEnabled(why.isEmpty() && !studyRunning());
    showFields();
}

void Planner::showFields() {
    const std::optional<StudyPlan> plan = chosenPlan();
    if (!plan) {
        txtFields_->setPlainText(QString());
        return;
    }
    QStringList lines;
    lines.reserve(plan->fields + 1);
    lines << QStringLiteral("Field  Code");
    for (int k = plan->firstField; k < plan->firstField + plan->fields; ++k) {
        QString line = QStringLiteral("%1  %2").arg(k, 5).arg(
            QString::fromStdString(encodeFieldCode(studyFieldSeed(plan->masterSeed, k))));
        if (k == 1) {
            line += QStringLiteral("  (the master's own field)");
        }
        lines << line;
    }
    txtFields_->setPlainText(lines.join(QLatin1Char('\n')));
}

void Planner::setChoicesEnabled(bool enabled) {
    for (QWidget* w : choiceWidgets_) {
        w->setEnabled(enabled);
    }
}

bool Planner::studyRunning() const {
    return runner_ && !runner_->finished();
}

void Planner::startStudy() {
    if (studyRunning()) {
        return;
    }
    const std::optional<StudyPlan> plan = chosenPlan();
    if (!plan || plan->crews.empty() || studyCells(*plan).empty()) {
        return;
    }
    // The old study's figures go with it: what is shown is always one study.
    runner_.reset();
    runner_ = std::make_unique<StudyRunner>(*plan, spnThreads_->value());
    clock_.start();
    lastRedraw_ = 0;
    setChoicesEnabled(false);
    cmdRun_->setEnabled(false);
    cmdCancel_->setEnabled(true);
    barProgress_->setFormat(QStringLiteral("%v of %m runs"));
    barProgress_->setRange(0, runner_->total());
    barProgress_->setValue(0);
    say(QString(), false);
    // A saved chart of a cell drawn from the last study would now mislead.
    cells_.clear();
    model_->setCells({});
    redrawCharts();
    poll_.start();
    poll();
}

void Planner::cancelStudy() {
    if (runner_) {
        runner_->cancel();
    }
}

void Planner::poll() {
    if (!runner_) {
        return;
    }
    const int done = runner_->done();
    const int total = runner_->total();
    barProgress_->setValue(done);
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    if (runner_->cancelled() && !runner_->finished()) {
        lblProgress_->setText(QStringLiteral("Cancelling: the runs playing now finish..."));
    } else if (done > 0 && done < total) {
        lblProgress_->setText(QStringLiteral("%1 of %2 runs, about %3 left")
                                  .arg(withThousands(done), withThousands(total),
                                       durationText(elapsed / done * (total - done))));
    } else {
        lblProgress_->setText(
            QStringLiteral("%1 of %2 runs").arg(withThousands(done), withThousands(total)));
    }
    if (runner_->finished()) {
        studyFinished();
        return;
    }
    if (clock_.elapsed() - lastRedraw_ >= kRedrawMs) {
        lastRedraw_ = clock_.elapsed();
        refresh();
    }
}

void Planner::studyFinished() {
    poll_.stop();
    runner_->wait();
    refresh();
    const int done = runner_->done();
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    lblProgress_->setText(runner_->cancelled() && done < runner_->total()
                              ? QStringLiteral("Cancelled: %1 of %2 runs kept")
                                    .arg(withThousands(done), withThousands(runner_->total()))
                              : QStringLiteral("Done: %1 runs in %2")
                                    .arg(withThousands(done), durationText(elapsed)));
    setChoicesEnabled(true);
    cmdCancel_->setEnabled(false);
    choicesChanged();
}

void Planner::refresh() {
    if (runner_) {
        cells_ = summarise(runner_->runs(), finishedFigures(*runner_));
        // A cell none of whose runs has finished says nothing yet.
        std::erase_if(cells_, [](const CellSummary& c) { return c.runs == 0; });
        model_->setCells(cells_);
        const bool any = runner_->done() > 0;
        cmdSaveCsv_->setEnabled(any);
        cmdSaveSummary_->setEnabled(any);
    }
    redrawCharts();
}

void Planner::redrawCharts() {
    tips_.clear();
    std::vector<Band> bands;
    std::vector<PointLabel> labels;
    drawFound(*views_[0]->chart(), bands, labels);
    views_[0]->setBands(std::move(bands));
    views_[0]->setLabels(std::move(labels));
    bands.clear();
    labels.clear();
    drawCost(*views_[1]->chart(), bands, labels);
    views_[1]->setBands(std::move(bands));
    views_[1]->setLabels(std::move(labels));
    drawField(*views_[2]->chart());
}

void Planner::pointHovered(QScatterSeries* series, const QPointF& point, bool state) {
    if (!state) {
        QToolTip::hideText();
        return;
    }
    const QStringList& tips = tips_.value(series);
    const QList<QPointF> points = series->points();
    for (int i = 0; i < points.size() && i < tips.size(); ++i) {
        if (points[i] == point) {
            QToolTip::showText(QCursor::pos(), tips[i], this);
            return;
        }
    }
}

void Planner::drawFound(QChart& chart, std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    const auto crew = static_cast<CrewKind>(cboCrew_->currentData().toInt());
    chart.setTitle(QStringLiteral("Strip patches found against the time a square kilometre takes "
                                  "(%1 crew; digits: team; lines: 10-90 % of the fields)")
                       .arg(crewName(crew)));
    double xMax = 0;
    std::vector<QPointF> means;
    for (SearchMethod m : kMethods) {
        const SeriesLook look = lookOf(m);
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells_) {
            const Spread& share = c.of(SummaryFigure::Share);
            const Spread& total = c.of(SummaryFigure::TotalMinPerSqKm);
            if (c.crew != crew || c.cell.organisation->method != m || share.count == 0 ||
                total.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodName(m), look, kMarkerSize);
            }
            bands.push_back({{total.p10, share.mean}, {total.p90, share.mean}, look.colour});
            bands.push_back({{total.mean, share.p10}, {total.mean, share.p90}, look.colour});
            series->append(total.mean, share.mean);
            labels.push_back({{total.mean, share.mean}, teamLabel(c), look.colour});
            means.emplace_back(total.mean, share.mean);
            tips << cellText(c) +
                        QStringLiteral("\nfound %1 % (10-90 %: %2-%3)\n%4 min/km² (%5-%6)")
                            .arg(share.mean, 0, 'f', 1)
                            .arg(share.p10, 0, 'f', 1)
                            .arg(share.p90, 0, 'f', 1)
                            .arg(total.mean, 0, 'f', 0)
                            .arg(total.p10, 0, 'f', 0)
                            .arg(total.p90, 0, 'f', 0);
            xMax = std::max(xMax, total.p90);
        }
        if (series != nullptr) {
            chart.addSeries(series);
            tips_.insert(series, tips);
            connect(series, &QScatterSeries::hovered, this,
                    [this, series](const QPointF& p, bool s) { pointHovered(series, p, s); });
        }
    }
    // The efficient frontier: the cells that no other beats on both counts, more found in
    // no more time. Cheapest first, each one finding more than every cheaper one.
    std::sort(means.begin(), means.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() > b.y());
    });
    auto* frontier = new QLineSeries;
    frontier->setName(QStringLiteral("Efficient frontier"));
    QPen pen(Qt::black);
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    frontier->setPen(pen);
    double best = -1;
    for (const QPointF& p : means) {
        if (p.y() > best) {
            frontier->append(p);
            best = p.y();
        }
    }
    if (frontier->count() > 0) {
        chart.addSeries(frontier);
    } else {
        delete frontier;
    }
    QScatterSeries* mine = nullptr;
    QStringList tips;
    for (const TraineePoint& r : trainee_) {
        if (!r.figures.share || !r.figures.totalMinPerSqKm) {
            continue;
        }
        if (mine == nullptr) {
            mine = scatter(QStringLiteral("This session's runs"),
                           {Qt::black, QScatterSeries::MarkerShapeStar}, kTraineeMarkerSize);
        }
        mine->append(*r.figures.totalMinPerSqKm, *r.figures.share);
        tips << r.label;
        xMax = std::max(xMax, static_cast<double>(*r.figures.totalMinPerSqKm));
    }
    if (mine != nullptr) {
        chart.addSeries(mine);
        tips_.insert(mine, tips);
        connect(mine, &QScatterSeries::hovered, this,
                [this, mine](const QPointF& p, bool s) { pointHovered(mine, p, s); });
    }
    setAxes(chart, QStringLiteral("Total time per km², repositioning included (min)"), xMax, 1000,
            QStringLiteral("Strip patches found (%)"), 100);
}

void Planner::drawCost(QChart& chart, std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    const auto crew = static_cast<CrewKind>(cboCrew_->currentData().toInt());
    chart.setTitle(QStringLiteral("Pesticide sprayed and person-hours per square kilometre "
                                  "(%1 crew; digits: team; lines: 10-90 % of the fields)")
                       .arg(crewName(crew)));
    double xMax = 0;
    double yMax = 0;
    for (SearchMethod m : kMethods) {
        const SeriesLook look = lookOf(m);
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells_) {
            const Spread& hours = c.of(SummaryFigure::PersonHoursPerSqKm);
            const Spread& litres = c.of(SummaryFigure::SprayedLPerSqKm);
            if (c.crew != crew || c.cell.organisation->method != m || hours.count == 0 ||
                litres.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodName(m), look, kMarkerSize);
            }
            bands.push_back({{hours.p10, litres.mean}, {hours.p90, litres.mean}, look.colour});
            bands.push_back({{hours.mean, litres.p10}, {hours.mean, litres.p90}, look.colour});
            series->append(hours.mean, litres.mean);
            labels.push_back({{hours.mean, litres.mean}, teamLabel(c), look.colour});
            tips << cellText(c) + QStringLiteral("\n%1 person-hours/km², %2 l/km² sprayed")
                                      .arg(hours.mean, 0, 'f', 1)
                                      .arg(litres.mean, 0, 'f', 2);
            xMax = std::max(xMax, hours.p90);
            yMax = std::max(yMax, litres.p90);
        }
        if (series != nullptr) {
            chart.addSeries(series);
            tips_.insert(series, tips);
            connect(series, &QScatterSeries::hovered, this,
                    [this, series](const QPointF& p, bool s) { pointHovered(series, p, s); });
        }
    }
    QScatterSeries* mine = nullptr;
    QStringList tips;
    for (const TraineePoint& r : trainee_) {
        if (!r.figures.personHoursPerSqKm || !r.figures.sprayedLPerSqKm) {
            continue;
        }
        if (mine == nullptr) {
            mine = scatter(QStringLiteral("This session's runs"),
                           {Qt::black, QScatterSeries::MarkerShapeStar}, kTraineeMarkerSize);
        }
        mine->append(*r.figures.personHoursPerSqKm, *r.figures.sprayedLPerSqKm);
        tips << r.label;
        xMax = std::max(xMax, *r.figures.personHoursPerSqKm);
        yMax = std::max(yMax, *r.figures.sprayedLPerSqKm);
    }
    if (mine != nullptr) {
        chart.addSeries(mine);
        tips_.insert(mine, tips);
        connect(mine, &QScatterSeries::hovered, this,
                [this, mine](const QPointF& p, bool s) { pointHovered(mine, p, s); });
    }
    setAxes(chart, QStringLiteral("Person-hours per km²"), xMax, 50,
            QStringLiteral("Pesticide sprayed per km² (l)"), yMax, 5);
}

void Planner::drawField(QChart& chart) {
    clearChart(chart);
    const auto crew = static_cast<CrewKind>(cboCrew_->currentData().toInt());
    const double w = spnSweepWidth_->value();
    chart.setTitle(QStringLiteral("Share found by the line's spacing: expected in the field "
                                  "(sweep width W = %1 m) against in this simulation (%2 crew)")
                       .arg(w, 0, 'g', 3)
                       .arg(crewName(crew)));
    constexpr double kMaxSpacing = 2.0 * kSightMaxVehicle;
    auto* parallel = new QLineSeries;
    parallel->setName(QStringLiteral("Expected in the field (sweep width W), parallel sweeps"));
    QPen solid(Qt::black);
    solid.setWidthF(2);
    parallel->setPen(solid);
    auto* random = new QLineSeries;
    random->setName(QStringLiteral("Expected in the field (sweep width W), random search"));
    QPen dashed(QColor(90, 90, 90));
    dashed.setWidthF(2);
    dashed.setStyle(Qt::DashDotLine);
    random->setPen(dashed);
    for (int s = 2 * kSightMin; s <= static_cast<int>(kMaxSpacing); ++s) {
        parallel->append(s, 100 * parallelSweepDetection(w, s));
        random->append(s, 100 * randomSearchDetection(w, s));
    }
    chart.addSeries(parallel);
    chart.addSeries(random);
    for (SearchMethod m : kMethods) {
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells_) {
            const Spread& share = c.of(SummaryFigure::Share);
            if (c.crew != crew || c.cell.organisation->method != m || share.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodName(m) + QStringLiteral(", in this simulation"), lookOf(m),
                                 kMarkerSize);
            }
            series->append(spacingForSight(c.cell.sight), share.mean);
            tips << cellText(c) + QStringLiteral("\nspacing %1 m, found %2 %")
                                      .arg(spacingForSight(c.cell.sight), 0, 'f', 0)
                                      .arg(share.mean, 0, 'f', 1);
        }
        if (series != nullptr) {
            chart.addSeries(series);
            tips_.insert(series, tips);
            connect(series, &QScatterSeries::hovered, this,
                    [this, series](const QPointF& p, bool s) { pointHovered(series, p, s); });
        }
    }
    setAxes(chart, QStringLiteral("Spacing between searchers or vehicles (m)"), kMaxSpacing / 1.05,
            kMaxSpacing, QStringLiteral("Patches found (%)"), 100);
}

void Planner::addTraineeRun(const TraineePoint& run) {
    trainee_.push_back(run);
    redrawCharts();
}

void Planner::say(const QString& text, bool problem) {
    lblStatus_->setText(text);
    lblStatus_->setStyleSheet(problem ? QStringLiteral("color: rgb(160, 0, 0)") : QString());
}

bool Planner::saveWith(const QString& path,
                       const std::function<bool(QIODevice&, QString&)>& write) {
    if (const std::optional<SaveProblem> problem = saveReplacing(path, write)) {
        say(QStringLiteral("Could not save %1: %2. Nothing was changed; the study is still "
                           "here to save elsewhere.")
                .arg(QDir::toNativeSeparators(path), problem->reason),
            true);
        return false;
    }
    say(QStringLiteral("Saved %1.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

namespace {

Writer bytesWriter(const QByteArray& bytes) {
    return [bytes](QIODevice& out, QString& reason) {
        if (out.write(bytes) != bytes.size()) {
            reason = out.errorString();
            return false;
        }
        return true;
    };
}

}  // namespace

void Planner::saveRunsCsv() {
    if (!runner_) {
        return;
    }
    const QString path =
        chooseSave_(this, QStringLiteral("Save the study's runs"), QStringLiteral("study-runs.csv"),
                    QStringLiteral("CSV files (*.csv)"), nullptr);
    if (path.isEmpty()) {
        return;
    }
    saveWith(path, bytesWriter(runsCsv(runner_->runs(), finishedFigures(*runner_))));
}

void Planner::saveSummaryCsv() {
    if (!runner_) {
        return;
    }
    const QString path = chooseSave_(this, QStringLiteral("Save the study's summary"),
                                     QStringLiteral("study-summary.csv"),
                                     QStringLiteral("CSV files (*.csv)"), nullptr);
    if (path.isEmpty()) {
        return;
    }
    saveWith(path, bytesWriter(summaryCsv(summarise(runner_->runs(), finishedFigures(*runner_)))));
}

void Planner::saveChart() {
    const QString png = QStringLiteral("PNG image of the chart shown (*.png)");
    const QString pdf = QStringLiteral("PDF document, every chart (*.pdf)");
    QString chosen = png;
    QString path = chooseSave_(this, QStringLiteral("Save the charts"), QStringLiteral("study.png"),
                               png + QStringLiteral(";;") + pdf, &chosen);
    if (path.isEmpty()) {
        return;
    }
    const bool asPdf =
        path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
        (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && chosen == pdf);
    if (!asPdf && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".png");
    } else if (asPdf && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    if (!asPdf) {
        int shown = tabs_->currentIndex();
        if (shown < 0 || shown >= static_cast<int>(views_.size())) {
            shown = 0;
        }
        QChartView* view = views_[static_cast<std::size_t>(shown)];
        const QImage image = view->grab().toImage();
        saveWith(path, [image](QIODevice& out, QString& reason) {
            if (!image.save(&out, "PNG")) {
                reason = out.errorString().isEmpty()
                             ? QStringLiteral("the image could not be written")
                             : out.errorString();
                return false;
            }
            return true;
        });
        return;
    }
    saveWith(path, [this](QIODevice& out, QString& reason) {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("Planner"));
        writer.setCreator(QStringLiteral("Vornell"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            reason = QStringLiteral("the PDF could not be started");
            return false;
        }
        for (std::size_t i = 0; i < views_.size(); ++i) {
            if (i > 0) {
                writer.newPage();
            }
            const QRect page = painter.viewport();
            views_[i]->render(&painter, QRectF(page), views_[i]->viewport()->rect());
        }
        painter.end();
        return true;
    });
}

void Planner::closeEvent(QCloseEvent* event) {
    // A study left playing behind a closed window would hold every core while a trainee
    // works: closing stops it, keeping what finished for when the window opens again.
    cancelStudy();
    Window::closeEvent(event);
}

}  // namespace vornell

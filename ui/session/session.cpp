#include "ui/session/session.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/base/rng.h"
#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "core/field/field_code.h"
#include "core/session/csv.h"
#include "core/study/study.h"
#include "ui/chain/result5.h"
#include "ui/chain/screen_chain.h"
#include "ui/debrief/debrief.h"
#include "ui/planner/planner.h"
#include "ui/reference/reference.h"
#include "ui/session/new_run.h"
#include "ui/session/report.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

namespace vornell {

namespace {

QString problemMessage(const SaveProblem& p) {
    return QStringLiteral(
               "Could not save %1: %2.\n\nNothing in that file has changed. The runs of this "
               "session are kept: save again, to another file or folder if need be.")
        .arg(QDir::toNativeSeparators(p.file), p.reason);
}

}  // namespace

SessionDialogs standardDialogs() {
    SessionDialogs d;
    d.choosePath = [](QWidget* parent, SaveKind kind,
                      const QString& suggested) -> std::optional<QString> {
        const bool report = kind == SaveKind::Report;
        // A class file is added to, not replaced: choosing an existing one is the point.
        const QString path = QFileDialog::getSaveFileName(
            parent,
            report ? QStringLiteral("Save report")
                   : QStringLiteral("Save CSV (rows are added to an existing file)"),
            suggested,
            report ? QStringLiteral("PDF files (*.pdf)")
                   : QStringLiteral("CSV files (*.csv);;All files (*)"),
            nullptr, report ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    d.askName = [](QWidget* parent, const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(parent, QStringLiteral("Trainee's name"),
                                  QStringLiteral("Name for the record (may be left empty):"),
                                  QLineEdit::Normal, current, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };
    d.tell = [](QWidget* parent, const QString& message) {
        QMessageBox::warning(parent, QStringLiteral("Not saved"), message);
    };
    d.freshSeed = [] { return seedFromClock(); };
    d.now = [] { return QDateTime::currentDateTime(); };
    return d;
}

Session::Session(std::uint32_t seed, SessionDialogs dialogs)
    : dialogs_(std::move(dialogs)), model_(std::make_unique<RunsModel>(runs_)) {
    startChain(seed);
}

Session::~Session() {
    // The chain's windows go first: nothing of theirs may outlive what they report to.
    chain_.reset();
}

void Session::start() {
    chain_->start();
}

void Session::startChain(std::uint32_t seed) {
    chain_ = std::make_unique<ScreenChain>(seed);
    connect(chain_.get(), &ScreenChain::windowOpened, this, &Session::chainOpened);
    connect(chain_.get(), &ScreenChain::broughtToFront, this, [this](QWidget* w) { top_ = w; });
    connect(chain_.get(), &ScreenChain::programEnded, this, &Session::chainEnded);
    // A run is recorded once it is over: its results have opened and the tick that opened
    // them (if one did) has ended, so that the record holds the log as it stays.
    connect(chain_.get(), &ScreenChain::runOver, this, [this] {
        if (const Result5* results = chain_->results()) {
            recordRun(*results);
        }
    });
}

void Session::newRun(bool sameField) {
    if (ended_) {
        return;
    }
    std::uint32_t seed = chain_->seed();
    if (!sameField) {
        // A new field must be another field, even if the clock should give the same seed.
        const std::uint32_t old = seed;
        for (int tries = 0; tries < 8 && seed == old; ++tries) {
            seed = dialogs_.freshSeed();
        }
        if (seed == old) {
            seed = old + 1;
        }
    }
    for (QWidget* own :
         {static_cast<QWidget*>(newRun_.get()), static_cast<QWidget*>(runsWindow_.get())}) {
        if (own != nullptr) {
            own->hide();
        }
    }
    // Destroying the chain takes its windows away without closing them one by one, which
    // would end the program.
    chain_.reset();
    windows_.clear();
    top_ = nullptr;
    current_.reset();
    startChain(seed);
    emit runStarted();
    chain_->start();
}

void Session::chainOpened(QWidget* w) {
    windows_.push_back(w);
    if (auto* results = qobject_cast<Result5*>(w)) {
        connect(results, &Result5::newRunClicked, this, &Session::openNewRun);
        connect(results, &Result5::runsClicked, this, &Session::openRuns);
        connect(results, &Result5::saveReportClicked, this,
                [this, results] { saveReport(results); });
        connect(results, &Result5::saveCsvClicked, this, [this, results] { saveCsv(results); });
    } else if (auto* debrief = qobject_cast<Debrief*>(w)) {
        debriefOpened();
        connect(debrief, &Debrief::saveReportClicked, this,
                [this, debrief] { saveReport(debrief); });
    } else if (auto* planner = qobject_cast<Planner*>(w)) {
        markRunsOn(*planner);
    } else if (auto* reference = qobject_cast<Reference*>(w)) {
        // The crews may have played already as the window opened, or play later.
        noteCrews(*reference);
        connect(reference, &Reference::crewsPlayed, this,
                [this, reference] { noteCrews(*reference); });
    }
}

// The planner marks the session's finished runs among its study's points, each from what
// its results screen showed.
void Session::markRunsOn(Planner& planner) const {
    for (const RunRecord& r : runs_) {
        const Selection selection{
            .vehicle = r.organisation == Organisation::Vehicles,
            .team = r.team,
            .sprayer = r.dedicatedSprayer,
            .cont = factsOf(r.organisation).lineMovesOn,
            .sight = r.sightMetres,
        };
        const QString label = QStringLiteral("Run %1: %2").arg(r.number).arg(choicesText(r));
        planner.addTraineeRun(
            {label, selection, resultFigures(r.results, peopleOf(selection)), r.reachedPercent});
    }
}

void Session::noteCrews(const Reference& reference) {
    const std::optional<CrewFigures>& typical = reference.crewFigures(CrewKind::Typical);
    const std::optional<CrewFigures>& perfect = reference.crewFigures(CrewKind::Perfect);
    if (current_ && typical && perfect) {
        noteReference(*current_, *typical, *perfect);
    }
}

void Session::recordRun(const Result5& results) {
    const SimulationState& s = chain_->state();
    RunRecord r;
    r.number = static_cast<int>(runs_.size()) + 1;
    r.finished = dialogs_.now();
    r.seed = chain_->seed();
    r.fieldCode = QString::fromStdString(encodeFieldCode(r.seed));
    // Results open only from an operation screen, so the chain knows the organisation.
    r.organisation = chain_->organisation().value_or(Organisation::AllSprayMoveOn);
    r.team = s.teamSize;
    r.dedicatedSprayer = factsOf(r.organisation).dedicatedSprayer;
    r.sightMetres = s.sightDistance;
    r.results = results.shownResults();
    r.reachedPercent = results.shownReached();
    auto log = std::make_shared<RunLog>(chain_->runLog());
    r.debrief = debriefSummary(*log);
    r.log = std::move(log);
    r.aids = chain_->runAids();
    model_->addRun([this, &r] { runs_.push_back(std::move(r)); });
    current_ = runs_.size() - 1;
}

// The debrief reads the log as it stands when it opens; the record keeps what it showed.
void Session::debriefOpened() {
    if (!current_) {
        return;
    }
    RunRecord& r = runs_[*current_];
    auto log = std::make_shared<RunLog>(chain_->runLog());
    r.debrief = debriefSummary(*log);
    r.log = std::move(log);
    r.aids = chain_->runAids();
    model_->runChanged(static_cast<int>(*current_));
}

void Session::noteReference(std::size_t run, const CrewFigures& typical,
                            const CrewFigures& perfect) {
    if (run >= runs_.size()) {
        return;
    }
    runs_[run].typicalFound = typical.found;
    runs_[run].perfectFound = perfect.found;
    runs_[run].typicalCrew = typical;
    runs_[run].perfectCrew = perfect;
    model_->runChanged(static_cast<int>(run));
}

void Session::openNewRun() {
    if (!newRun_) {
        newRun_ = std::make_unique<NewRun>();
        newRun_->installEventFilter(this);
        connect(newRun_.get(), &NewRun::sameFieldClicked, this, [this] { newRun(true); });
        connect(newRun_.get(), &NewRun::newFieldClicked, this, [this] { newRun(false); });
    }
    // Over the results it was asked from, where the trainee is looking.
    if (const QWidget* under = chain_->top()) {
        newRun_->move(under->frameGeometry().center() - newRun_->rect().center());
    }
    showOwnWindow(newRun_.get());
}

void Session::openRuns() {
    if (!runsWindow_) {
        runsWindow_ = std::make_unique<RunsWindow>(*model_);
        runsWindow_->installEventFilter(this);
    }
    runsWindow_->fitToTable();
    showOwnWindow(runsWindow_.get());
}

void Session::showOwnWindow(QWidget* w) {
    if (std::find(windows_.begin(), windows_.end(), w) == windows_.end()) {
        windows_.push_back(w);
    }
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
    top_ = w;
}

// A session window closed by its frame closes alone; the window beneath is on top again.
bool Session::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == top_ && chain_) {
        top_ = chain_->top();
    }
    return QObject::eventFilter(watched, event);
}

void Session::chainEnded() {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (newRun_) {
        newRun_->close();
    }
    if (runsWindow_) {
        runsWindow_->close();
    }
    emit programEnded();
}

std::optional<QString> Session::askFile(QWidget* from, SaveKind kind, const QString& name) {
    const std::optional<QString> trainee = dialogs_.askName(from, trainee_);
    if (!trainee) {
        return std::nullopt;
    }
    trainee_ = *trainee;
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    std::optional<QString> path = dialogs_.choosePath(from, kind, QDir(lastFolder_).filePath(name));
    if (path) {
        lastFolder_ = QFileInfo(*path).absolutePath();
    }
    return path;
}

void Session::tellProblem(QWidget* from, const SaveProblem& problem) {
    dialogs_.tell(from, problemMessage(problem));
}

bool Session::saveReport(QWidget* from) {
    if (!current_) {
        return false;
    }
    const RunRecord& run = runs_[*current_];
    const std::optional<QString> path =
        askFile(from, SaveKind::Report,
                QStringLiteral("vornell-%1-run%2.pdf").arg(run.fieldCode).arg(run.number));
    if (!path) {
        return false;
    }
    const QDateTime made = dialogs_.now();
    const std::optional<SaveProblem> problem =
        saveReplacing(*path, [&](QIODevice& out, QString& reason) {
            return writeReport(out, runs_[*current_], trainee_, made, reason);
        });
    if (problem) {
        tellProblem(from, *problem);
        return false;
    }
    return true;
}

bool Session::saveCsv(QWidget* from) {
    if (runs_.empty()) {
        return false;
    }
    const std::optional<QString> path =
        askFile(from, SaveKind::Csv, QStringLiteral("vornell-runs.csv"));
    if (!path) {
        return false;
    }
    const ReadResult old = readExisting(*path);
    if (old.problem) {
        tellProblem(from, *old.problem);
        return false;
    }
    // Saving to the same file again adds only the runs finished since; a new or emptied
    // file gets every run of the session.
    const QString key = QFileInfo(*path).absoluteFilePath();
    const std::size_t first = old.text.isEmpty() ? 0 : rowsWritten_[key];
    if (first >= runs_.size()) {
        dialogs_.tell(from, QStringLiteral("%1 already holds every run of this session; nothing "
                                           "was added.")
                                .arg(QDir::toNativeSeparators(*path)));
        return false;
    }
    std::vector<QByteArray> rows;
    for (std::size_t i = first; i < runs_.size(); ++i) {
        rows.push_back(csvRow(runFields(runs_[i], trainee_)));
    }
    const std::optional<QByteArray> text = withRowsAdded(old.text, rows);
    if (!text) {
        tellProblem(from, {*path, QStringLiteral("it is not a file of Vornell runs (its first "
                                                 "line is not their header), so no rows were "
                                                 "added to it")});
        return false;
    }
    if (const std::optional<SaveProblem> problem = saveReplacing(*path, *text)) {
        tellProblem(from, *problem);
        return false;
    }
    rowsWritten_[key] = runs_.size();
    return true;
}

}  // namespace vornell

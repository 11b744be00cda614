/*
 * Runs a session as a chain of screens that is destroyed and rebuilt for each new run, while the
 * records of finished runs, their table model and the session's own windows live on. When the
 * chain reports a run over, recordRun copies what is needed into runs_ and keep writes it to the
 * record folder; the debrief and the crews' figures later change that record and keep it again.
 * current_ is empty until the present chain's run is recorded, and top_ is the window last brought
 * forward. Saving asks for a path, writes, then reports the outcome on the asking window.
 */
#include "ui/session/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include "core/base/rng.h"
#include "core/debrief/figures.h"
#include "core/debrief/swept.h"
#include "core/field/field_code.h"
#include "core/replay/run_file.h"
#include "core/replay/script.h"
#include "core/session/csv.h"
#include "core/session/kept_runs.h"
#include "core/study/study.h"
#include "ui/chain/result5.h"
#include "ui/chain/screen_chain.h"
#include "ui/debrief/debrief.h"
#include "ui/planner/planner.h"
#include "ui/reference/reference.h"
#include "ui/replay/replay_window.h"
#include "ui/session/new_run.h"
#include "ui/session/report.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

namespace vornell {

namespace {

// A window's save line shows; a note sharing its place (the debrief's aids) gives way.
void showOver(QWidget* window, QLabel* said) {
    if (auto* aids = window->findChild<QLabel*>(QStringLiteral("lblAids"))) {
        // The note is hidden only where the two rectangles overlap, so a window with room for both
        // keeps both.
        if (aids->geometry().intersects(said->geometry())) {
            aids->hide();
        }
    }
    said->show();
}

// Both values go in through one arg call, which fills the places in a single pass; a "%2" inside a
// file's name is then left alone.
QString problemMessage(const SaveProblem& p) {
    return QCoreApplication::translate(
               "vornell::Session",
               "Could not save %1: %2.\n\nNothing in that file has changed. The runs of this "
               "session are kept: save again, to another file or folder if need be.")
        .arg(QDir::toNativeSeparators(p.file), p.reason);
}

}  // namespace

// Session takes the time, the seeds for new fields and its questions to the user from this struct.
// The record folder is not set here; the Session constructor fills in the default when it is
// empty.
SessionDialogs standardSessionDialogs() {
    SessionDialogs d;
    d.ask = standardDialogs();
    d.freshSeed = [] { return seedFromClock(); };
    d.now = [] { return QDateTime::currentDateTime(); };
    return d;
}

// Keeps letters and digits and turns each run of other characters into one hyphen, with none at
// the start: "Crew 7 (B)" becomes "Crew-7-B". A name without letters or digits gives an empty
// string, which askFile allows for.
QString fileNamePart(const QString& name) {
    QString part;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            part += c;
        } else if (!part.isEmpty() && !part.endsWith(QLatin1Char('-'))) {
            part += QLatin1Char('-');
        }
    }
    part.truncate(40);
    // Trimmed after the cut, because cutting at 40 characters can itself leave a hyphen at the
    // end.
    while (part.endsWith(QLatin1Char('-'))) {
        part.chop(1);
    }
    return part;
}

Session::Session(std::uint32_t seed, SessionDialogs dialogs)
    : dialogs_(std::move(dialogs)), model_(std::make_unique<RunsModel>(runs_)) {
    if (dialogs_.recordFolder.isEmpty()) {
        dialogs_.recordFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Comes last, as the chain is given dialogs_.ask. The chain is only built and connected here;
    // its first window opens in start, when the listeners are in place.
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
    // Each chain needs these connections afresh, since they go with the old chain when it is
    // destroyed. Callers start the new chain themselves, by start or startFrom.
    chain_ = std::make_unique<ScreenChain>(seed, dialogs_.ask);
    connect(chain_.get(), &ScreenChain::windowOpened, this, &Session::chainOpened);
    connect(chain_.get(), &ScreenChain::runsAsked, this, &Session::openRuns);
    connect(chain_.get(), &ScreenChain::openRunAsked, this, [this] { openRunFile(chain_->top()); });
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
        // The clock may give the same seed several times in quick succession, so eight tries are
        // made before stepping by one: an old seed of 5 that keeps coming back becomes 6. At the
        // largest value the unsigned sum wraps to 0, which still differs.
        for (int tries = 0; tries < 8 && seed == old; ++tries) {
            seed = dialogs_.freshSeed();
        }
        if (seed == old) {
            seed = old + 1;
        }
    }
    // A run begun here continues no earlier one. tryAgain sets this instead, and replaceChain
    // leaves it alone, so each caller must settle it before the run is recorded.
    triedFrom_.reset();
    replaceChain(seed);
    emit runStarted();
    chain_->start();
}

void Session::replaceChain(std::uint32_t seed) {
    // Hidden and not destroyed: newRun and tryAgain are reached from signals of these very
    // windows, which must still exist when the call returns to them.
    for (QWidget* own :
         {static_cast<QWidget*>(newRun_.get()), static_cast<QWidget*>(runsWindow_.get()),
          static_cast<QWidget*>(replay_.get())}) {
        if (own != nullptr) {
            own->hide();
        }
    }
    // Destroying the chain takes its windows away without closing them one by one, which
    // would end the program.
    chain_.reset();
    // These point into the chain just destroyed, so they are emptied before the new chain can
    // report its windows. current_ is emptied too, or saves and replays would act on the previous
    // run; the records in runs_ stay.
    windows_.clear();
    top_ = nullptr;
    current_.reset();
    startChain(seed);
}

void Session::tryAgain() {
    if (ended_ || !replay_) {
        return;
    }
    // Taken before the chain goes: the replay may be of the chain's own run.
    const HeadlessRun run = replay_->runAtTick();
    RunScript soFar = replay_->scriptAtTick();
    // recordRun copies this into the new run's record, which then names the run it was tried from,
    // the tick and the clock at that tick.
    triedFrom_ = RunRecord::TriedFrom{
        .of = replay_->runName(), .tick = soFar.ticks, .clock = clockText(run.record())};
    // Read before soFar is moved into startFrom below.
    const std::uint32_t seed = soFar.seed;
    replaceChain(seed);
    emit runStarted();
    chain_->startFrom(run, std::move(soFar));
}

bool Session::showReplay(const RunScript& script, const QString& name, QWidget* from) {
    // One replay window serves the whole session and is only given another run. The event filter
    // lets the session notice when it is hidden.
    if (!replay_) {
        replay_ = std::make_unique<ReplayWindow>();
        replay_->installEventFilter(this);
        connect(replay_.get(), &ReplayWindow::tryAgainClicked, this, &Session::tryAgain);
    }
    QString problem;
    // When the run cannot be shown the window is not brought forward, and the reason is told over
    // the window that asked.
    if (!replay_->showRun(script, name, &problem)) {
        dialogs_.ask.tell(from, tr("No replay"),
                          tr("The run cannot be replayed: %1.").arg(problem));
        return false;
    }
    showOwnWindow(replay_.get());
    return true;
}

bool Session::openReplay(std::size_t run) {
    if (run >= runs_.size()) {
        return false;
    }
    // The record holds the script as text, so it is read back here, the same way as one from the
    // record folder. A run index out of range or an unreadable script returns false without a
    // message.
    const ScriptReading reading = scriptFromText(runs_[run].script);
    if (!reading.script) {
        return false;
    }
    return showReplay(*reading.script, tr("run %1").arg(runs_[run].number), top_);
}

bool Session::openChainReplay() {
    // Once recorded, the run is replayed from its record. Before that the chain's own script is
    // used, provided an organisation has been chosen.
    if (current_) {
        return openReplay(*current_);
    }
    if (!chain_->organisation()) {
        return false;
    }
    // The number is the one recordRun will give: with two runs recorded this is "run 3".
    return showReplay(chain_->scriptAtResults(), tr("run %1").arg(runs_.size() + 1), top_);
}

bool Session::openKeptReplay(int row) {
    // The file is read again, so the row is checked against what it holds now and not against what
    // the table showed.
    const KeptRuns kept = readKeptRuns(dialogs_.recordFolder);
    if (row < 0 || row >= static_cast<int>(kept.rows.size())) {
        return false;
    }
    const QStringList& fields = kept.rows[static_cast<std::size_t>(row)];
    const std::map<QString, QByteArray> scripts = readKeptScripts(dialogs_.recordFolder);
    const auto it = scripts.find(runKey(kept.header, fields));
    QWidget* from = runsWindow_.get();
    if (it == scripts.end()) {
        dialogs_.ask.tell(from, tr("No replay"),
                          tr("No script is kept for that run: it was kept by an "
                             "earlier Vornell, which kept none."));
        return false;
    }
    const ScriptReading reading = scriptFromText(it->second);
    if (!reading.script) {
        dialogs_.ask.tell(
            from, tr("No replay"),
            tr("The script kept for that run cannot be read: %1.").arg(reading.problem));
        return false;
    }
    // indexOf gives -1 for a column the kept header does not have; the name then leaves that part
    // blank, and the replay still opens.
    const int field = static_cast<int>(kept.header.indexOf(QStringLiteral("Field code")));
    const int number = static_cast<int>(kept.header.indexOf(QStringLiteral("Run")));
    return showReplay(*reading.script,
                      tr("kept run %1 of %2")
                          .arg(number >= 0 && number < fields.size() ? fields[number] : QString(),
                               field >= 0 && field < fields.size() ? fields[field] : QString()),
                      from);
}

bool Session::saveRun(QWidget* from) {
    if (!current_) {
        return false;
    }
    const RunRecord& run = runs_[*current_];
    const ScriptReading reading = scriptFromText(run.script);
    QString why;
    // Two steps can fail, reading the script and making a file of it, and each leaves its reason
    // in a different place; the message below picks the one that applies.
    const std::optional<RunFile> file =
        reading.script ? runFileOf(*reading.script, &why) : std::nullopt;
    if (!file) {
        tellProblem(from, {tr("run %1").arg(run.number), reading.script ? why : reading.problem});
        return false;
    }
    // The trainee's name is not asked for here, though one given earlier still goes into the
    // suggested file name.
    const std::optional<QString> path = askFile(
        from, SaveKind::Run,
        QStringLiteral("%1-run%2.vornell-run.json").arg(run.fieldCode).arg(run.number), false);
    if (!path) {
        return false;
    }
    if (const std::optional<SaveProblem> problem = saveRunFile(*path, *file)) {
        tellProblem(from, *problem);
        return false;
    }
    tellSaved(from, *path);
    return true;
}

bool Session::openRunFile(QWidget* from) {
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const std::optional<SaveAnswer> answer =
        dialogs_.ask.choosePath(from, {.caption = tr("Open run"),
                                       .suggested = lastFolder_,
                                       .filters = tr("Vornell runs (*.json);;All files (*)"),
                                       .confirmOverwrite = false,
                                       .open = true});
    if (!answer || answer->path.isEmpty()) {
        return false;
    }
    // The qualifier is needed: inside the class the plain name means this member function.
    const RunFileReading reading = vornell::openRunFile(answer->path);
    if (!reading.run) {
        dialogs_.ask.tell(from, tr("Not opened"), reading.problem);
        return false;
    }
    // Remembered only once the file has been read as a run, so a wrong choice does not move the
    // folder offered next time.
    lastFolder_ = QFileInfo(answer->path).absolutePath();
    return showReplay(reading.run->script, QFileInfo(answer->path).fileName(), from);
}

void Session::chainOpened(QWidget* w) {
    windows_.push_back(w);
    // Any window of the chain with a label of this name gets its "Open folder" link connected,
    // whatever its type. RunsWindow is not opened by the chain and passes its link on by a signal
    // of its own.
    if (auto* saved = w->findChild<QLabel*>(QStringLiteral("lblSaved"))) {
        connect(saved, &QLabel::linkActivated, this,
                [this](const QString& link) { dialogs_.ask.openFolder(QUrl(link).toLocalFile()); });
    }
    // The window's type decides what is connected; one of no type named here is only listed. The
    // lambdas hold the bare window pointer, which is sound because the connection ends when that
    // window, its sender, is destroyed.
    if (auto* results = qobject_cast<Result5*>(w)) {
        connect(results, &Result5::newRunClicked, this, &Session::openNewRun);
        connect(results, &Result5::runsClicked, this, &Session::openRuns);
        connect(results, &Result5::saveReportClicked, this,
                [this, results] { saveReport(results); });
        connect(results, &Result5::saveCsvClicked, this, [this, results] { saveCsv(results); });
        connect(results, &Result5::saveRunClicked, this, [this, results] { saveRun(results); });
        connect(results, &Result5::replayClicked, this, [this] { openChainReplay(); });
    } else if (auto* debrief = qobject_cast<Debrief*>(w)) {
        debriefOpened();
        connect(debrief, &Debrief::saveReportClicked, this,
                [this, debrief] { saveReport(debrief); });
        connect(debrief, &Debrief::replayClicked, this, [this] { openChainReplay(); });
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
        // The planner works with selections, so the recorded choices are put back into one.
        // Whether the line moves on is not recorded and comes from the organisation's facts.
        const Selection selection{
            .vehicle = r.organisation == Organisation::Vehicles,
            .team = r.team,
            .sprayer = r.dedicatedSprayer,
            .cont = factsOf(r.organisation).lineMovesOn,
            .sight = r.sightMetres,
            .detection = r.detection,
        };
        const QString label = tr("Run %1: %2").arg(r.number).arg(choicesText(r));
        planner.addTraineeRun(
            {label, selection, resultFigures(r.results, peopleOf(selection)), r.reachedPercent});
    }
}

void Session::noteCrews(const Reference& reference) {
    const std::optional<CrewFigures>& typical = reference.crewFigures(CrewKind::Typical);
    const std::optional<CrewFigures>& perfect = reference.crewFigures(CrewKind::Perfect);
    // Both crews and a recorded run are needed; until then nothing is noted. This is called when
    // the reference window opens and again on each crewsPlayed, so the later call completes what
    // the first could not.
    if (current_ && typical && perfect) {
        noteReference(*current_, *typical, *perfect);
    }
}

void Session::recordRun(const Result5& results) {
    const SimulationState& s = chain_->state();
    RunRecord r;
    // Numbers count from 1 while indices into runs_ count from 0: the first run is number 1 at
    // index 0.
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
    // The record gets a log of its own, because the chain is destroyed when the next run starts
    // while the record stays for reports and the table.
    auto log = std::make_shared<RunLog>(chain_->runLog());
    r.debrief = debriefSummary(*log);
    r.log = std::move(log);
    r.aids = chain_->runAids();
    const RunScript script = chain_->scriptAtResults();
    r.detection = script.selection.detection;
    r.script = scriptText(script);
    r.triedFrom = triedFrom_;
    // The push is made inside the model's call, so that the table and runs_ change together. r is
    // moved from here; after this line the record is reached only through runs_.
    model_->addRun([this, &r] { runs_.push_back(std::move(r)); });
    current_ = runs_.size() - 1;
    keep(*current_);
}

// Kept the moment it finishes, and again whenever its figures change, so that nothing the
// trainee did waits on a save; a failure is said on the results, never in a box that stops
// the trainee.
void Session::keep(std::size_t run) {
    // New entries are empty, which marks a run that has no row in the record yet.
    keptRows_.resize(runs_.size());
    const QByteArray row = csvRow(runFields(runs_[run], trainee_));
    // The finished CSV line is compared, so a change that alters no column, such as a new log with
    // the same figures, writes nothing.
    if (row == keptRows_[run]) {
        return;
    }
    // The line written before goes along so that it can be replaced; for a run's first keep it is
    // empty.
    if (const std::optional<SaveProblem> problem =
            keepRow(dialogs_.recordFolder, row, keptRows_[run])) {
        if (QLabel* said = chain_->top()
                               ? chain_->top()->findChild<QLabel*>(QStringLiteral("lblSaved"))
                               : nullptr) {
            // The label also shows links as rich text, so the reason is escaped before it goes in.
            said->setText(tr("Run %1 could not be kept on this computer (%2): save "
                             "it to a file.")
                              .arg(runs_[run].number)
                              .arg(problem->reason.toHtmlEscaped()));
            said->show();
        }
        return;
    }
    // Set only after the write succeeded. After a failure the old line stays here, so the next
    // keep of this run tries again with the right row to replace.
    keptRows_[run] = row;
    scriptKept_.resize(runs_.size());
    if (!scriptKept_[run] && !runs_[run].script.isEmpty()) {
        // The key holds no figure that changes later, so the script is kept once.
        scriptKept_[run] =
            !keepScript(dialogs_.recordFolder,
                        runKey(runColumns(), runFields(runs_[run], trainee_)), runs_[run].script);
    }
    refreshKept();
}

// Takes a half-open range, so a single run is passed as n and n + 1. The keys are built from the
// same fields as the kept rows, with the present trainee's name, and so follow a name changed in
// askFile.
void Session::noteSaved(std::size_t first, std::size_t end) {
    const QStringList header = runColumns();
    std::vector<QString> keys;
    for (std::size_t i = first; i < end && i < runs_.size(); ++i) {
        keys.push_back(runKey(header, runFields(runs_[i], trainee_)));
    }
    markSaved(dialogs_.recordFolder, keys);
    refreshKept();
}

void Session::refreshKept() {
    // Before the window is first opened there is nothing to refresh, and openRuns reads the file
    // itself.
    if (runsWindow_) {
        runsWindow_->showKept(readKeptRuns(dialogs_.recordFolder));
    }
}

QString Session::recordFolder() const {
    return dialogs_.recordFolder;
}

// The debrief reads the log as it stands when it opens; the record keeps what it showed.
void Session::debriefOpened() {
    // Without a record there is nothing to update; recordRun will take the log and the aids when
    // the run is over.
    if (!current_) {
        return;
    }
    RunRecord& r = runs_[*current_];
    auto log = std::make_shared<RunLog>(chain_->runLog());
    r.debrief = debriefSummary(*log);
    r.log = std::move(log);
    r.aids = chain_->runAids();
    model_->runChanged(static_cast<int>(*current_));
    keep(*current_);
}

void Session::noteReference(std::size_t run, const CrewFigures& typical,
                            const CrewFigures& perfect) {
    // Sets the four crew fields together, then tells the model before keeping, so the table shows
    // the new figures even when the write fails.
    if (run >= runs_.size()) {
        return;
    }
    runs_[run].typicalFound = typical.found;
    runs_[run].perfectFound = perfect.found;
    runs_[run].typicalCrew = typical;
    runs_[run].perfectCrew = perfect;
    model_->runChanged(static_cast<int>(run));
    keep(run);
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
        // Subtracting the dialog's own centre gives its top left corner: under a centre of (500,
        // 400), a dialog 200 by 100 has its centre at (99, 49) and moves to (401, 351).
        newRun_->move(under->frameGeometry().center() - newRun_->rect().center());
    }
    showOwnWindow(newRun_.get());
}

void Session::openRuns() {
    if (!runsWindow_) {
        runsWindow_ = std::make_unique<RunsWindow>(*model_);
        runsWindow_->installEventFilter(this);
        connect(runsWindow_.get(), &RunsWindow::exportClicked, this,
                [this](const std::vector<int>& rows) { exportKept(rows); });
        connect(runsWindow_.get(), &RunsWindow::openFolderClicked, this,
                [this](const QString& folder) { dialogs_.ask.openFolder(folder); });
        connect(runsWindow_.get(), &RunsWindow::replayClicked, this,
                [this](int sessionRun, int keptRow) {
                    // The session's table wins over the kept one when both have a selection. With
                    // neither, the last finished run is replayed, and with no runs at all nothing
                    // happens.
                    if (sessionRun >= 0) {
                        openReplay(static_cast<std::size_t>(sessionRun));
                    } else if (keptRow >= 0) {
                        openKeptReplay(keptRow);
                    } else if (!runs_.empty()) {
                        openReplay(runs_.size() - 1);
                    }
                });
        connect(runsWindow_.get(), &RunsWindow::openRunClicked, this,
                [this] { openRunFile(runsWindow_.get()); });
    }
    // The kept runs are read again at each opening, not only the first, and the width is fitted
    // anew because the session's table may have grown since.
    runsWindow_->showKept(readKeptRuns(dialogs_.recordFolder));
    runsWindow_->fitToTable();
    showOwnWindow(runsWindow_.get());
}

void Session::showOwnWindow(QWidget* w) {
    // The same window is shown many times, but is listed once. replaceChain empties the list, so a
    // window shown after that is added again.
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
    // Hiding is watched rather than closing, so it also covers windows hidden by code. Only the
    // window on top matters, and without a chain there is no window beneath to name. The event
    // itself is passed on untouched.
    if (event->type() == QEvent::Hide && watched == top_ && chain_) {
        top_ = chain_->top();
    }
    return QObject::eventFilter(watched, event);
}

void Session::chainEnded() {
    if (ended_) {
        return;
    }
    // Set before the windows are closed, so that a second report of the end returns at once and
    // programEnded goes out a single time. newRun and tryAgain also test it and start nothing
    // afterwards.
    ended_ = true;
    if (newRun_) {
        newRun_->close();
    }
    if (runsWindow_) {
        runsWindow_->close();
    }
    if (replay_) {
        replay_->close();
    }
    emit programEnded();
}

// The suggested file name is "vornell-", the trainee's name, then tail.
std::optional<QString> Session::askFile(QWidget* from, SaveKind kind, const QString& name,
                                        bool askName) {
    if (askName) {
        const std::optional<QString> trainee =
            dialogs_.ask.askText(from, {.caption = tr("Trainee's name"),
                                        .label = tr("Name for the record (may be left empty):"),
                                        .current = trainee_});
        // No value means the question was cancelled, which cancels the save. An empty name is an
        // answer and is accepted.
        if (!trainee) {
            return std::nullopt;
        }
        if (*trainee != trainee_) {
            trainee_ = *trainee;
            // The kept rows carry the name the trainee gives.
            for (std::size_t i = 0; i < runs_.size(); ++i) {
                keep(i);
            }
        }
    }
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // Two trainees on one computer each get files of their own.
    const QString who = fileNamePart(trainee_);
    // For a trainee "Crew 7 (B)" and the name "x-runs.csv" this gives
    // "vornell-Crew-7-B-x-runs.csv"; without a name the middle part and its hyphen are left out.
    const QString suggested =
        QStringLiteral("vornell-") + (who.isEmpty() ? QString() : who + QLatin1Char('-')) + name;
    // These are the values for CSV, where an existing file is added to and so needs no warning. A
    // report or a run replaces the file, so those kinds turn the warning on.
    SaveQuestion question{.caption = tr("Save CSV (rows are added to an existing file)"),
                          .suggested = QDir(lastFolder_).filePath(suggested),
                          .filters = tr("CSV files (*.csv);;All files (*)"),
                          .confirmOverwrite = false};
    if (kind == SaveKind::Report) {
        question.caption = tr("Save report");
        question.filters = tr("PDF files (*.pdf)");
        question.confirmOverwrite = true;
    } else if (kind == SaveKind::Run) {
        question.caption = tr("Save run");
        question.filters = tr("Vornell runs (*.json)");
        question.confirmOverwrite = true;
    }
    const std::optional<SaveAnswer> answer = dialogs_.ask.choosePath(from, question);
    if (!answer || answer->path.isEmpty()) {
        return std::nullopt;
    }
    lastFolder_ = QFileInfo(answer->path).absolutePath();
    return answer->path;
}

void Session::tellProblem(QWidget* from, const SaveProblem& problem) {
    // The note is kept as plain text; only the copy for the label is escaped.
    lastSaveNote_ =
        tr("Not saved: %1: %2.").arg(QDir::toNativeSeparators(problem.file), problem.reason);
    if (auto* said = from ? from->findChild<QLabel*>(QStringLiteral("lblSaved")) : nullptr) {
        said->setText(lastSaveNote_.toHtmlEscaped());
        // Clears the path that an earlier successful save left in the tip.
        said->setToolTip({});
        showOver(from, said);
    }
    dialogs_.ask.tell(from, tr("Not saved"), problemMessage(problem));
}

void Session::tellSaved(QWidget* from, const QString& path) {
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    lastSaveNote_ = tr("Saved %1").arg(shown);
    if (auto* said = from ? from->findChild<QLabel*>(QStringLiteral("lblSaved")) : nullptr) {
        // A narrow line names the file alone; the whole path is in its tip.
        const bool narrow = said->width() < 300;
        // Both texts are filled in one pass, so a "%2" in a file's name is not taken for the
        // link's place. The link names the folder and not the file, since opening it shows where
        // the file lies.
        said->setText(
            tr("Saved %1 <a href=\"%2\">Open folder</a>")
                .arg((narrow ? file.fileName() : shown).toHtmlEscaped(),
                     QUrl::fromLocalFile(file.absolutePath()).toString().toHtmlEscaped()));
        said->setToolTip(shown);
        showOver(from, said);
    }
}

bool Session::saveReport(QWidget* from) {
    if (!current_) {
        return false;
    }
    const RunRecord& run = runs_[*current_];
    const std::optional<QString> path = askFile(
        from, SaveKind::Report, QStringLiteral("%1-run%2.pdf").arg(run.fieldCode).arg(run.number));
    if (!path) {
        return false;
    }
    const QDateTime made = dialogs_.now();
    // The report is written through saveReplacing, which hands the writer a device and a place for
    // its reason. The run is marked as saved only after this has succeeded.
    const std::optional<SaveProblem> problem =
        saveReplacing(*path, [&](QIODevice& out, QString& reason) {
            return writeReport(out, runs_[*current_], trainee_, made, reason);
        });
    if (problem) {
        tellProblem(from, *problem);
        return false;
    }
    tellSaved(from, *path);
    noteSaved(*current_, *current_ + 1);
    return true;
}

bool Session::saveCsv(QWidget* from) {
    if (runs_.empty()) {
        return false;
    }
    // The suggested name takes the field code of the present run, or of the last one recorded when
    // the present run has no record.
    const std::optional<QString> path = askFile(
        from, SaveKind::Csv,
        QStringLiteral("%1-runs.csv").arg(runs_[current_.value_or(runs_.size() - 1)].fieldCode));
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
    // A path not written to in this session has no entry, and the lookup gives 0, so every run is
    // added below what the file holds. After a save of three runs, two more give first = 3 and
    // only those two are added.
    const std::size_t first = old.text.isEmpty() ? 0 : rowsWritten_[key];
    if (first >= runs_.size()) {
        dialogs_.ask.tell(from, tr("Nothing added"),
                          tr("%1 already holds every run of this session; nothing "
                             "was added.")
                              .arg(QDir::toNativeSeparators(*path)));
        return false;
    }
    std::vector<QByteArray> rows;
    for (std::size_t i = first; i < runs_.size(); ++i) {
        rows.push_back(csvRow(runFields(runs_[i], trainee_)));
    }
    // No value comes back when the rows cannot be added to that text; writeClassFile turns this
    // into a message and leaves the file alone.
    const std::optional<QByteArray> text = withRowsAdded(old.text, rows);
    if (!writeClassFile(from, *path, old.text, text)) {
        return false;
    }
    // Updated only after the write, so a failed save offers the same rows again.
    rowsWritten_[key] = runs_.size();
    noteSaved(first, runs_.size());
    return true;
}

bool Session::writeClassFile(QWidget* from, const QString& path, const QByteArray& old,
                             const std::optional<QByteArray>& text) {
    // Tested before the general case below, because both have no text and this one can give a more
    // exact reason.
    if (!text && isEarlierRunsFile(old)) {
        tellProblem(from, {path, tr("it holds runs saved by an earlier Vornell, "
                                    "whose columns differ, so no rows were added "
                                    "to it: save this session's runs to a new "
                                    "file")});
        return false;
    }
    if (!text) {
        tellProblem(from, {path, tr("it is not a file of Vornell runs (its first "
                                    "line is not their header), so no rows were "
                                    "added to it")});
        return false;
    }
    if (const std::optional<SaveProblem> problem = saveReplacing(path, *text)) {
        tellProblem(from, *problem);
        return false;
    }
    tellSaved(from, path);
    return true;
}

bool Session::exportKept(const std::vector<int>& rows) {
    QWidget* from = runsWindow_.get();
    // Read afresh, so the indices are applied to the file as it stands at the click.
    const KeptRuns kept = readKeptRuns(dialogs_.recordFolder);
    if (kept.problem) {
        tellProblem(from, *kept.problem);
        return false;
    }
    std::vector<QStringList> chosen;
    for (int i = 0; i < static_cast<int>(kept.rows.size()); ++i) {
        // No indices means every row. The rows come out in the file's order whatever the order of
        // the selection, and an index beyond the file matches nothing.
        if (rows.empty() || std::find(rows.begin(), rows.end(), i) != rows.end()) {
            chosen.push_back(kept.rows[static_cast<std::size_t>(i)]);
        }
    }
    if (chosen.empty()) {
        return false;
    }
    // The name is not asked for: a changed name would rewrite kept rows after they were read
    // above, and the rows go out as they were kept.
    const std::optional<QString> path =
        askFile(from, SaveKind::Csv,
                QStringLiteral("%1-kept-runs.csv")
                    .arg(dialogs_.now().toString(QStringLiteral("yyyy-MM-dd"))),
                false);
    if (!path) {
        return false;
    }
    const ReadResult old = readExisting(*path);
    if (old.problem) {
        tellProblem(from, *old.problem);
        return false;
    }
    std::vector<QByteArray> lines;
    std::vector<QString> keys;
    for (const QStringList& fields : chosen) {
        // The key is taken from the kept header and not from today's columns, so that it matches
        // the row it came from.
        lines.push_back(csvRow(fields));
        keys.push_back(runKey(kept.header, fields));
    }
    // Rows of another program's columns cannot go under today's header.
    const std::optional<QByteArray> text =
        kept.header == runColumns() ? withRowsAdded(old.text, lines) : std::nullopt;
    if (!writeClassFile(from, *path, old.text, text)) {
        return false;
    }
    // Marked by key and only after the write succeeded; the refresh then shows "yes" in the
    // window's first column.
    markSaved(dialogs_.recordFolder, keys);
    refreshKept();
    return true;
}

}  // namespace vornell

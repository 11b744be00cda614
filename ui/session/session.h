#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/session/run_record.h"
#include "core/session/safe_save.h"
#include "ui/widgets/dialogs.h"

class QWidget;

namespace vornell {

class NewRun;
class Planner;
class Reference;
class Result5;
class RunsModel;
class ReplayWindow;
class RunsWindow;
struct RunScript;
class ScreenChain;

// What a save is asked for.
enum class SaveKind { Report, Csv, Run };

// Everything the session takes from outside, so that tests (and the scenario runner, which
// has no one to ask) can answer in its place.
struct SessionDialogs {
    // Every dialog of the session and of its windows.
    Dialogs ask;
    // A seed for a new field: the clock's.
    std::function<std::uint32_t()> freshSeed;
    std::function<QDateTime()> now;
    // Where every finished run is kept at once; empty: the user's application data folder.
    QString recordFolder;
};

// The standard dialogs, the clock, and the user's application data folder.
SessionDialogs standardSessionDialogs();

// A name as it may stand in a file name: letters and digits kept (accents too), every run
// of anything else one '-', at most 40 characters; empty when nothing is left.
QString fileNamePart(const QString& name);

// A session of runs: the chain of the run now being played, and every run that has
// finished, kept in memory for the table of runs, the report and the class file. A new
// run replaces the whole chain with a fresh one, exactly as a fresh program would start.
class Session : public QObject {
    Q_OBJECT

  public:
    Session(std::uint32_t seed, SessionDialogs dialogs);
    ~Session() override;

    // Shows the first run's title screen.
    void start();

    ScreenChain& chain() { return *chain_; }
    const ScreenChain& chain() const { return *chain_; }

    // The window most recently shown or brought to the front: the chain's, or one of the
    // session's own (New run, Runs).
    QWidget* top() const { return top_; }
    // Every window the run now being played has opened, in the order opened, the session's
    // own windows among them.
    const std::vector<QWidget*>& windows() const { return windows_; }
    bool ended() const { return ended_; }

    // Every finished run, in the order finished; a run is recorded when its results open
    // (once the tick that opened them, if one did, has ended).
    const std::vector<RunRecord>& runs() const { return runs_; }
    const QString& trainee() const { return trainee_; }

    // The reference crews' runs of the field of runs()[run], once played.
    void noteReference(std::size_t run, const CrewFigures& typical, const CrewFigures& perfect);

    // New run: the small window that asks for the same field or a new one.
    void openNewRun();
    // Closes every window of the run and starts the next from its title screen, on the same
    // field code or on a new field.
    void newRun(bool sameField);
    // Runs: the table of the session's runs.
    void openRuns();
    // Save report... / Save CSV...: ask for a name and a file, then write. True when saved.
    // The window saved from says which file was written, or why none was.
    bool saveReport(QWidget* from);
    bool saveCsv(QWidget* from);
    // Export... on the Runs window: the kept runs of rows (indices into the kept file's
    // rows; every row when empty) added to a class file of the trainee's choosing.
    bool exportKept(const std::vector<int>& rows);

    // Replay: the Replay window showing runs()[run] from its start; false when the run has no
    // script that plays.
    bool openReplay(std::size_t run);
    // The same for the run in row of the kept runs' file, when its script is kept.
    bool openKeptReplay(int row);
    // The run the chain is playing or has played, before it is recorded.
    bool openChainReplay();
    // Save run...: the current run as a run file of the trainee's choosing. True when saved.
    bool saveRun(QWidget* from);
    // Open run...: a run file of the trainee's choosing, shown in the Replay window; a file
    // that is refused is told, and nothing changes.
    bool openRunFile(QWidget* from);
    // Try again from here: the run shown in the Replay goes on live from the tick shown, as
    // a run of its own. The windows of the run being played close, as for a new run.
    void tryAgain();
    ReplayWindow* replayWindow() const { return replay_.get(); }

    // The folder where every finished run is kept.
    QString recordFolder() const;
    // What the last save said, and the folder of the file it wrote (empty after a failure).
    const QString& lastSaveNote() const { return lastSaveNote_; }

    NewRun* newRunWindow() const { return newRun_.get(); }
    RunsWindow* runsWindow() const { return runsWindow_.get(); }

  signals:
    void programEnded();
    // A new run's chain has started: every window of the last run is gone.
    void runStarted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startChain(std::uint32_t seed);
    void chainOpened(QWidget* w);
    void recordRun(const Result5& results);
    void debriefOpened();
    // The reference crews' share found, into the run they were played for.
    void noteCrews(const Reference& reference);
    // The session's finished runs, marked on the planner's charts.
    void markRunsOn(Planner& planner) const;
    void showOwnWindow(QWidget* w);
    void chainEnded();
    std::optional<QString> askFile(QWidget* from, SaveKind kind, const QString& name,
                                   bool askName = true);
    void tellProblem(QWidget* from, const SaveProblem& problem);
    // The window saved from says the file written, with a link that opens its folder.
    void tellSaved(QWidget* from, const QString& path);
    // Writes the class file at path as text, the rows added to its old text, and says so;
    // where there is no text says why (a file of an earlier Vornell's columns, or no runs
    // file at all). True once written.
    bool writeClassFile(QWidget* from, const QString& path, const QByteArray& old,
                        const std::optional<QByteArray>& text);
    // Writes the run's row into the kept runs (in place of what was kept for it before).
    void keep(std::size_t run);
    // Notes in the kept runs that these runs are in a file of the trainee's choosing now.
    void noteSaved(std::size_t first, std::size_t end);
    void refreshKept();
    bool showReplay(const RunScript& script, const QString& name, QWidget* from);
    // Closes every window of the run being played and starts a fresh chain on seed.
    void replaceChain(std::uint32_t seed);

    SessionDialogs dialogs_;
    std::unique_ptr<ScreenChain> chain_;
    std::vector<RunRecord> runs_;
    std::unique_ptr<RunsModel> model_;
    std::unique_ptr<NewRun> newRun_;
    std::unique_ptr<RunsWindow> runsWindow_;
    std::unique_ptr<ReplayWindow> replay_;
    // The run now being played was tried again from a moment of this one.
    std::optional<RunRecord::TriedFrom> triedFrom_;
    // Which runs' scripts are kept beside the kept runs.
    std::vector<bool> scriptKept_;
    std::vector<QWidget*> windows_;
    QWidget* top_ = nullptr;
    bool ended_ = false;
    // The record of the run now being played, once its results have opened.
    std::optional<std::size_t> current_;
    QString trainee_;
    QString lastFolder_;
    // How many of the session's runs each class file (by its whole path) already holds.
    std::map<QString, std::size_t> rowsWritten_;
    // Each run's row as it was last kept, to be replaced when the run's figures change.
    std::vector<QByteArray> keptRows_;
    QString lastSaveNote_;
};

}  // namespace vornell

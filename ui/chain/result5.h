#pragma once

#include "core/engine/results.h"
#include "core/state/simulation_state.h"
#include "ui/widgets/window.h"

class QLabel;
class QLineEdit;

namespace vornell {

// The results screen: what the run achieved and what a square kilometre would cost. It
// reads the record once, at its load; End ends the program.
class Result5 : public Window {
    Q_OBJECT

  public:
    explicit Result5(SimulationState& s);

    // Works out and shows every figure. Writes: areaHa, minutesPerSqKm, densityPerSqKm,
    // reposMinutes.
    void load();

    // The run's field code, shown for the trainee to note and play again.
    void showFieldCode(const QString& code);

    // Says beside the figures how far along the strip the run came, when it ended short
    // of the end, what that means for its figures and the estimate that takes the place of
    // its time per square kilometre; a run that reached the end shows nothing more. Called
    // after load().
    void showShortRun(int reachedPercent);
    // How far along the strip the run came, in whole percent, as the note says it.
    int shownReached() const { return reached_; }
    // The figures as the load showed them.
    const Results& shownResults() const { return shown_; }

    // Which aids the run used, beside the figures; nothing shows for a run without any.
    void showAids(const QString& note);
    // The detection a field preset played, or an empty text under Sure (nothing shows).
    void showDetection(const QString& note);

  signals:
    void endClicked();
    // Debrief: the map of what the run found and missed.
    void debriefClicked();
    // The session's buttons: another run, the table of the session's runs, and the files.
    void newRunClicked();
    void runsClicked();
    void saveReportClicked();
    void saveCsvClicked();
    // Replay: the run again on a timeline; Save run...: the run as a file of its own.
    void replayClicked();
    void saveRunClicked();
    // Compare: the run beside the reference crews' runs of the same field.
    void compareClicked();

  private:
    SimulationState& s_;
    Results shown_;
    int reached_ = 100;
    QLineEdit* txtArea_;
    QLineEdit* txtPatches_;
    QLineEdit* txtTime_;
    QLineEdit* txtCont_;
    QLineEdit* txtOutside_;
    QLineEdit* txtPerc_;
    QLineEdit* txtTimesqkm_;
    QLineEdit* txtRepos_;
    QLineEdit* txtTotTime_;
    QLineEdit* txtDensity2_;
    QLineEdit* txtPest_;
    QLineEdit* txtCode_;
    QLabel* lblShortRun_;
    QLabel* lblAids_;
    QLabel* lblDetection_;
};

}  // namespace vornell

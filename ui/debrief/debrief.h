#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "core/state/run_log.h"
#include "ui/debrief/layout.h"
#include "ui/widgets/window.h"

class QLabel;
class QLineEdit;

namespace vornell {

// The debrief: a map of the whole section showing where the line went, the ground its
// sight swept and what became of every patch, with the figures that sum it up. It reads
// the run's log once, at its load.
class Debrief : public Window {
    Q_OBJECT

  public:
    explicit Debrief(const RunLog& log);

    // Works out the figures and draws the map from the log as it now stands.
    void load();

    // The run's field code, shown for the trainee to note and play the same field again.
    void showFieldCode(const QString& code);
    // Which aids the run used, beside the field code; nothing shows for a run without any.
    void showAids(const QString& note);
    // The field preset a run played, beneath the map; nothing shows under Sure.
    void showDetection(const QString& note);

    const QImage& picture() const { return picture_; }

  signals:
    // Save report...: the run's one-page record.
    void saveReportClicked();
    // Replay: the run again on a timeline.
    void replayClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const RunLog& log_;
    QImage picture_;
    QLabel* lblTracks_;
    QLabel* lblStands_;
    // One per figure row: kFigureRows, and one more under a field preset.
    std::vector<QLineEdit*> values_;
    QLineEdit* txtCode_;
    QLabel* lblAids_;
    QLabel* lblDetection_;
};

}  // namespace vornell

#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <optional>

#include "core/crews/crew_run.h"
#include "core/engine/results.h"
#include "core/session/run_record.h"
#include "core/state/run_log.h"
#include "ui/widgets/window.h"

class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace vornell {

// The trainee's run as the comparison needs it: its field, its choices, how long it ran
// before the results opened, what the results showed and where the team went.
struct TraineeRun {
    std::uint32_t seed = 0;
    Selection selection;
    int ticks = 0;
    Results results;
    RunLog log;
};

// The window size: three maps side by side and the table beside them.
inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 604;

// Reference crews: the trainee's run beside the typical and the perfect crew's runs of the
// same field with the same organisation, team and sight, to the same end: the results
// figures in a table and each run's debrief map. Closing it closes only it.
class Reference : public Window {
    Q_OBJECT

  public:
    explicit Reference(TraineeRun trainee);

    // Plays both crews (each in a thread of its own) and shows the comparison.
    void load();

    // The crews' runs, once load() has played them.
    const std::optional<CrewRun>& crewRun(CrewKind kind) const {
        return crews_[kind == CrewKind::Typical ? 0 : 1];
    }
    // "Patches in search area found/sprayed %" of a crew's run; none while not played or
    // where the figure is "-".
    std::optional<int> foundPercent(CrewKind kind) const;
    // A crew's figures as the table shows them; none while not played.
    const std::optional<CrewFigures>& crewFigures(CrewKind kind) const;

    const QStandardItemModel& table() const { return *model_; }

  signals:
    // Both crews have played; their figures are shown.
    void crewsPlayed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void fillTable();
    void drawMaps();

    TraineeRun trainee_;
    std::array<std::optional<CrewRun>, 2> crews_;  // typical, perfect
    std::array<std::optional<CrewFigures>, 2> crewFigures_;
    QStandardItemModel* model_;
    QTableView* view_;
    QLineEdit* txtCode_;
    QImage maps_;
};

// The choices that playing the run again needs, from the record as the selection screen
// left it and the organisation the run opened.
Selection selectionPlayed(Organisation o, const SimulationState& s);

}  // namespace vornell

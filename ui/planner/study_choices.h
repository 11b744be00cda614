#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/study/study.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace vornell {

// The Planner's choices of a study: the master field and how many of its fields, the
// organisations, the sights, the crews, the detections, and the threads to play them on; read into
// the study they describe. The master code is checked as it is typed. The controls stand in the
// window's own column, not in a widget of their own, so that the column lays them out with what
// follows them in one pass.
class StudyChoices : public QObject {
    Q_OBJECT

  public:
    // Lays the controls into column, top to bottom, the master code that of masterSeed.
    // The column's widget owns the controls; parent owns the choices.
    StudyChoices(std::uint32_t masterSeed, QVBoxLayout& column, QObject* parent);

    // The study the choices describe, or none while the master code cannot be read. It may
    // still be one that cannot play: see whyNotPlayable.
    std::optional<StudyPlan> plan() const;
    // What to choose before the study can play, or empty when it can.
    QString whyNotPlayable() const;
    int threads() const;

    // Every choice at once, while a study plays; what the master code lacks stays shown.
    void setChoicesEnabled(bool enabled);

  signals:
    void changed();

  private:
    void showCodeProblem();

    QLineEdit* txtMasterCode_ = nullptr;
    QLabel* lblCodeProblem_ = nullptr;
    QSpinBox* spnFields_ = nullptr;
    std::array<QCheckBox*, 3> chkTeam_{};
    QCheckBox* chkAllSpray_ = nullptr;
    QCheckBox* chkSprayer_ = nullptr;
    QCheckBox* chkHalt_ = nullptr;
    QCheckBox* chkContinue_ = nullptr;
    QCheckBox* chkOneVehicle_ = nullptr;
    QCheckBox* chkTwoVehicles_ = nullptr;
    std::vector<QCheckBox*> chkSights_;
    QCheckBox* chkTypical_ = nullptr;
    QCheckBox* chkPerfect_ = nullptr;
    std::array<QCheckBox*, 4> chkDetections_{};  // in the order of kDetections
    QSpinBox* spnThreads_ = nullptr;
    std::vector<QWidget*> choiceWidgets_;
};

}  // namespace vornell

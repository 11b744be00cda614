#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "core/study/choice.h"
#include "core/study/study.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTableWidget;

namespace vornell {

class KeptStudy;

// The Planner's "Choose" tab: for a target share found, each organisation and sight of the
// study with the figures a choice weighs (mean and 10-90 % band), the cheapest that reaches
// the target marked by its mean and by its 10th percentile, and a sentence for each crew of
// what that recommends; the class's field alone beside every field of the study.
class ChooseView : public QWidget {
    Q_OBJECT

  public:
    explicit ChooseView(QWidget* parent = nullptr);

    double target() const;

    // The study's plan and the runs kept of it (none before the first study), the crew
    // whose rows the tables show, the sight they are limited to (none: every sight) and
    // the one detection they weigh.
    void setStudy(const StudyPlan* plan, const KeptStudy* kept, CrewKind shown,
                  std::optional<int> sight, Detection detection = Detection::Sure);

  signals:
    void targetChanged();

  private:
    struct Side {
        QGroupBox* box = nullptr;
        QTableWidget* table = nullptr;
        QLabel* sentences = nullptr;
    };
    void fill(Side& side, const StudyPlan& plan, const KeptStudy& kept, CrewKind shown,
              std::optional<int> sight, Detection detection, bool classField);

    QDoubleSpinBox* spnTarget_ = nullptr;
    std::array<Side, 2> sides_{};  // the class's field, every field
};

}  // namespace vornell

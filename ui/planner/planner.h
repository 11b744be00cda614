#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/study/kept_study.h"
#include "core/study/study.h"
#include "core/study/summary.h"
#include "ui/planner/study_charts.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/window.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace vornell {

class BandChartView;
class CellsModel;
class ChooseView;
class StudyChoices;

// "Planner": a study of many seeded runs per organisation and sight, played in a pool of
// threads while the window stays live, shown as charts of what was found against what it
// cost, a sortable table of every cell and the field codes played. Beside the chain:
// closing it closes only this window (and stops its study, keeping what finished). The
// window lays out its choices (StudyChoices) and charts (StudyCharts) beside the progress,
// the table and the saves.
class Planner : public Window {
    Q_OBJECT

  public:
    // Its saves ask for their files through dialogs: the program's gives the standard
    // dialog; without one every save is cancelled.
    explicit Planner(std::uint32_t masterSeed, Dialogs dialogs = cancellingDialogs(),
                     QWidget* parent = nullptr);
    ~Planner() override;

    void setDialogs(Dialogs dialogs);

    // Marks a run of the session's trainee on the charts.
    void addTraineeRun(const TraineePoint& run);
    const std::vector<TraineePoint>& traineeRuns() const { return trainee_; }

    // The study the choices describe, or none with the reason shown.
    std::optional<StudyPlan> chosenPlan() const;

    void startStudy();
    void cancelStudy();
    bool studyRunning() const;
    // The study playing or last played, none before the first.
    const StudyStream* stream() const { return stream_.get(); }
    // What the window keeps of it: the runs taken so far, in order.
    const KeptStudy* kept() const { return kept_.get(); }
    // The cells as the charts and the table last showed them.
    const std::vector<CellSummary>& cells() const { return cells_; }

    // The study shown (or chosen, before the first) as every saved chart and the CSV's
    // JSON file beside it name it: master field code, fields, first field, crews and W.
    QString studyCaption() const;

    // Brings progress, charts and table up to what has finished (the window's timer does
    // this while a study plays).
    void refresh();

    BandChartView* foundChart() const { return charts_->found(); }
    BandChartView* costChart() const { return charts_->cost(); }
    BandChartView* fieldChart() const { return charts_->field(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* makeChoices(std::uint32_t masterSeed);
    QWidget* makeResults();
    void choicesChanged();
    void poll();
    // Takes every run handed over since the last look.
    void takeRuns();
    void studyFinished();
    void redrawCharts();
    void showFields();
    void saveRunsCsv();
    void saveSummaryCsv();
    void saveChart();
    // Writes the JSON file that names the study beside a saved CSV.
    bool saveStudyNote(const QString& csvPath);
    void fillSights();
    bool saveWith(const QString& path, const std::function<bool(QIODevice&, QString&)>& write);
    void say(const QString& text, bool problem);

    // The file to save to, empty when cancelled; filter gets the filter picked.
    QString chooseSave(const QString& caption, const QString& suggested, const QString& filters,
                       QString* filter = nullptr);

    Dialogs dialogs_;
    // The study's runs come in order through a small window of slots, so that nothing of a
    // run stays behind in memory once the window has taken it.
    std::unique_ptr<StudyStream> stream_;
    // What the window keeps of the study as its runs finish, in their order: the cells'
    // figures and the runs' rows (in a temporary file when the study is large).
    std::unique_ptr<KeptStudy> kept_;
    std::vector<CellSummary> cells_;
    std::vector<CellSummary> classFieldCells_;  // field 1 alone
    std::vector<TraineePoint> trainee_;
    QTimer poll_;
    QElapsedTimer clock_;
    qint64 lastRedraw_ = 0;

    StudyChoices* choices_ = nullptr;
    QLabel* lblRuns_ = nullptr;
    QPushButton* cmdRun_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QProgressBar* barProgress_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QPushButton* cmdSaveCsv_ = nullptr;
    QPushButton* cmdSaveSummary_ = nullptr;
    QPushButton* cmdSaveChart_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QComboBox* cboCrew_ = nullptr;
    QDoubleSpinBox* spnSweepWidth_ = nullptr;
    QComboBox* cboSight_ = nullptr;
    QLabel* lblDetection_ = nullptr;
    QComboBox* cboDetection_ = nullptr;
    QCheckBox* chkSessionRuns_ = nullptr;
    QPushButton* cmdResetZoom_ = nullptr;
    QLabel* lblStudy_ = nullptr;
    ChooseView* choose_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    StudyCharts* charts_ = nullptr;
    CellsModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* tblCells_ = nullptr;
    QPlainTextEdit* txtFields_ = nullptr;
};

}  // namespace vornell

#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <array>
#include <vector>

#include "core/session/safe_save.h"
#include "core/study/study.h"
#include "core/study/summary.h"

class QChart;
class QPointF;
class QScatterSeries;
class QTabWidget;
class QWidget;

namespace vornell {

class BandChartView;
struct Band;
struct PointLabel;
struct TraineeMarks;
struct ChartExtent;

// A trainee's own run of this session, marked on the charts beside the study's cells (a
// star; hollow for a run that ended short of the end of the strip). The efficient frontier
// is drawn through the study's cells alone.
struct TraineePoint {
    QString label;  // how the mark's tip names it ("Run 2: Five on foot, ...; sight 15 m")
    Selection selection;
    RunFigures figures;
    // How far along the strip the run came: below 100 it ended short, its times per square
    // kilometre are too low, and its mark is drawn hollow.
    int reachedPercent = 100;
};

// The Planner's three charts of a study's cells, by one crew: the patches found against the
// time a square kilometre takes, the pesticide sprayed against the person-hours, and the
// share found by the line's spacing beside what the field would give. Each way of searching
// is a series of its own colour and marker shape, each cell a point with its 10-90 % bands
// and its team beside it; a point's tip names its cell. Saved as a picture of one chart or
// a PDF of all three.
class StudyCharts : public QObject {
    Q_OBJECT

  public:
    // window: the window that holds the charts and shows their points' tips.
    explicit StudyCharts(QWidget* window);

    // A tab for each chart, in order, with its caption.
    void addTabsTo(QTabWidget& tabs);

    // Draws every chart again from the cells, the trainee's runs and the class's field's own
    // cells (field 1 alone, drawn apart from the spread of the many fields). sweepWidth:
    // the field's sweep width W for the curves of the spacing chart, in metres, under Sure;
    // under a field preset (detection, the cells' own) the preset's W at each spacing. The axes
    // fit the cells' points and bands and the trainee's whole runs; a run that ended short
    // does not stretch them.
    void draw(const std::vector<CellSummary>& cells, const std::vector<TraineePoint>& trainee,
              CrewKind crew, double sweepWidth, const std::vector<CellSummary>& classField = {},
              Detection detection = Detection::Sure);

    // The line every saved picture and page carries below its chart: the study it shows.
    void setCaption(const QString& caption) { caption_ = caption; }
    const QString& caption() const { return caption_; }
    // Zooms every chart back out to the points shown.
    void resetZoom();

    BandChartView* found() const { return views_[0]; }
    BandChartView* cost() const { return views_[1]; }
    BandChartView* field() const { return views_[2]; }

    // A PNG of chart i (0 to 2) as it is now (the first chart when i is none of them), and
    // a PDF of every chart, a page each, drawn as they are when written; each with the
    // caption below the chart.
    Writer png(int chart) const;
    Writer pdf() const;

    // The tips of a series' points, in the order of its points.
    QStringList tipsOf(const QScatterSeries* series) const { return tips_.value(series); }

  private:
    void drawFound(QChart& chart, const std::vector<CellSummary>& cells,
                   const std::vector<CellSummary>& classField,
                   const std::vector<TraineePoint>& trainee, CrewKind crew,
                   std::vector<Band>& bands, std::vector<PointLabel>& labels);
    void drawCost(QChart& chart, const std::vector<CellSummary>& cells,
                  const std::vector<CellSummary>& classField,
                  const std::vector<TraineePoint>& trainee, CrewKind crew, std::vector<Band>& bands,
                  std::vector<PointLabel>& labels);
    void drawField(QChart& chart, const std::vector<CellSummary>& cells, CrewKind crew,
                   double sweepWidth, Detection detection, std::vector<PointLabel>& labels);
    // Adds the series to the chart, its points' tips in order.
    void addWithTips(QChart& chart, QScatterSeries* series, const QStringList& tips);
    void addMarks(QChart& chart, const TraineeMarks& marks);
    // The class's field's cells of the crew, x against y, as a series of their own.
    void addClassField(QChart& chart, const std::vector<CellSummary>& classField, CrewKind crew,
                       SummaryFigure x, SummaryFigure y, ChartExtent& extent);
    void pointHovered(QScatterSeries* series, const QPointF& point, bool state);

    QWidget* window_;
    std::array<BandChartView*, 3> views_{};
    QHash<const QScatterSeries*, QStringList> tips_;
    QString caption_;
};

}  // namespace vornell

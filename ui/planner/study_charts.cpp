/*
 * Turns the summaries of a study's cells into three charts and writes those charts out as PNG or
 * PDF. A draw rebuilds all three from nothing: each chart drops its old series, makes one pass
 * over the cells per way of searching, collects points, labels and tips, and fits its axes last,
 * once every series is in place. The position of a view in views_ decides which chart it holds,
 * and the constructor, the tabs, the drawing and the saves rely on the same order. Tips are kept
 * per series in tips_, one for each point in the order the points were appended, and the hover
 * handler looks them up by that index.
 */
#include "ui/planner/study_charts.h"

#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QtCharts/QChartView>
#include <algorithm>

#include "core/session/run_record.h"
#include "core/study/field_curves.h"
#include "ui/planner/band_chart_view.h"

namespace vornell {

// The values a chart's axes must show: the least and the most of each coordinate.
struct ChartExtent {
    // These four mean nothing until any is true; a reader must test it first, as setAxes does.
    double xLo = 0;
    double xHi = 0;
    double yLo = 0;
    double yHi = 0;
    bool any = false;

    // The first point sets all four limits. Without that the zeros they start with would count as
    // a point: times of 300 and 500 give 300 to 500, not 0 to 500.
    void add(double x, double y) {
        if (!any) {
            xLo = xHi = x;
            yLo = yHi = y;
            any = true;
            return;
        }
        xLo = std::min(xLo, x);
        xHi = std::max(xHi, x);
        yLo = std::min(yLo, y);
        yHi = std::max(yHi, y);
    }
};

namespace {

// Marker sizes in pixels. The trainee's star is larger than a cell's marker and the class field's
// ring smaller, so one lying on top of another can still be made out.
constexpr double kMarkerSize = 11;
constexpr double kTraineeMarkerSize = 17;
constexpr double kClassMarkerSize = 8;

// Each way of searching has its own colour and its own marker shape, so that no series is
// told from another by colour alone. Colours from a palette that colour-blind readers
// tell apart.
struct SeriesLook {
    QColor colour;
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
};

// The switch has no default, so a compiler that checks enum switches can point at a method left
// out; such a method would come out as a grey circle. A new method needs a look here and a place
// in kMethods too.
SeriesLook lookOf(SearchMethod m) {
    switch (m) {
        case SearchMethod::AllSprayHalt:
            return {QColor(0, 114, 178), QScatterSeries::MarkerShapeCircle};
        case SearchMethod::AllSprayContinue:
            return {QColor(213, 94, 0), QScatterSeries::MarkerShapeRectangle};
        case SearchMethod::SprayerHalt:
            return {QColor(0, 158, 115), QScatterSeries::MarkerShapeTriangle};
        case SearchMethod::SprayerContinue:
            return {QColor(204, 121, 167), QScatterSeries::MarkerShapeRotatedRectangle};
        case SearchMethod::Vehicles:
            return {QColor(230, 159, 0), QScatterSeries::MarkerShapePentagon};
    }
    return {Qt::gray, QScatterSeries::MarkerShapeCircle};
}

// The charts loop over this list, so its order is the order of the series in the legend and of
// drawing, later ones on top. A cell whose method is not listed appears on no chart.
constexpr std::array kMethods{SearchMethod::AllSprayHalt, SearchMethod::AllSprayContinue,
                              SearchMethod::SprayerHalt, SearchMethod::SprayerContinue,
                              SearchMethod::Vehicles};

// The series returned belongs to nobody until a chart takes it through addSeries. The callers make
// one only when the first point for it turns up, which keeps empty entries out of the legend.
QScatterSeries* scatter(const QString& name, const SeriesLook& look, double size) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setColor(look.colour);
    s->setBorderColor(look.colour.darker(150));
    s->setMarkerShape(look.shape);
    s->setMarkerSize(size);
    return s;
}

// The first line of a cell's tip. A free function has no tr(), so the translation context is named
// by hand; the organisation's name is looked up under its own context. The organisation pointer is
// followed unchecked, here and in the drawing loops, so every cell passed in must have one.
QString cellText(const CellSummary& c) {
    return QCoreApplication::translate("vornell::StudyCharts", "%1, %2 m, %3 crew, %4 runs")
        .arg(QCoreApplication::translate("vornell::Organisation", c.cell.organisation->name))
        .arg(c.cell.sight)
        .arg(crewNameShown(c.crew))
        .arg(c.runs);
}

// Beside each point its team and sight, "5·15" (five on foot at 15 m; "2·30" two vehicles
// at 30 m): the series tells the way of searching, the tip and the table the rest.
QString teamLabel(const CellSummary& c) {
    return QStringLiteral("%1·%2").arg(c.cell.organisation->selection.team).arg(c.cell.sight);
}

// From lo to hi with a little room either side (a tenth of a unit at least, where every
// value is one), never below 0 and, for a share, not far past 100 %.
std::pair<double, double> padded(double lo, double hi, bool share) {
    // The room is the largest of 5 % of the span, 2 % of hi and 0.1. Shares from 40 to 90 get 2.5
    // and show 37.5 to 92.5; a single value of 50 gets 1 and shows 49 to 51, so the range never
    // has zero width.
    const double room = std::max((hi - lo) * 0.05, std::max(std::abs(hi) * 0.02, 0.1));
    double from = std::max(0.0, lo - room);
    double to = hi + room;
    if (share) {
        // Shares from 0 to 100 would get a room of 5 and end at 105, which is cut to 104. As the
        // cut moves only the upper end, the lower one is then held at least 1 below it.
        to = std::min(to, 104.0);
        from = std::min(from, to - 1);
    }
    return {from, to};
}

// The axes of a chart, made once with it, fitted to the extent of what they show (an
// empty chart from 0 to the scale its points will come on; a share's axis to 100 %).
void setAxes(QChart& chart, const QString& xTitle, const ChartExtent& extent, double emptyXMax,
             const QString& yTitle, bool yShare, double emptyYMax = 100) {
    // Finds the chart's axis on that side or makes it on the first call. Clearing a chart removes
    // its series but not its axes, so adding one each time would pile them up. The cast holds
    // because value axes are the only kind added here.
    const auto axis = [&chart](Qt::Alignment where) {
        const QList<QAbstractAxis*> found =
            chart.axes(where == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
        if (!found.isEmpty()) {
            return qobject_cast<QValueAxis*>(found.front());
        }
        auto* a = new QValueAxis;
        a->setLabelFormat(QStringLiteral("%.0f"));
        chart.addAxis(a, where);
        return a;
    };
    QValueAxis* x = axis(Qt::AlignBottom);
    QValueAxis* y = axis(Qt::AlignLeft);
    x->setTitleText(xTitle);
    x->setTickCount(6);
    y->setTitleText(yTitle);
    y->setTickCount(6);
    // The decimal is for figures such as litres per km², where whole numbers would be too coarse;
    // shares keep whole percentages.
    y->setLabelFormat(yShare ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    if (!extent.any) {
        // An empty chart still shows the scale its points will come on.
        x->setRange(0, emptyXMax);
        y->setRange(0, emptyYMax);
    } else {
        const auto [xFrom, xTo] = padded(extent.xLo, extent.xHi, false);
        const auto [yFrom, yTo] = padded(extent.yLo, extent.yHi, yShare);
        x->setRange(xFrom, xTo);
        y->setRange(yFrom, yTo);
    }
    // Widens the range to round limits and may change the tick count set above, so it has to
    // follow setRange.
    x->applyNiceNumbers();
    if (!yShare) {
        y->applyNiceNumbers();
    } else {
        // Nice numbers would stretch a share's axis to 120 %: ticks every 10, 5 or 2 % on
        // the range fitted instead. A little room above 100 % keeps the markers of cells
        // that found everything whole.
        const double span = y->max() - y->min();
        // Dynamic ticks are counted from the anchor, so they fall on multiples of the interval
        // wherever the range begins. A range of 37.5 to 92.5 spans 55 and gets 40, 50 and so on to
        // 90; when every cell found 100 % the range is 98 to 102, and the ticks come at every 1 %.
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(span > 40 ? 10 : (span > 15 ? 5 : (span > 6 ? 2 : 1)));
    }
    // The series are new on every draw and must be attached again, or they would not follow these
    // axes. Only series already in the chart can be attached, which is why the drawing methods
    // call setAxes last.
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

// The chart owns its series, so this deletes them, and their hover connections go with them. Any
// pointer to an old series is dead afterwards, the keys of tips_ included.
void clearChart(QChart& chart) {
    chart.removeAllSeries();
}

}  // namespace

// The trainee's runs as marks: whole runs as black stars, runs that ended short of the end
// of the strip (whose times per km² are too low) as hollow ones, with their tips.
struct TraineeMarks {
    // Both stay null until a run of their kind is added, and addMarks passes over a null one.
    QScatterSeries* whole = nullptr;
    QScatterSeries* shortRuns = nullptr;
    // Tip i belongs to point i of the matching series; add appends to both together to keep them
    // in step.
    QStringList wholeTips;
    QStringList shortTips;

    // Adds the run's mark; a whole run's place widens the extent, a short run's does not.
    void add(const TraineePoint& r, double x, double y, ChartExtent& extent) {
        // A run that reached 99 % already counts as short. As its place leaves the extent alone,
        // it can fall outside the axes, and when there is nothing but short runs the chart keeps
        // its empty scale.
        const bool ended = r.reachedPercent < 100;
        if (!ended) {
            extent.add(x, y);
        }
        // A reference to the member pointer, so that the series made below is stored in the struct
        // and found again by the next run of the same kind.
        QScatterSeries*& series = ended ? shortRuns : whole;
        if (series == nullptr) {
            series = scatter(
                ended ? QCoreApplication::translate("vornell::StudyCharts",
                                                    "This session's runs, ended short")
                      : QCoreApplication::translate("vornell::StudyCharts", "This session's runs"),
                {Qt::black, QScatterSeries::MarkerShapeStar}, kTraineeMarkerSize);
            if (ended) {
                series->setColor(Qt::transparent);
                series->setBorderColor(Qt::black);
            }
        }
        series->append(x, y);
        (ended ? shortTips : wholeTips)
            << (ended ? r.label + QCoreApplication::translate(
                                      "vornell::StudyCharts",
                                      "\nended at %1 % of the strip: its times per "
                                      "km² are too low")
                                      .arg(r.reachedPercent)
                      : r.label);
    }
};

// The window is both the parent that deletes this object and the widget the tips are shown for.
// The views are made without a parent here; they get one when addTabsTo puts them into the tabs.
StudyCharts::StudyCharts(QWidget* window) : QObject(window), window_(window) {
    // The names, the captions in addTabsTo and the calls in draw go by the same index: 0 for
    // found, 1 for cost, 2 for field. Changing the order in one place means changing it in the
    // others.
    const std::array<const char*, 3> names{"chartFound", "chartCost", "chartField"};
    for (std::size_t i = 0; i < views_.size(); ++i) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignRight);
        // The legend shows each series' marker shape, not only its colour.
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        QFont small = chart->legend()->font();
        small.setPixelSize(10);
        chart->legend()->setFont(small);
        views_[i] = new BandChartView(chart);
        views_[i]->setObjectName(QString::fromLatin1(names[i]));
        views_[i]->setRenderHint(QPainter::Antialiasing);
        // A rectangle dragged on the plot zooms in on it; resetZoom goes back.
        views_[i]->setRubberBand(QChartView::RectangleRubberBand);
    }
}

// The tab widget becomes the parent of the views and from then on deletes them.
void StudyCharts::addTabsTo(QTabWidget& tabs) {
    const std::array<QString, 3> captions{tr("Found and time"), tr("Pesticide and person-hours"),
                                          tr("Spacing: field and simulation")};
    for (std::size_t i = 0; i < views_.size(); ++i) {
        tabs.addTab(views_[i], captions[i]);
    }
}

// The crew selects which cells are shown on all three charts. The class's field and the trainee's
// runs go to the first two only, and sweepWidth counts only while detection is Sure, since a
// preset brings its own width.
void StudyCharts::draw(const std::vector<CellSummary>& cells,
                       const std::vector<TraineePoint>& trainee, CrewKind crew, double sweepWidth,
                       const std::vector<CellSummary>& classField, Detection detection) {
    // The keys are pointers to series that the calls below delete. Left in place they would
    // dangle, and a new series could be given the address of an old one.
    tips_.clear();
    std::vector<Band> bands;
    std::vector<PointLabel> labels;
    drawFound(*views_[0]->chart(), cells, classField, trainee, crew, bands, labels);
    views_[0]->setBands(std::move(bands));
    views_[0]->setLabels(std::move(labels));
    // A vector that has been moved from may hold anything, so both are emptied before the next
    // chart fills them.
    bands.clear();
    labels.clear();
    drawCost(*views_[1]->chart(), cells, classField, trainee, crew, bands, labels);
    views_[1]->setBands(std::move(bands));
    views_[1]->setLabels(std::move(labels));
    labels.clear();
    drawField(*views_[2]->chart(), cells, crew, sweepWidth, detection, labels);
    views_[2]->setLabels(std::move(labels));
}

// Hands the series to the chart and links its hover signal to the tips. The tips must match the
// points in number and order. The lambda may hold the bare pointer because the connection ends
// when the series is deleted.
void StudyCharts::addWithTips(QChart& chart, QScatterSeries* series, const QStringList& tips) {
    chart.addSeries(series);
    tips_.insert(series, tips);
    connect(series, &QScatterSeries::hovered, this,
            [this, series](const QPointF& p, bool s) { pointHovered(series, p, s); });
}

void StudyCharts::addMarks(QChart& chart, const TraineeMarks& marks) {
    if (marks.whole != nullptr) {
        addWithTips(chart, marks.whole, marks.wholeTips);
    }
    if (marks.shortRuns != nullptr) {
        addWithTips(chart, marks.shortRuns, marks.shortTips);
    }
}

// The signal brings the point's coordinates but no index, so the point is searched for. When two
// points share the same place, the tip of the one added first is shown.
void StudyCharts::pointHovered(QScatterSeries* series, const QPointF& point, bool state) {
    if (!state) {
        QToolTip::hideText();
        return;
    }
    // A series without an entry gives an empty list, and the loop then shows nothing.
    const QStringList& tips = tips_.value(series);
    const QList<QPointF> points = series->points();
    for (int i = 0; i < points.size() && i < tips.size(); ++i) {
        if (points[i] == point) {
            QToolTip::showText(QCursor::pos(), tips[i], window_);
            return;
        }
    }
}

// Adds one hollow ring per cell of the class's field, placed by whichever two figures the calling
// chart has on its axes, so the found and cost charts share it. The rings widen the extent, so
// this must run before setAxes.
void StudyCharts::addClassField(QChart& chart, const std::vector<CellSummary>& classField,
                                CrewKind crew, SummaryFigure x, SummaryFigure y,
                                ChartExtent& extent) {
    QScatterSeries* series = nullptr;
    QStringList tips;
    for (const CellSummary& c : classField) {
        const Spread& sx = c.of(x);
        const Spread& sy = c.of(y);
        // A spread with a count of 0 has no mean to plot. Both figures are needed for a point, so
        // a cell lacking either is passed over.
        if (c.crew != crew || sx.count == 0 || sy.count == 0) {
            continue;
        }
        if (series == nullptr) {
            series = scatter(tr("The class's field (field 1)"),
                             {Qt::black, QScatterSeries::MarkerShapeCircle}, kClassMarkerSize);
            series->setColor(Qt::transparent);
            series->setBorderColor(Qt::black);
        }
        // One field: its mean is the field's own figure.
        series->append(sx.mean, sy.mean);
        extent.add(sx.mean, sy.mean);
        tips << tr("Field 1 (the class's field): %1, %2 m, %3 crew\n%4 %5, %6 %7")
                    .arg(QCoreApplication::translate("vornell::Organisation",
                                                     c.cell.organisation->name))
                    .arg(c.cell.sight)
                    .arg(crewNameShown(c.crew))
                    .arg(summaryHeading(x))
                    .arg(QLocale().toString(sx.mean, 'f', 1))
                    .arg(summaryHeading(y))
                    .arg(QLocale().toString(sy.mean, 'f', 1));
    }
    if (series != nullptr) {
        addWithTips(chart, series, tips);
    }
}

void StudyCharts::drawFound(QChart& chart, const std::vector<CellSummary>& cells,
                            const std::vector<CellSummary>& classField,
                            const std::vector<TraineePoint>& trainee, CrewKind crew,
                            std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    chart.setTitle(tr("Strip patches found against the time a square kilometre takes "
                      "(%1 crew; labels: team·sight; lines: 10-90 % of the fields)")
                       .arg(crewNameShown(crew)));
    ChartExtent extent;
    std::vector<QPointF> means;
    for (SearchMethod m : kMethods) {
        const SeriesLook look = lookOf(m);
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells) {
            const Spread& share = c.of(SummaryFigure::Share);
            const Spread& total = c.of(SummaryFigure::TotalMinPerSqKm);
            if (c.crew != crew || c.cell.organisation->method != m || share.count == 0 ||
                total.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodNameShown(m), look, kMarkerSize);
            }
            // The two bands form a cross through the mean: one runs along the time from its 10 %
            // to its 90 % value at the mean share, the other along the share at the mean time.
            bands.push_back({{total.p10, share.mean}, {total.p90, share.mean}, look.colour});
            bands.push_back({{total.mean, share.p10}, {total.mean, share.p90}, look.colour});
            series->append(total.mean, share.mean);
            labels.push_back({{total.mean, share.mean}, teamLabel(c), look.colour});
            // Only the study's cells are candidates for the frontier; the class's field and the
            // trainee's runs are not added here.
            means.emplace_back(total.mean, share.mean);
            tips << cellText(c) + tr("\nfound %1 % (10-90 %: %2-%3)\n%4 min/km² (%5-%6)")
                                      .arg(QLocale().toString(share.mean, 'f', 1))
                                      .arg(QLocale().toString(share.p10, 'f', 1))
                                      .arg(QLocale().toString(share.p90, 'f', 1))
                                      .arg(QLocale().toString(total.mean, 'f', 0))
                                      .arg(QLocale().toString(total.p10, 'f', 0))
                                      .arg(QLocale().toString(total.p90, 'f', 0));
            // These two corners enclose both arms of the cross, so the axes show the bands at full
            // length.
            extent.add(total.p10, share.p10);
            extent.add(total.p90, share.p90);
        }
        if (series != nullptr) {
            addWithTips(chart, series, tips);
        }
    }
    // The efficient frontier: the cells that no other beats on both counts, more found in
    // no more time. Cheapest first, each one finding more than every cheaper one.
    std::sort(means.begin(), means.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() > b.y());
    });
    auto* frontier = new QLineSeries;
    frontier->setName(tr("Efficient frontier"));
    QPen pen(Qt::black);
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    frontier->setPen(pen);
    // Starts below any share, so that a cheapest cell that found 0 % still begins the line. With
    // means of 200 min and 60 %, 250 min and 55 %, and 300 min and 80 %, the first and the last
    // are kept; the middle one costs more than the first and finds less. An equal share at a
    // longer time is dropped as well.
    double best = -1;
    for (const QPointF& p : means) {
        if (p.y() > best) {
            frontier->append(p);
            best = p.y();
        }
    }
    if (frontier->count() > 0) {
        chart.addSeries(frontier);
    } else {
        // The chart never took this series, so it has to be deleted here.
        delete frontier;
    }
    addClassField(chart, classField, crew, SummaryFigure::TotalMinPerSqKm, SummaryFigure::Share,
                  extent);
    TraineeMarks mine;
    for (const TraineePoint& r : trainee) {
        // Either figure may be absent from a run, and without both there is no place to put the
        // mark. The crew is not compared, so the runs appear whichever crew is picked.
        if (!r.figures.share || !r.figures.totalMinPerSqKm) {
            continue;
        }
        mine.add(r, *r.figures.totalMinPerSqKm, *r.figures.share, extent);
    }
    addMarks(chart, mine);
    setAxes(chart, tr("Total time per km², repositioning included (min)"), extent, 1000,
            tr("Strip patches found (%)"), true);
}

// Built like the found chart but without a frontier. Both axes are costs here, so cells towards
// the lower left are the cheaper ones.
void StudyCharts::drawCost(QChart& chart, const std::vector<CellSummary>& cells,
                           const std::vector<CellSummary>& classField,
                           const std::vector<TraineePoint>& trainee, CrewKind crew,
                           std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    chart.setTitle(tr("Pesticide sprayed and person-hours per square kilometre "
                      "(%1 crew; labels: team·sight; lines: 10-90 % of the fields)")
                       .arg(crewNameShown(crew)));
    ChartExtent extent;
    for (SearchMethod m : kMethods) {
        const SeriesLook look = lookOf(m);
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells) {
            const Spread& hours = c.of(SummaryFigure::PersonHoursPerSqKm);
            const Spread& litres = c.of(SummaryFigure::SprayedLPerSqKm);
            if (c.crew != crew || c.cell.organisation->method != m || hours.count == 0 ||
                litres.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodNameShown(m), look, kMarkerSize);
            }
            bands.push_back({{hours.p10, litres.mean}, {hours.p90, litres.mean}, look.colour});
            bands.push_back({{hours.mean, litres.p10}, {hours.mean, litres.p90}, look.colour});
            series->append(hours.mean, litres.mean);
            labels.push_back({{hours.mean, litres.mean}, teamLabel(c), look.colour});
            tips << cellText(c) + tr("\n%1 person-hours/km², %2 l/km² sprayed")
                                      .arg(QLocale().toString(hours.mean, 'f', 1))
                                      .arg(QLocale().toString(litres.mean, 'f', 2));
            extent.add(hours.p10, litres.p10);
            extent.add(hours.p90, litres.p90);
        }
        if (series != nullptr) {
            addWithTips(chart, series, tips);
        }
    }
    addClassField(chart, classField, crew, SummaryFigure::PersonHoursPerSqKm,
                  SummaryFigure::SprayedLPerSqKm, extent);
    TraineeMarks mine;
    for (const TraineePoint& r : trainee) {
        if (!r.figures.personHoursPerSqKm || !r.figures.sprayedLPerSqKm) {
            continue;
        }
        mine.add(r, *r.figures.personHoursPerSqKm, *r.figures.sprayedLPerSqKm, extent);
    }
    addMarks(chart, mine);
    // The y axis holds litres, not a share, so it gets rounded limits and a decimal; with nothing
    // to show the chart runs from 0 to 50 person-hours and 0 to 5 litres.
    setAxes(chart, tr("Person-hours per km²"), extent, 50, tr("Pesticide sprayed per km² (l)"),
            false, 5);
}

// Compares two computed curves with the share the cells found at the spacing their sight implies.
// The curves do not depend on the cells, so they are drawn even before any cell has finished.
void StudyCharts::drawField(QChart& chart, const std::vector<CellSummary>& cells, CrewKind crew,
                            double sweepWidth, Detection detection,
                            std::vector<PointLabel>& labels) {
    clearChart(chart);
    // Under a field preset the simulation's own W grows with the sight, W = share x sight at
    // spacing 2 x sight: the curves at each spacing are those of the preset's W there.
    const bool preset = detection != Detection::Sure;
    const double widthShare = sweepWidthShare(detection);
    // Half the spacing is the sight. With a preset share of 0.5, a spacing of 60 m means a sight
    // of 30 m and a W of 15 m; without a preset W is the same at every spacing.
    const auto widthAt = [&](double spacing) {
        return preset ? widthShare * spacing / 2.0 : sweepWidth;
    };
    if (preset) {
        chart.setTitle(tr("Share found by the line's spacing: expected in the field (%1, sweep "
                          "width W = %2 x sight) against in this simulation (%3 crew)")
                           .arg(detectionNameShown(detection))
                           .arg(QLocale().toString(widthShare, 'g', 2))
                           .arg(crewNameShown(crew)));
    } else {
        chart.setTitle(tr("Share found by the line's spacing: expected in the field "
                          "(sweep width W = %1 m) against in this simulation (%2 crew)")
                           .arg(QLocale().toString(sweepWidth, 'g', 3))
                           .arg(crewNameShown(crew)));
    }
    // The curves run in steps of 1 m from twice the least sight to twice the greatest sight of a
    // vehicle.
    constexpr double kMaxSpacing = 2.0 * kSightMaxVehicle;
    auto* parallel = new QLineSeries;
    parallel->setName(tr("Expected in the field (sweep width W), parallel sweeps"));
    QPen solid(Qt::black);
    solid.setWidthF(2);
    parallel->setPen(solid);
    auto* random = new QLineSeries;
    random->setName(tr("Expected in the field (sweep width W), random search"));
    QPen dashed(QColor(90, 90, 90));
    dashed.setWidthF(2);
    dashed.setStyle(Qt::DashDotLine);
    random->setPen(dashed);
    for (int s = 2 * kSightMin; s <= static_cast<int>(kMaxSpacing); ++s) {
        // The detection functions give fractions, while the cells' shares are already percentages,
        // hence the factor of 100.
        parallel->append(s, 100 * parallelSweepDetection(widthAt(s), s));
        random->append(s, 100 * randomSearchDetection(widthAt(s), s));
    }
    // The curves go in before the cells so that the markers are drawn over them.
    chart.addSeries(parallel);
    chart.addSeries(random);
    for (SearchMethod m : kMethods) {
        QScatterSeries* series = nullptr;
        QStringList tips;
        for (const CellSummary& c : cells) {
            const Spread& share = c.of(SummaryFigure::Share);
            if (c.crew != crew || c.cell.organisation->method != m || share.count == 0) {
                continue;
            }
            if (series == nullptr) {
                series = scatter(methodNameShown(m) + tr(", in this simulation"), lookOf(m),
                                 kMarkerSize);
            }
            // The place along the axis comes from the sight alone, so cells with the same sight
            // stand in one column and differ only in the share found.
            series->append(spacingForSight(c.cell.sight), share.mean);
            labels.push_back(
                {{spacingForSight(c.cell.sight), share.mean}, teamLabel(c), lookOf(m).colour});
            tips << cellText(c) +
                        tr("\nspacing %1 m, found %2 %")
                            .arg(QLocale().toString(spacingForSight(c.cell.sight), 'f', 0))
                            .arg(QLocale().toString(share.mean, 'f', 1));
        }
        if (series != nullptr) {
            addWithTips(chart, series, tips);
        }
    }
    // The curves span every spacing; the axis shows them whole, fitted in share to the
    // curves and the cells.
    ChartExtent extent;
    for (const QLineSeries* curve : {parallel, random}) {
        for (const QPointF& p : curve->points()) {
            extent.add(p.x(), p.y());
        }
    }
    // Picks out the cells' markers by type, as the two curves have been counted already.
    for (const QAbstractSeries* s : chart.series()) {
        if (const auto* sc = qobject_cast<const QScatterSeries*>(s)) {
            for (const QPointF& p : sc->points()) {
                extent.add(p.x(), p.y());
            }
        }
    }
    setAxes(chart, tr("Spacing between searchers or vehicles (m)"), extent, kMaxSpacing,
            tr("Patches found (%)"), true);
}

// Resets all three charts, not just the one on the tab in view.
void StudyCharts::resetZoom() {
    for (BandChartView* v : views_) {
        v->chart()->zoomReset();
    }
}

namespace {

// The caption's strip below a chart: its text in a small plain font, left aligned.
void drawCaption(QPainter& painter, const QRectF& strip, const QString& caption, int pixelSize) {
    // Saving and restoring keeps the caption's font and pen from leaking into whatever the caller
    // paints next, such as the following page of the PDF.
    painter.save();
    painter.fillRect(strip, Qt::white);
    QFont f = painter.font();
    f.setPixelSize(pixelSize);
    f.setBold(false);
    painter.setFont(f);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(strip.adjusted(pixelSize, 0, -pixelSize, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    painter.restore();
}

constexpr int kCaptionPixels = 12;

}  // namespace

// Takes the picture at once, as the view looks now, and returns a writer holding its own copy.
// Redrawing the charts or changing the caption between this call and the write does not alter what
// is saved.
Writer StudyCharts::png(int chart) const {
    // An index outside the views, such as -1 or 3, falls back to the first chart.
    const int shown = chart >= 0 && chart < static_cast<int>(views_.size()) ? chart : 0;
    QChartView* view = views_[static_cast<std::size_t>(shown)];
    const QImage grabbed = view->grab().toImage();
    // The picture carries its study below the chart, so that a copy handed round can be
    // traced to it.
    const int strip = 3 * kCaptionPixels;
    QImage image(grabbed.width(), grabbed.height() + strip, QImage::Format_ARGB32);
    // Must be set before painting starts: the painter then works in logical units while the
    // image's width and height stay in device pixels, hence the divisions by dpr below. A grab
    // 1200 pixels high at a ratio of 2 puts the top of the strip at 600.
    image.setDevicePixelRatio(grabbed.devicePixelRatio());
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is copied into the writer.
        QPainter painter(&image);
        painter.drawImage(QPointF(0, 0), grabbed);
        const double dpr = grabbed.devicePixelRatio();
        drawCaption(painter, QRectF(0, grabbed.height() / dpr, grabbed.width() / dpr, strip / dpr),
                    caption_, kCaptionPixels);
    }
    return [image](QIODevice& out, QString& reason) {
        if (!image.save(&out, "PNG")) {
            // The device's own message says more, so the general text is used only when it has
            // none.
            reason = out.errorString().isEmpty() ? tr("the image could not be written")
                                                 : out.errorString();
            return false;
        }
        return true;
    };
}

// Unlike the PNG writer this one draws when it is run: it reads the views and the caption at that
// moment, zoom included. This object and its views must therefore still exist then.
Writer StudyCharts::pdf() const {
    return [this](QIODevice& out, QString& reason) {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        // Page size, orientation and resolution have to be settled before the painter begins, as
        // they fix the page rectangle used below. The caption's 19 pixels rest on this figure: 19
        // / 150 of an inch is about 9.1 points.
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("Planner"));
        writer.setCreator(QStringLiteral("Vornell"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            reason = tr("the PDF could not be started");
            return false;
        }
        // At 150 dots an inch: a caption of some 9 points below each chart.
        constexpr int kPdfCaptionPixels = 19;
        for (std::size_t i = 0; i < views_.size(); ++i) {
            // The writer starts on a first page by itself, so a new one is asked for only between
            // charts, which leaves no blank page at either end.
            if (i > 0) {
                writer.newPage();
            }
            const QRect page = painter.viewport();
            // Keeps 57 pixels (3 x 19) free at the foot of the page for the caption. The view is
            // scaled into the rest with its proportions kept, so a narrow window does not fill the
            // width.
            const QRectF chart(page.left(), page.top(), page.width(),
                               page.height() - 3 * kPdfCaptionPixels);
            views_[i]->render(&painter, chart, views_[i]->viewport()->rect());
            drawCaption(painter,
                        QRectF(page.left(), chart.bottom(), page.width(), 3 * kPdfCaptionPixels),
                        caption_, kPdfCaptionPixels);
        }
        // Ending the painter completes the document on the device before the writer reports
        // success.
        painter.end();
        return true;
    };
}

}  // namespace vornell

#include "ui/planner/study_charts.h"

#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QtCharts/QChartView>
#include <algorithm>

#include "core/study/field_curves.h"
#include "ui/planner/band_chart_view.h"

namespace vornell {

namespace {

constexpr double kMarkerSize = 11;
constexpr double kTraineeMarkerSize = 17;

// Each way of searching has its own colour and its own marker shape, so that no series is
// told from another by colour alone. Colours from a palette that colour-blind readers
// tell apart.
struct SeriesLook {
    QColor colour;
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
};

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

constexpr std::array kMethods{SearchMethod::AllSprayHalt, SearchMethod::AllSprayContinue,
                              SearchMethod::SprayerHalt, SearchMethod::SprayerContinue,
                              SearchMethod::Vehicles};

QScatterSeries* scatter(const QString& name, const SeriesLook& look, double size) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setColor(look.colour);
    s->setBorderColor(look.colour.darker(150));
    s->setMarkerShape(look.shape);
    s->setMarkerSize(size);
    return s;
}

QString cellText(const CellSummary& c) {
    return QStringLiteral("%1, %2 m, %3 crew, %4 runs")
        .arg(QString::fromUtf8(c.cell.organisation->name))
        .arg(c.cell.sight)
        .arg(crewName(c.crew))
        .arg(c.runs);
}

// Beside each point its team: the series tells the way of searching, the digit the team
// ("5", or "2" vehicles), the tip and the table the rest.
QString teamLabel(const CellSummary& c) {
    return QString::number(c.cell.organisation->selection.team);
}

// The axes of a chart, made once with it: from 0 to a little past the largest value shown
// (a share's axis to 100 %).
void setAxes(QChart& chart, const QString& xTitle, double xMax, double emptyXMax,
             const QString& yTitle, double yMax, double emptyYMax = 100) {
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
    // An empty chart still shows the scale its points will come on.
    x->setRange(0, xMax > 0 ? xMax * 1.05 : emptyXMax);
    x->applyNiceNumbers();
    y->setTitleText(yTitle);
    if (yMax == 100) {
        // A little room above 100 % keeps the markers of cells that found everything whole.
        y->setRange(0, 104);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(10);
    } else {
        y->setTickCount(6);
        y->setRange(0, yMax > 0 ? yMax * 1.05 : emptyYMax);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.1f"));
    }
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void clearChart(QChart& chart) {
    chart.removeAllSeries();
}

}  // namespace

// The trainee's runs as marks: whole runs as black stars, runs that ended short of the end
// of the strip (whose times per km² are too low) as hollow ones, with their tips.
struct TraineeMarks {
    QScatterSeries* whole = nullptr;
    QScatterSeries* shortRuns = nullptr;
    QStringList wholeTips;
    QStringList shortTips;

    void add(const TraineePoint& r, double x, double y) {
        const bool ended = r.reachedPercent < 100;
        QScatterSeries*& series = ended ? shortRuns : whole;
        if (series == nullptr) {
            series = scatter(ended ? QStringLiteral("This session's runs, ended short")
                                   : QStringLiteral("This session's runs"),
                             {Qt::black, QScatterSeries::MarkerShapeStar}, kTraineeMarkerSize);
            if (ended) {
                series->setColor(Qt::transparent);
                series->setBorderColor(Qt::black);
            }
        }
        series->append(x, y);
        (ended ? shortTips : wholeTips)
            << (ended ? r.label + QStringLiteral("\nended at %1 % of the strip: its times per "
                                                 "km² are too low")
                                      .arg(r.reachedPercent)
                      : r.label);
    }
};

StudyCharts::StudyCharts(QWidget* window) : QObject(window), window_(window) {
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
    }
}

void StudyCharts::addTabsTo(QTabWidget& tabs) {
    const std::array<QString, 3> captions{QStringLiteral("Found and time"),
                                          QStringLiteral("Pesticide and person-hours"),
                                          QStringLiteral("Spacing: field and simulation")};
    for (std::size_t i = 0; i < views_.size(); ++i) {
        tabs.addTab(views_[i], captions[i]);
    }
}

void StudyCharts::draw(const std::vector<CellSummary>& cells,
                       const std::vector<TraineePoint>& trainee, CrewKind crew, double sweepWidth) {
    tips_.clear();
    std::vector<Band> bands;
    std::vector<PointLabel> labels;
    drawFound(*views_[0]->chart(), cells, trainee, crew, bands, labels);
    views_[0]->setBands(std::move(bands));
    views_[0]->setLabels(std::move(labels));
    bands.clear();
    labels.clear();
    drawCost(*views_[1]->chart(), cells, trainee, crew, bands, labels);
    views_[1]->setBands(std::move(bands));
    views_[1]->setLabels(std::move(labels));
    drawField(*views_[2]->chart(), cells, crew, sweepWidth);
}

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

void StudyCharts::pointHovered(QScatterSeries* series, const QPointF& point, bool state) {
    if (!state) {
        QToolTip::hideText();
        return;
    }
    const QStringList& tips = tips_.value(series);
    const QList<QPointF> points = series->points();
    for (int i = 0; i < points.size() && i < tips.size(); ++i) {
        if (points[i] == point) {
            QToolTip::showText(QCursor::pos(), tips[i], window_);
            return;
        }
    }
}

void StudyCharts::drawFound(QChart& chart, const std::vector<CellSummary>& cells,
                            const std::vector<TraineePoint>& trainee, CrewKind crew,
                            std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    chart.setTitle(QStringLiteral("Strip patches found against the time a square kilometre takes "
                                  "(%1 crew; digits: team; lines: 10-90 % of the fields)")
                       .arg(crewName(crew)));
    double xMax = 0;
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
                series = scatter(methodName(m), look, kMarkerSize);
            }
            bands.push_back({{total.p10, share.mean}, {total.p90, share.mean}, look.colour});
            bands.push_back({{total.mean, share.p10}, {total.mean, share.p90}, look.colour});
            series->append(total.mean, share.mean);
            labels.push_back({{total.mean, share.mean}, teamLabel(c), look.colour});
            means.emplace_back(total.mean, share.mean);
            tips << cellText(c) +
                        QStringLiteral("\nfound %1 % (10-90 %: %2-%3)\n%4 min/km² (%5-%6)")
                            .arg(share.mean, 0, 'f', 1)
                            .arg(share.p10, 0, 'f', 1)
                            .arg(share.p90, 0, 'f', 1)
                            .arg(total.mean, 0, 'f', 0)
                            .arg(total.p10, 0, 'f', 0)
                            .arg(total.p90, 0, 'f', 0);
            xMax = std::max(xMax, total.p90);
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
    frontier->setName(QStringLiteral("Efficient frontier"));
    QPen pen(Qt::black);
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    frontier->setPen(pen);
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
        delete frontier;
    }
    TraineeMarks mine;
    for (const TraineePoint& r : trainee) {
        if (!r.figures.share || !r.figures.totalMinPerSqKm) {
            continue;
        }
        mine.add(r, *r.figures.totalMinPerSqKm, *r.figures.share);
        xMax = std::max(xMax, static_cast<double>(*r.figures.totalMinPerSqKm));
    }
    addMarks(chart, mine);
    setAxes(chart, QStringLiteral("Total time per km², repositioning included (min)"), xMax, 1000,
            QStringLiteral("Strip patches found (%)"), 100);
}

void StudyCharts::drawCost(QChart& chart, const std::vector<CellSummary>& cells,
                           const std::vector<TraineePoint>& trainee, CrewKind crew,
                           std::vector<Band>& bands, std::vector<PointLabel>& labels) {
    clearChart(chart);
    chart.setTitle(QStringLiteral("Pesticide sprayed and person-hours per square kilometre "
                                  "(%1 crew; digits: team; lines: 10-90 % of the fields)")
                       .arg(crewName(crew)));
    double xMax = 0;
    double yMax = 0;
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
                series = scatter(methodName(m), look, kMarkerSize);
            }
            bands.push_back({{hours.p10, litres.mean}, {hours.p90, litres.mean}, look.colour});
            bands.push_back({{hours.mean, litres.p10}, {hours.mean, litres.p90}, look.colour});
            series->append(hours.mean, litres.mean);
            labels.push_back({{hours.mean, litres.mean}, teamLabel(c), look.colour});
            tips << cellText(c) + QStringLiteral("\n%1 person-hours/km², %2 l/km² sprayed")
                                      .arg(hours.mean, 0, 'f', 1)
                                      .arg(litres.mean, 0, 'f', 2);
            xMax = std::max(xMax, hours.p90);
            yMax = std::max(yMax, litres.p90);
        }
        if (series != nullptr) {
            addWithTips(chart, series, tips);
        }
    }
    TraineeMarks mine;
    for (const TraineePoint& r : trainee) {
        if (!r.figures.personHoursPerSqKm || !r.figures.sprayedLPerSqKm) {
            continue;
        }
        mine.add(r, *r.figures.personHoursPerSqKm, *r.figures.sprayedLPerSqKm);
        xMax = std::max(xMax, *r.figures.personHoursPerSqKm);
        yMax = std::max(yMax, *r.figures.sprayedLPerSqKm);
    }
    addMarks(chart, mine);
    setAxes(chart, QStringLiteral("Person-hours per km²"), xMax, 50,
            QStringLiteral("Pesticide sprayed per km² (l)"), yMax, 5);
}

void StudyCharts::drawField(QChart& chart, const std::vector<CellSummary>& cells, CrewKind crew,
                            double sweepWidth) {
    clearChart(chart);
    chart.setTitle(QStringLiteral("Share found by the line's spacing: expected in the field "
                                  "(sweep width W = %1 m) against in this simulation (%2 crew)")
                       .arg(sweepWidth, 0, 'g', 3)
                       .arg(crewName(crew)));
    constexpr double kMaxSpacing = 2.0 * kSightMaxVehicle;
    auto* parallel = new QLineSeries;
    parallel->setName(QStringLiteral("Expected in the field (sweep width W), parallel sweeps"));
    QPen solid(Qt::black);
    solid.setWidthF(2);
    parallel->setPen(solid);
    auto* random = new QLineSeries;
    random->setName(QStringLiteral("Expected in the field (sweep width W), random search"));
    QPen dashed(QColor(90, 90, 90));
    dashed.setWidthF(2);
    dashed.setStyle(Qt::DashDotLine);
    random->setPen(dashed);
    for (int s = 2 * kSightMin; s <= static_cast<int>(kMaxSpacing); ++s) {
        parallel->append(s, 100 * parallelSweepDetection(sweepWidth, s));
        random->append(s, 100 * randomSearchDetection(sweepWidth, s));
    }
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
                series = scatter(methodName(m) + QStringLiteral(", in this simulation"), lookOf(m),
                                 kMarkerSize);
            }
            series->append(spacingForSight(c.cell.sight), share.mean);
            tips << cellText(c) + QStringLiteral("\nspacing %1 m, found %2 %")
                                      .arg(spacingForSight(c.cell.sight), 0, 'f', 0)
                                      .arg(share.mean, 0, 'f', 1);
        }
        if (series != nullptr) {
            addWithTips(chart, series, tips);
        }
    }
    setAxes(chart, QStringLiteral("Spacing between searchers or vehicles (m)"), kMaxSpacing / 1.05,
            kMaxSpacing, QStringLiteral("Patches found (%)"), 100);
}

Writer StudyCharts::png(int tab) const {
    const int shown = tab >= 0 && tab < static_cast<int>(views_.size()) ? tab : 0;
    QChartView* view = views_[static_cast<std::size_t>(shown)];
    const QImage image = view->grab().toImage();
    return [image](QIODevice& out, QString& reason) {
        if (!image.save(&out, "PNG")) {
            reason = out.errorString().isEmpty() ? QStringLiteral("the image could not be written")
                                                 : out.errorString();
            return false;
        }
        return true;
    };
}

Writer StudyCharts::pdf() const {
    return [this](QIODevice& out, QString& reason) {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("Planner"));
        writer.setCreator(QStringLiteral("Vornell"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            reason = QStringLiteral("the PDF could not be started");
            return false;
        }
        for (std::size_t i = 0; i < views_.size(); ++i) {
            if (i > 0) {
                writer.newPage();
            }
            const QRect page = painter.viewport();
            views_[i]->render(&painter, QRectF(page), views_[i]->viewport()->rect());
        }
        painter.end();
        return true;
    };
}

}  // namespace vornell

// The Planner window and its place on the title screen: a study plays in threads while the
// window stays live, its charts tell series by shape as well as colour, the table sorts by
// value, and files are written only through the file dialog, never half.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <set>

#include "core/field/field_code.h"
#include "core/study/study_csv.h"
#include "support/ui.h"
#include "ui/chain/screen_chain.h"
#include "ui/planner/band_chart_view.h"
#include "ui/planner/planner.h"

namespace vornell {
namespace {

using test::click;

// Until the runs have ended and the window's timer has seen it (Cancel goes grey then);
// the limit only catches a hang.
void waitForStudy(Planner& p) {
    const auto* cancel = p.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QElapsedTimer t;
    t.start();
    while ((p.studyRunning() || cancel->isEnabled()) && t.elapsed() < 600000) {
        QTest::qWait(20);
    }
    ASSERT_FALSE(p.studyRunning());
    ASSERT_FALSE(cancel->isEnabled());
}

// Only the choices a test names: one organisation, one or two sights, few fields.
// The boxes of keep checked and every other unchecked; the rules' detection, Sure, unless
// keep names a detection.
void choose(Planner& p, int fields, const std::set<std::string>& keep) {
    const bool detection = std::any_of(keep.begin(), keep.end(), [](const std::string& name) {
        return name.starts_with("chkDetect");
    });
    for (QCheckBox* c : p.findChildren<QCheckBox*>()) {
        const std::string name = c->objectName().toStdString();
        c->setChecked(keep.contains(name) || (!detection && name == "chkDetectSure"));
    }
    p.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(fields);
}

const QString kClassField = QStringLiteral("The class's field (field 1)");

std::vector<QScatterSeries*> scatters(QChartView* view) {
    std::vector<QScatterSeries*> out;
    for (QAbstractSeries* s : view->chart()->series()) {
        if (auto* sc = qobject_cast<QScatterSeries*>(s)) {
            out.push_back(sc);
        }
    }
    return out;
}

// The series of the ways of searching alone: neither the class's field nor the trainee's.
std::vector<QScatterSeries*> methodScatters(QChartView* view) {
    std::vector<QScatterSeries*> out = scatters(view);
    std::erase_if(out, [](const QScatterSeries* s) {
        return s->name() == kClassField || s->name().startsWith("This session's runs");
    });
    return out;
}

TEST(PlannerOnTheTitle, ThePlannerButtonOpensTheWindowBesideTheChainAndLeavesTheRunAlone) {
    ScreenChain plain(4242);
    plain.start();
    ScreenChain planned(4242);
    planned.start();
    QWidget* title = planned.top();
    auto* button = test::control<QPushButton>(title, "cmdPlanner");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(656, 456, 81, 33));
    EXPECT_EQ(button->text(), "Planner");
    click(title, "cmdPlanner");
    ASSERT_NE(planned.planner(), nullptr);
    EXPECT_EQ(planned.top(), planned.planner());
    EXPECT_EQ(planned.planner()->windowTitle(), "Planner");
    EXPECT_EQ(planned.planner()->objectName(), "Planner");
    // It starts from the title's field code.
    EXPECT_EQ(test::text(planned.planner(), "txtMasterCode"), test::text(title, "txtCode"));
    // A second press brings the same window forward.
    Planner* first = planned.planner();
    click(title, "cmdPlanner");
    EXPECT_EQ(planned.planner(), first);

    // Closing it closes only the planner; the title is still the window the trainee is in.
    planned.planner()->close();
    EXPECT_FALSE(planned.ended());

    for (ScreenChain* c : {&plain, &planned}) {
        click(c->windows().front(), "cmdNext");
        click(c->top(), "cmdNext");
    }
    EXPECT_EQ(plain.state().patchCount, planned.state().patchCount);
    EXPECT_EQ(plain.state().clumpX, planned.state().clumpX);
    EXPECT_EQ(plain.state().clumpY, planned.state().clumpY);
    EXPECT_EQ(plain.state().scatterDotX, planned.state().scatterDotX);
    EXPECT_EQ(plain.top()->objectName(), "Select3");
    // Closing the newest window of the chain still ends the program with the planner open.
    click(planned.windows().front(), "cmdPlanner");
    planned.windows().back()->close();
    EXPECT_TRUE(planned.ended());
}

TEST(Planner, AStudyPlaysBehindALiveWindowAndFillsChartsAndTable) {
    Planner p(77);
    p.show();
    choose(p, 4,
           {"chkFive", "chkAllSpray", "chkSprayer", "chkHalt", "chkOneVehicle", "chkSight15",
            "chkSight30", "chkTypical", "chkPerfect"});
    // Five halting with and without a sprayer at 15 m; one vehicle at 15 and 30 m.
    EXPECT_EQ(test::text(&p, "lblRuns"), "32 runs");
    // The button returns at once: the runs play in the pool, not on this thread. On as
    // many fields as may be, 8,000 runs, far more than could end while it returns, the
    // study is still playing when it has.
    auto* fields = p.findChild<QSpinBox*>(QStringLiteral("spnFields"));
    fields->setValue(1000);
    click(&p, "cmdRun");
    EXPECT_TRUE(p.studyRunning());
    EXPECT_FALSE(p.findChild<QPushButton*>(QStringLiteral("cmdRun"))->isEnabled());
    EXPECT_TRUE(p.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
    EXPECT_FALSE(p.findChild<QCheckBox*>(QStringLiteral("chkFive"))->isEnabled());
    click(&p, "cmdCancel");
    waitForStudy(p);
    fields->setValue(4);
    EXPECT_EQ(test::text(&p, "lblRuns"), "32 runs");
    click(&p, "cmdRun");
    waitForStudy(p);
    auto* bar = p.findChild<QProgressBar*>(QStringLiteral("barProgress"));
    EXPECT_EQ(bar->value(), 32);
    EXPECT_EQ(bar->maximum(), 32);
    EXPECT_TRUE(test::text(&p, "lblProgress").starts_with("Done: 32 runs in "));
    EXPECT_TRUE(p.findChild<QPushButton*>(QStringLiteral("cmdRun"))->isEnabled());

    // Four cells by two crews in the table.
    auto* table = p.findChild<QTableView*>(QStringLiteral("tblCells"));
    ASSERT_EQ(table->model()->rowCount(), 8);
    ASSERT_EQ(p.cells().size(), 8U);

    // The found chart: one series per way of searching, each its own colour and shape,
    // points at the cells' means, and the frontier.
    const std::vector<QScatterSeries*> found = methodScatters(p.foundChart());
    ASSERT_EQ(found.size(), 3U);
    std::set<int> shapes;
    std::set<QRgb> colours;
    for (QScatterSeries* s : found) {
        shapes.insert(s->markerShape());
        colours.insert(s->color().rgb());
    }
    EXPECT_EQ(shapes.size(), 3U);
    EXPECT_EQ(colours.size(), 3U);
    const CellSummary* vehicle30 = nullptr;
    for (const CellSummary& c : p.cells()) {
        if (c.cell.organisation->key == std::string("vehicle1") && c.cell.sight == 30 &&
            c.crew == CrewKind::Typical) {
            vehicle30 = &c;
        }
    }
    ASSERT_NE(vehicle30, nullptr);
    const QPointF expected(vehicle30->of(SummaryFigure::TotalMinPerSqKm).mean,
                           vehicle30->of(SummaryFigure::Share).mean);
    bool plotted = false;
    for (QScatterSeries* s : found) {
        if (s->name() == "Vehicles") {
            plotted = s->points().contains(expected);
        }
    }
    EXPECT_TRUE(plotted);
    bool frontier = false;
    for (QAbstractSeries* s : p.foundChart()->chart()->series()) {
        frontier = frontier || s->name() == "Efficient frontier";
    }
    EXPECT_TRUE(frontier);

    // The field chart: both curves of the instructor's sweep width beside the cells.
    auto* w = p.findChild<QDoubleSpinBox*>(QStringLiteral("spnSweepWidth"));
    EXPECT_DOUBLE_EQ(w->value(), 10.0);
    w->setValue(20);
    std::map<QString, QLineSeries*> curves;
    for (QAbstractSeries* s : p.fieldChart()->chart()->series()) {
        if (auto* l = qobject_cast<QLineSeries*>(s);
            l && s->type() == QAbstractSeries::SeriesTypeLine) {
            curves[s->name()] = l;
        }
    }
    ASSERT_TRUE(curves.contains("Expected in the field (sweep width W), parallel sweeps"));
    ASSERT_TRUE(curves.contains("Expected in the field (sweep width W), random search"));
    // W = S = 20 m.
    for (const auto& [name, series] : curves) {
        for (const QPointF& pt : series->points()) {
            if (pt.x() == 20) {
                EXPECT_NEAR(pt.y(), name.contains("parallel") ? 78.99 : 63.21, 0.01);
            }
        }
    }
    for (QScatterSeries* s : scatters(p.fieldChart())) {
        EXPECT_TRUE(s->name().endsWith(", in this simulation")) << s->name().toStdString();
    }
}

// Five on foot halting at 15 m, one vehicle at 15 and 30 m, on four fields by both crews.
void playSmallStudy(Planner& p) {
    choose(p, 4,
           {"chkFive", "chkAllSpray", "chkHalt", "chkOneVehicle", "chkSight15", "chkSight30",
            "chkTypical", "chkPerfect"});
    ASSERT_EQ(test::text(&p, "lblRuns"), "24 runs");
    p.startStudy();
    waitForStudy(p);
}

const CellSummary* cellOf(const Planner& p, const char* key, int sight, CrewKind crew) {
    for (const CellSummary& c : p.cells()) {
        if (c.cell.organisation->key == std::string(key) && c.cell.sight == sight &&
            c.crew == crew) {
            return &c;
        }
    }
    return nullptr;
}

// The row of the Choose tab's table that shows an organisation at a sight, or -1.
int rowOf(const QTableWidget& table, const char* key, int sight) {
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.item(r, 1)->text() == QString::fromUtf8(organisationByKey(key)->shortName) &&
            table.item(r, 2)->text() == QString::number(sight)) {
            return r;
        }
    }
    return -1;
}

QString spreadText(const Spread& s, int decimals) {
    return QStringLiteral("%1 (%2-%3)")
        .arg(s.mean, 0, 'f', decimals)
        .arg(s.p10, 0, 'f', decimals)
        .arg(s.p90, 0, 'f', decimals);
}

// A study of the rules and a field preset: the Detection filter shows one at a time in the
// table, the Choose tab and the charts; the spacing chart draws the preset's own curves
// (hard: W = 0.7 x sight, W / S = 0.35 at every spacing: 1 - exp(-0.35) = 29.53 %,
// erf(0.35 x sqrt(pi) / 2) = 33.91 %). A study of the rules alone shows no filter.
TEST(Planner, TheDetectionFilterShowsOneDetectionAtATime) {
    Planner p(77);
    p.show();
    auto* detection = p.findChild<QComboBox*>(QStringLiteral("cboDetection"));
    ASSERT_NE(detection, nullptr);
    choose(p, 3, {"chkFive", "chkAllSpray", "chkHalt", "chkSight15", "chkPerfect"});
    EXPECT_FALSE(detection->isVisibleTo(&p));
    choose(p, 3,
           {"chkFive", "chkAllSpray", "chkHalt", "chkSight15", "chkPerfect", "chkDetectSure",
            "chkDetectHard"});
    EXPECT_EQ(test::text(&p, "lblRuns"), "6 runs");
    p.startStudy();
    waitForStudy(p);
    ASSERT_TRUE(detection->isVisibleTo(&p));
    ASSERT_EQ(detection->count(), 2);
    ASSERT_EQ(p.cells().size(), 2U);
    auto* table = p.findChild<QTableView*>(QStringLiteral("tblCells"));
    auto* crew = p.findChild<QComboBox*>(QStringLiteral("cboCrew"));
    crew->setCurrentIndex(crew->findData(static_cast<int>(CrewKind::Perfect)));
    auto* all = p.findChild<QTableWidget*>(QStringLiteral("tblChoiceAll"));
    const auto pointsOf = [&p] {
        std::vector<double> ys;
        for (QScatterSeries* s : scatters(p.fieldChart())) {
            for (const QPointF& pt : s->points()) {
                ys.push_back(pt.y());
            }
        }
        return ys;
    };
    for (const Detection d : {Detection::Sure, Detection::Hard}) {
        detection->setCurrentIndex(detection->findData(static_cast<int>(d)));
        const CellSummary* cell = nullptr;
        for (const CellSummary& c : p.cells()) {
            cell = c.cell.detection == d ? &c : cell;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(table->model()->rowCount(), 1);
        EXPECT_EQ(all->rowCount(), 1);
        EXPECT_EQ(pointsOf(), std::vector<double>{cell->of(SummaryFigure::Share).mean});
    }
    EXPECT_TRUE(p.fieldChart()->chart()->title().contains("Field: hard targets"));
    EXPECT_TRUE(test::text(&p, "lblStudy").ends_with("Field: hard targets, W = 0.7 x sight"));
    int checked = 0;
    for (QAbstractSeries* s : p.fieldChart()->chart()->series()) {
        auto* l = qobject_cast<QLineSeries*>(s);
        if (l == nullptr || s->type() != QAbstractSeries::SeriesTypeLine) {
            continue;
        }
        for (const QPointF& pt : l->points()) {
            if (pt.x() == 20 || pt.x() == 60) {
                EXPECT_NEAR(pt.y(), s->name().contains("parallel") ? 33.91 : 29.53, 0.01);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 4);
}

// The Choose tab comes first and answers from the summary's own figures: the row it marks
// cheapest is the one of fewest person-hours among those whose mean share reaches the
// target, by both crews' sentences, on the class's field beside every field.
TEST(Planner, TheChooseTabRecommendsFromTheSummaryForBothCrews) {
    Planner p(77);
    p.show();
    playSmallStudy(p);
    auto* tabs = p.findChild<QTabWidget*>(QStringLiteral("tabs"));
    EXPECT_EQ(tabs->tabText(0), "Choose");
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto* target = p.findChild<QDoubleSpinBox*>(QStringLiteral("spnTarget"));
    EXPECT_EQ(target->value(), 90.0);

    auto* all = p.findChild<QTableWidget*>(QStringLiteral("tblChoiceAll"));
    auto* single = p.findChild<QTableWidget*>(QStringLiteral("tblChoiceClass"));
    ASSERT_NE(all, nullptr);
    ASSERT_NE(single, nullptr);
    // At the window's own width every column shows without scrolling sideways, and each
    // heading's tip names its figure in full.
    QCoreApplication::processEvents();
    for (QTableWidget* t : {all, single}) {
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << t->objectName().toStdString();
        EXPECT_EQ(t->horizontalHeaderItem(4)->toolTip(),
                  "Person-hours per km²: the organisation's people's hours");
    }
    const std::vector<std::pair<const char*, int>> cells{
        {"foot5-halt", 15}, {"vehicle1", 15}, {"vehicle1", 30}};
    for (double t : {0.0, 50.0, 80.0, 90.0, 100.0}) {
        target->setValue(t);
        ASSERT_EQ(all->rowCount(), 3);  // the typical crew shown
        ASSERT_EQ(single->rowCount(), 3);
        // The cheapest by the summary: fewest person-hours among the means that reach t.
        std::optional<std::size_t> cheapest;
        double fewest = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellSummary* c = cellOf(p, cells[i].first, cells[i].second, CrewKind::Typical);
            ASSERT_NE(c, nullptr);
            const int r = rowOf(*all, cells[i].first, cells[i].second);
            ASSERT_GE(r, 0);
            EXPECT_EQ(all->item(r, 3)->text(), spreadText(c->of(SummaryFigure::Share), 1));
            EXPECT_EQ(all->item(r, 4)->text(),
                      spreadText(c->of(SummaryFigure::PersonHoursPerSqKm), 1));
            EXPECT_EQ(all->item(r, 5)->text(),
                      spreadText(c->of(SummaryFigure::TotalMinPerSqKm), 0));
            EXPECT_EQ(all->item(r, 8)->text(), "4");
            const int one = rowOf(*single, cells[i].first, cells[i].second);
            ASSERT_GE(one, 0);
            EXPECT_EQ(single->item(one, 8)->text(), "1");
            const double hours = c->of(SummaryFigure::PersonHoursPerSqKm).mean;
            if (c->of(SummaryFigure::Share).mean >= t && (!cheapest || hours < fewest)) {
                cheapest = i;
                fewest = hours;
            }
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int r = rowOf(*all, cells[i].first, cells[i].second);
            EXPECT_EQ(all->item(r, 0)->text().contains("cheapest"), cheapest == i) << t << " " << i;
        }
        // Cheapest first.
        double previous = 0;
        for (int r = 0; r < all->rowCount(); ++r) {
            const double hours = all->item(r, 4)->text().split(' ').front().toDouble();
            EXPECT_GE(hours, previous);
            previous = hours;
        }
        const QStringList said =
            p.findChild<QLabel*>(QStringLiteral("lblChoiceAll"))->text().split(QLatin1Char('\n'));
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[0].startsWith("Perfect crew: "));
        EXPECT_TRUE(said[1].startsWith("Typical crew: "));
        const QString none = QStringLiteral("no organisation reaches %1 %").arg(t, 0, 'f', 1);
        EXPECT_EQ(said[1].contains(none), !cheapest) << said[1].toStdString();
        if (cheapest) {
            EXPECT_TRUE(said[1].contains(
                QString::fromUtf8(organisationByKey(cells[*cheapest].first)->name) +
                QStringLiteral(" at %1 m").arg(cells[*cheapest].second)));
        }
    }

    // One sight: the tables and the charts keep its cells alone.
    auto* sight = p.findChild<QComboBox*>(QStringLiteral("cboSight"));
    ASSERT_EQ(sight->count(), 3);  // every sight, 15 m, 30 m
    sight->setCurrentIndex(sight->findText("30 m"));
    EXPECT_EQ(all->rowCount(), 1);
    EXPECT_EQ(all->item(0, 2)->text(), "30");
    int points = 0;
    for (QScatterSeries* s : methodScatters(p.foundChart())) {
        points += static_cast<int>(s->count());
    }
    EXPECT_EQ(points, 1);

    // A study of the perfect crew alone: the typical crew's tables are empty, not the last
    // study's, and the one sentence is the perfect crew's.
    choose(p, 2, {"chkOneVehicle", "chkSight30", "chkPerfect"});
    p.startStudy();
    waitForStudy(p);
    EXPECT_EQ(all->rowCount(), 0);
    EXPECT_EQ(single->rowCount(), 0);
    EXPECT_TRUE(test::text(&p, "lblChoiceAll").starts_with("Perfect crew: "));
    EXPECT_EQ(test::text(&p, "lblChoiceAll").find('\n'), std::string::npos);
}

// Each point says its team and sight; the axes fit the points and bands shown, not 0 to
// 100 %; field 1 is a series of its own; the session's runs show only when asked for, and
// a run that ended short does not stretch the axes.
TEST(Planner, ChartsSayTeamAndSightAndFitThePointsShown) {
    Planner p(77);
    p.show();
    playSmallStudy(p);
    std::set<QString> labels;
    for (const PointLabel& l : p.foundChart()->labels()) {
        labels.insert(l.text);
    }
    EXPECT_EQ(labels, (std::set<QString>{"5·15", "1·15", "1·30"}));
    std::set<QString> fieldLabels;
    for (const PointLabel& l : p.fieldChart()->labels()) {
        fieldLabels.insert(l.text);
    }
    EXPECT_EQ(fieldLabels, labels);
    const auto axes = [](QChartView* view) {
        auto* x = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).front());
        auto* y = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).front());
        return std::pair{x, y};
    };
    double xLo = 1e9;
    double xHi = 0;
    double yLo = 100;
    for (const CellSummary& c : p.cells()) {
        if (c.crew == CrewKind::Typical) {
            xLo = std::min(xLo, c.of(SummaryFigure::TotalMinPerSqKm).p10);
            xHi = std::max(xHi, c.of(SummaryFigure::TotalMinPerSqKm).p90);
            yLo = std::min(yLo, c.of(SummaryFigure::Share).p10);
        }
    }
    const auto [x, y] = axes(p.foundChart());
    EXPECT_LE(x->min(), xLo);
    EXPECT_GE(x->max(), xHi);
    EXPECT_LE(y->min(), yLo);
    EXPECT_LE(y->max(), 104.0);
    // Fitted: no wider than twice the points' own span past either end.
    EXPECT_GT(x->min(), xLo - (xHi - xLo) - 1) << x->min();
    EXPECT_LT(x->max(), xHi + (xHi - xLo) + 1) << x->max();
    const double fittedMax = x->max();

    // Field 1 alone: one hollow point per cell, at the field's own figures.
    QScatterSeries* classField = nullptr;
    for (QScatterSeries* s : scatters(p.foundChart())) {
        if (s->name() == kClassField) {
            classField = s;
        }
    }
    ASSERT_NE(classField, nullptr);
    ASSERT_EQ(classField->count(), 3);
    EXPECT_EQ(classField->color().alpha(), 0);
    for (const StudyRunKey& k : p.kept()->keys()) {
        if (k.field == 1 && k.crew == CrewKind::Typical &&
            k.cell.organisation->key == std::string("vehicle1") && k.cell.sight == 30) {
            const RunFigures r = playStudyRun(k);
            EXPECT_TRUE(classField->points().contains(
                QPointF(static_cast<double>(*r.totalMinPerSqKm), *r.share)));
        }
    }

    // A trainee's run far past the points: hidden until asked for; a short one does not
    // stretch the axis, a whole one does.
    CrewRun run;
    run.results.areaHa = 15;
    run.results.patchesInStrip = 10;
    run.results.patchesSprayed = 8;
    run.results.totalMinutes = static_cast<int>(fittedMax * 3);
    TraineePoint shortRun{QStringLiteral("Run 1"), {.team = 5, .sight = 15}, runFigures(run, 5), 2};
    p.addTraineeRun(shortRun);
    EXPECT_EQ(methodScatters(p.foundChart()).size(), scatters(p.foundChart()).size() - 1);
    auto* session = p.findChild<QCheckBox*>(QStringLiteral("chkSessionRuns"));
    EXPECT_FALSE(session->isChecked());
    session->setChecked(true);
    bool hollow = false;
    for (QScatterSeries* s : scatters(p.foundChart())) {
        hollow =
            hollow || (s->name() == "This session's runs, ended short" && s->color().alpha() == 0);
    }
    EXPECT_TRUE(hollow);
    EXPECT_EQ(axes(p.foundChart()).first->max(), fittedMax);
    p.addTraineeRun({QStringLiteral("Run 2"), {.team = 5, .sight = 15}, runFigures(run, 5)});
    EXPECT_GE(axes(p.foundChart()).first->max(), fittedMax * 3);

    // A rectangle zooms in; Reset zoom goes back to the fitted axes.
    p.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QChart* cost = p.costChart()->chart();
    const double before = axes(p.costChart()).first->max();
    cost->zoomIn(QRectF(cost->plotArea().center(), QSizeF(20, 20)));
    EXPECT_LT(axes(p.costChart()).first->max(), before);
    click(&p, "cmdResetZoom");
    EXPECT_EQ(axes(p.costChart()).first->max(), before);
}

// A saved picture carries its study below the chart; the window shows the same caption.
TEST(Planner, ASavedChartCarriesItsStudy) {
    Planner p(77);
    p.show();
    playSmallStudy(p);
    const std::string caption = "Master field " + encodeFieldCode(77) +
                                " · 4 fields from field 1 · crews perfect, typical · W = 10 m";
    EXPECT_EQ(test::text(&p, "lblStudy"), caption);
    p.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(2);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("cost.png"));
    Dialogs dialogs = cancellingDialogs();
    dialogs.choosePath = [&](QWidget*, const SaveQuestion&) {
        return std::optional<SaveAnswer>(SaveAnswer{target, {}});
    };
    p.setDialogs(dialogs);
    click(&p, "cmdSaveChart");
    QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    const QImage view = p.costChart()->grab().toImage();
    EXPECT_EQ(saved.width(), view.width());
    ASSERT_EQ(saved.height(), view.height() + 36);
    // The chart above as the view draws it, the caption's dark text in the strip below.
    EXPECT_EQ(saved.copy(0, 0, view.width(), view.height()).convertToFormat(QImage::Format_RGB32),
              view.convertToFormat(QImage::Format_RGB32));
    int dark = 0;
    for (int y = view.height(); y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            dark += qGray(saved.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);

    // Every page of the PDF says it in words, with the date and the version.
    const QString pdf = dir.filePath(QStringLiteral("charts.pdf"));
    dialogs.choosePath = [&](QWidget*, const SaveQuestion&) {
        return std::optional<SaveAnswer>(SaveAnswer{pdf, {}});
    };
    p.setDialogs(dialogs);
    click(&p, "cmdSaveChart");
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const QString stamp = QString::fromStdString(caption) + QStringLiteral(" · saved ") +
                          QDate::currentDate().toString(Qt::ISODate) +
                          QStringLiteral(" · Vornell ") + QStringLiteral(VORNELL_VERSION);
    EXPECT_EQ(text.count(stamp), 3) << text.toStdString();
}

TEST(Planner, TheTableSortsByValueNotByText) {
    Planner p(5);
    choose(p, 3, {"chkOneVehicle", "chkSight5", "chkSight10", "chkSight40", "chkTypical"});
    p.startStudy();
    waitForStudy(p);
    auto* table = p.findChild<QTableView*>(QStringLiteral("tblCells"));
    QAbstractItemModel* m = table->model();
    int totalMean = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == "Person-hours/km² mean") {
            totalMean = c;
        }
    }
    ASSERT_GE(totalMean, 0);
    table->sortByColumn(totalMean, Qt::AscendingOrder);
    ASSERT_EQ(m->rowCount(), 3);
    std::vector<double> values;
    for (int r = 0; r < 3; ++r) {
        values.push_back(m->index(r, totalMean).data().toString().toDouble());
    }
    // The 5 m sight takes over ten person-hours a km², the others fewer: as text "12.8"
    // would sort before "5.1".
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 10);
    EXPECT_LT(values[1], 10);
    EXPECT_EQ(m->index(2, 1).data().toString(), "5");
}

TEST(Planner, CancelKeepsWhatFinishedAndTheCsvHoldsIt) {
    Planner p(31);
    choose(p, 500, {"chkSix", "chkAllSpray", "chkHalt", "chkSight10", "chkTypical", "chkPerfect"});
    p.findChild<QSpinBox*>(QStringLiteral("spnThreads"))->setValue(2);
    p.startStudy();
    while (p.stream()->done() < 4) {
        QTest::qWait(10);
    }
    EXPECT_TRUE(p.studyRunning());
    click(&p, "cmdCancel");
    waitForStudy(p);
    const int done = static_cast<int>(p.kept()->taken());
    EXPECT_GE(done, 1);
    EXPECT_LT(done, 1000);
    EXPECT_EQ(test::text(&p, "lblProgress"),
              QStringLiteral("Cancelled: %1 of 1,000 runs kept").arg(done).toStdString());
    int runs = 0;
    for (const CellSummary& c : p.cells()) {
        runs += c.runs;
    }
    EXPECT_EQ(runs, done);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runs.csv"));
    Dialogs dialogs = cancellingDialogs();
    dialogs.choosePath = [&](QWidget*, const SaveQuestion&) {
        return std::optional<SaveAnswer>(SaveAnswer{path, {}});
    };
    p.setDialogs(dialogs);
    click(&p, "cmdSaveCsv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_EQ(csv.count('\n'), done + 1);
    // The runs kept are the study's first, each as a run played alone plays.
    std::vector<StudyRunKey> keys(p.kept()->keys().begin(), p.kept()->keys().begin() + done);
    std::vector<RunFigures> played;
    for (const StudyRunKey& k : keys) {
        played.push_back(playStudyRun(k));
    }
    std::vector<const RunFigures*> figures;
    for (const RunFigures& r : played) {
        figures.push_back(&r);
    }
    EXPECT_EQ(csv, runsCsv(keys, figures));
    EXPECT_EQ(test::text(&p, "lblStatus"),
              ("Saved " + QDir::toNativeSeparators(path) + " and, naming its study, " +
               QDir::toNativeSeparators(dir.filePath(QStringLiteral("runs.json"))) + ".")
                  .toStdString());
    // The JSON file beside it names the study, what of it was kept, and what saved it.
    QFile note(dir.filePath(QStringLiteral("runs.json")));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(note.readAll()).object();
    EXPECT_EQ(o.value("file").toString(), "runs.csv");
    EXPECT_EQ(o.value("master_seed").toInteger(), 31);
    EXPECT_EQ(o.value("fields").toInt(), 500);
    EXPECT_EQ(o.value("first_field").toInt(), 1);
    EXPECT_EQ(o.value("crews").toArray(), (QJsonArray{"perfect", "typical"}));
    EXPECT_EQ(o.value("organisations").toArray(), QJsonArray{"foot6-halt"});
    EXPECT_EQ(o.value("sights_m").toArray(), QJsonArray{10});
    EXPECT_EQ(o.value("sweep_width_m").toDouble(), 10.0);
    EXPECT_EQ(o.value("runs_kept").toInt(), done);
    EXPECT_EQ(o.value("runs_in_study").toInt(), 1000);
    EXPECT_EQ(o.value("vornell_version").toString(), QStringLiteral(VORNELL_VERSION));
    EXPECT_TRUE(QDateTime::fromString(o.value("saved").toString(), Qt::ISODate).isValid());
}

TEST(Planner, FilesOnlyThroughTheDialogAndNeverHalfWritten) {
    Planner p(8);
    choose(p, 2, {"chkTwoVehicles", "chkSight20", "chkPerfect"});
    QTemporaryDir dir;
    QString target;
    QString filter;
    int asked = 0;
    Dialogs dialogs = cancellingDialogs();
    dialogs.choosePath = [&](QWidget*, const SaveQuestion&) -> std::optional<SaveAnswer> {
        ++asked;
        if (target.isEmpty()) {
            return std::nullopt;
        }
        return SaveAnswer{target, filter};
    };
    p.setDialogs(dialogs);
    // Nothing to save before a study.
    EXPECT_FALSE(p.findChild<QPushButton*>(QStringLiteral("cmdSaveCsv"))->isEnabled());
    p.startStudy();
    waitForStudy(p);

    // The dialog cancelled: nothing written, nothing said.
    target.clear();
    click(&p, "cmdSaveSummary");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // An old file is replaced whole.
    target = dir.filePath(QStringLiteral("summary.csv"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    click(&p, "cmdSaveSummary");
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBForganisation,sight_m,crew,runs,"));
    EXPECT_FALSE(text.contains('x'));
    EXPECT_EQ(text.count('\n'), 2);
    saved.close();

    // A folder that does not exist: the message names the file and why, nothing is made.
    const QString nowhere = dir.filePath(QStringLiteral("gone/runs.csv"));
    target = nowhere;
    click(&p, "cmdSaveCsv");
    const std::string said = test::text(&p, "lblStatus");
    EXPECT_NE(said.find("Could not save " + QDir::toNativeSeparators(nowhere).toStdString() +
                        ": the folder "),
              std::string::npos)
        << said;
    EXPECT_FALSE(QFile::exists(nowhere));
    // A folder where a file was asked for.
    target = dir.path();
    click(&p, "cmdSaveCsv");
    EXPECT_NE(test::text(&p, "lblStatus").find("it is a folder, not a file"), std::string::npos);

    // The charts: the one shown as PNG, all of them as PDF, by the filter chosen or the name.
    target = dir.filePath(QStringLiteral("chart.png"));
    click(&p, "cmdSaveChart");
    QFile png(target);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));
    target = dir.filePath(QStringLiteral("charts"));
    filter = QStringLiteral("PDF document, every chart (*.pdf)");
    click(&p, "cmdSaveChart");
    QFile pdf(dir.filePath(QStringLiteral("charts.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray doc = pdf.readAll();
    EXPECT_TRUE(doc.startsWith("%PDF"));
    EXPECT_EQ(doc.count("/Type /Page\n") + doc.count("/Type /Page\r") + doc.count("/Type /Page "),
              3)
        << "a page per chart";
    // No temporary file is left beside the targets: the summary, its study's JSON, the
    // picture and the PDF.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"chart.png", "charts.pdf", "summary.csv", "summary.json"}));

    // A folder where the JSON would go: the CSV is saved, and the message says what is
    // missing beside it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("runs.json")));
    target = dir.filePath(QStringLiteral("runs.csv"));
    click(&p, "cmdSaveCsv");
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(test::text(&p, "lblStatus"),
              ("Saved " + QDir::toNativeSeparators(target) +
               ", but not the file beside it that names its study, " +
               QDir::toNativeSeparators(dir.filePath(QStringLiteral("runs.json"))) +
               ": it is a folder, not a file.")
                  .toStdString());
}

// Every organisation and sight on one field: every band runs from a value to itself. The
// PDF of the charts is still well formed: a reader draws its pages and has nothing to say
// about their drawing.
TEST(Planner, ThePdfOfTheChartsIsWellFormed) {
    Planner p(8);
    p.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(1);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("charts.pdf"));
    Dialogs dialogs = cancellingDialogs();
    dialogs.choosePath = [&](QWidget*, const SaveQuestion&) {
        return std::optional<SaveAnswer>(
            SaveAnswer{target, QStringLiteral("PDF document, every chart (*.pdf)")});
    };
    p.setDialogs(dialogs);
    p.startStudy();
    waitForStudy(p);
    click(&p, "cmdSaveChart");
    ASSERT_TRUE(QFile::exists(target));
    QProcess reader;
    reader.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), target,
                  dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0);
    const QByteArray complaints = reader.readAllStandardError();
    EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("page*.png")}).size(), 3);
}

TEST(Planner, TheTraineesRunsAreMarkedOnTheChartsAsTheirOwnSeries) {
    Planner p(3);
    EXPECT_TRUE(p.traineeRuns().empty());
    // The session's runs are drawn only when asked for.
    p.findChild<QCheckBox*>(QStringLiteral("chkSessionRuns"))->setChecked(true);
    CrewRun run;
    run.results.areaHa = 15;
    run.results.totalMinutes = 300;
    run.results.patchesInStrip = 10;
    run.results.patchesSprayed = 8;
    p.addTraineeRun({QStringLiteral("Run 1"), {.team = 5, .sight = 15}, runFigures(run, 5)});
    bool marked = false;
    for (QScatterSeries* s : scatters(p.foundChart())) {
        if (s->name() == "This session's runs") {
            marked = s->markerShape() == QScatterSeries::MarkerShapeStar &&
                     s->points() == QList<QPointF>{QPointF(300, 80)};
        }
    }
    EXPECT_TRUE(marked);
    bool cost = false;
    for (QScatterSeries* s : scatters(p.costChart())) {
        // 300 min x 5 people = 25 person-hours; 8 patches on 15 ha, 20 ml each.
        cost = cost || (s->name() == "This session's runs" &&
                        std::abs(s->points().value(0).x() - 25.0) < 1e-9 &&
                        std::abs(s->points().value(0).y() - 8 * 100.0 / 15 * 0.02) < 1e-9);
    }
    EXPECT_TRUE(cost);
}

// A press where a chart has no item under the pointer (a chart not yet laid out: the tab
// not shown so far), and one on a plot: neither brings the window down (Qt Charts' own press
// takes an item under the pointer for granted).
TEST(Planner, APressAnywhereOnAChartIsSafe) {
    Planner p(8);
    p.show();
    auto* shown = p.findChild<BandChartView*>(QStringLiteral("chartFound"));
    auto* view = p.findChild<BandChartView*>(QStringLiteral("chartCost"));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->itemAt(QPoint(0, 0)), nullptr);
    for (const auto& [target, at] : std::vector<std::pair<BandChartView*, QPoint>>{
             {view, QPoint(0, 0)}, {shown, shown->rect().center()}}) {
        const QPointF local(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target->viewport(), &release);
    }
    EXPECT_TRUE(p.isVisible());
}

// Every organisation and sight on 1,000 fields by both crews: a large study, whose rows
// the window keeps in a temporary file rather than in memory, and says so before it plays.
TEST(Planner, ALargeStudySaysWhereItsRunsGo) {
    Planner p(3);
    p.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(1000);
    EXPECT_EQ(test::text(&p, "lblRuns"),
              ("152,000 runs: a large study, whose runs' rows are kept in a temporary file of " +
               QDir::toNativeSeparators(QDir::tempPath()) + " as they finish, not in memory")
                  .toStdString());
    p.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(300);
    EXPECT_EQ(test::text(&p, "lblRuns"), "45,600 runs");
}

TEST(Planner, AMasterCodeThatCannotBeReadHoldsTheStudy) {
    Planner p(3);
    auto* code = p.findChild<QLineEdit*>(QStringLiteral("txtMasterCode"));
    code->setText(QStringLiteral("2XM1SJDD"));
    EXPECT_FALSE(p.findChild<QPushButton*>(QStringLiteral("cmdRun"))->isEnabled());
    EXPECT_FALSE(test::text(&p, "lblCodeProblem").empty());
    code->setText(QStringLiteral("2xm1-sjdc"));
    EXPECT_TRUE(p.findChild<QPushButton*>(QStringLiteral("cmdRun"))->isEnabled());
    // The fields list names each field's code, the master's own first.
    const QString fields = p.findChild<QPlainTextEdit*>(QStringLiteral("txtFields"))->toPlainText();
    EXPECT_TRUE(fields.contains(QStringLiteral("    1  2XM1SJDC  (the master's own field)")));
    EXPECT_EQ(fields.count(QLatin1Char('\n')), 100);
    choose(p, 3, {});
    EXPECT_EQ(test::text(&p, "lblRuns"), "Choose a crew.");
    EXPECT_FALSE(p.findChild<QPushButton*>(QStringLiteral("cmdRun"))->isEnabled());
}

}  // namespace
}  // namespace vornell

// The Planner window and its place on the title screen: a study plays in threads while the
// window stays live, its charts tell series by shape as well as colour, the table sorts by
// value, and files are written only through the file dialog, never half.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <set>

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
void choose(Planner& p, int fields, const std::set<std::string>& keep) {
    for (QCheckBox* c : p.findChildren<QCheckBox*>()) {
        c->setChecked(keep.contains(c->objectName().toStdString()));
    }
    p.findChild<QSpinBox*>(QStringLiteral("spnFields"))->setValue(fields);
}

std::vector<QScatterSeries*> scatters(QChartView* view) {
    std::vector<QScatterSeries*> out;
    for (QAbstractSeries* s : view->chart()->series()) {
        if (auto* sc = qobject_cast<QScatterSeries*>(s)) {
            out.push_back(sc);
        }
    }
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
    const std::vector<QScatterSeries*> found = scatters(p.foundChart());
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
    while (p.runner()->done() < 4) {
        QTest::qWait(10);
    }
    EXPECT_TRUE(p.studyRunning());
    click(&p, "cmdCancel");
    waitForStudy(p);
    const int done = p.runner()->done();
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
    EXPECT_EQ(csv, runsCsv(p.runner()->runs(), finishedFigures(*p.runner())));
    EXPECT_EQ(test::text(&p, "lblStatus"),
              ("Saved " + QDir::toNativeSeparators(path) + ".").toStdString());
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
    // No temporary file is left beside the targets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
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

// A session of runs: New run starts a chain exactly as a fresh program would, every run
// that reaches its results is kept for the table of runs, and the session's own windows
// open and close beside the chain.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QChart>
#include <QCheckBox>
#include <QJsonArray>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <string>

#include "core/field/field_code.h"
#include "core/session/csv.h"
#include "support/session_play.h"
#include "support/trace.h"
#include "ui/chain/result5.h"
#include "ui/debrief/debrief.h"
#include "ui/planner/band_chart_view.h"
#include "ui/planner/planner.h"
#include "ui/reference/reference.h"
#include "ui/session/new_run.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

namespace vornell {
namespace {

using test::at;
using test::boxText;
using test::play;

constexpr std::uint32_t kClock = 777u;       // what the clock gave the first run
constexpr std::uint32_t kTyped = 90210666u;  // the field the class was given

// A moving line of five with one spray, to the results.
const char* const kRun = R"(
    {"click": "cmdNext"}, {"click": "cmdNext"}, {"click": "cmdFoot"}, {"click": "optFive"},
    {"click": "chkContinue"}, {"drag": "hsbDist", "value": 10}, {"click": "cmdNext"},
    {"tick": 30}, {"click": "chk2Spray"}, {"tick": 60}, {"click": "cmdNext"})";

QByteArray scenario(std::uint32_t seed, const std::string& steps) {
    return QByteArray::fromStdString("{\"seed\": " + std::to_string(seed) + ", \"steps\": [" +
                                     steps + "]}");
}

QJsonObject withoutStep(QJsonObject line) {
    line.remove(QLatin1String("step"));
    return line;
}

QStringList windowsOf(const QJsonObject& line) {
    QStringList names;
    for (const QJsonValue v : line.value(QLatin1String("windows")).toArray()) {
        names << v.toString();
    }
    return names;
}

// The first run plays a typed code; New run on the same field must then be, line for
// line, the run of a fresh program started with that code's seed.
TEST(SessionNewRun, SameFieldTracesAsAFreshProgramWithThatSeed) {
    const std::string code = encodeFieldCode(kTyped);
    const std::string first = R"({"type": "txtCode", "text": ")" + code + R"("},)" + kRun;
    const auto again = play(scenario(
        kClock, first + R"(, {"click": "cmdRuns"}, {"click": "cmdNewRun", "window": "Result5"},
                            {"click": "cmdSameField"}, )" +
                    kRun));
    const auto fresh = play(scenario(kTyped, kRun));
    ASSERT_EQ(again.exitCode, 0)
        << again.last().value(QLatin1String("error")).toString().toStdString();
    ASSERT_EQ(fresh.exitCode, 0);

    // The first run's last lines: the table of runs, then New run on top of it.
    const std::size_t newRunLine = again.lines.size() - fresh.lines.size() - 2;
    EXPECT_EQ(windowsOf(again.lines[newRunLine]).join(QLatin1Char(' ')),
              "Title1 Expl2 Select3 Operate4AllSpSch Result5 Runs NewRun");
    EXPECT_EQ(at(again.lines[newRunLine], "top").toString(), "NewRun");
    // Same field: the old windows are gone, the title screen shows the same code.
    const QJsonObject started = again.lines[newRunLine + 1];
    EXPECT_EQ(windowsOf(started), QStringList{"Title1"});
    EXPECT_EQ(at(started, "top").toString(), "Title1");
    EXPECT_EQ(at(started, "controls.Title1.txtCode.text").toString().toStdString(), code);
    EXPECT_EQ(at(started, "state.tickCount").toInt(), 0);
    EXPECT_EQ(at(started, "state.patchCount").toInt(), 0) << "the record starts zero-filled";

    for (std::size_t i = 0; i < fresh.lines.size(); ++i) {
        ASSERT_EQ(withoutStep(again.lines[newRunLine + 2 + i]), withoutStep(fresh.lines[i]))
            << "line " << i << " of the new run";
    }
}

TEST(SessionNewRun, NewFieldPlaysAnotherCode) {
    const auto trace = play(scenario(
        kClock, std::string(kRun) + R"(, {"click": "cmdNewRun"}, {"click": "cmdNewField"})"));
    ASSERT_EQ(trace.exitCode, 0);
    EXPECT_EQ(windowsOf(trace.last()), QStringList{"Title1"});
    const QString code = at(trace.last(), "controls.Title1.txtCode.text").toString();
    EXPECT_NE(code.toStdString(), encodeFieldCode(kClock));
    EXPECT_TRUE(decodeFieldCode(code.toStdString()).seed.has_value());

    // Even a clock that gives the old seed again gives another field.
    test::ScriptedDialogs answers;
    answers.freshSeeds = {kClock, kClock, 31337u};
    Session session(kClock, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 10}, 20);
    session.newRun(false);
    EXPECT_EQ(session.chain().seed(), 31337u);
}

// Cancel and the frame's close button close the session's own windows only; End still
// ends the program, the session's windows with it.
TEST(SessionNewRun, CancelClosesOnlyItsWindowAndEndStillEnds) {
    const auto trace = play(scenario(kClock, std::string(kRun) + R"(,
        {"click": "cmdNewRun"}, {"click": "cmdCancel"}, {"click": "cmdRuns"},
        {"click": "cmdEnd", "window": "Result5"})"));
    ASSERT_EQ(trace.exitCode, 0);
    const QJsonObject& cancelled = trace.lines[trace.lines.size() - 3];
    EXPECT_EQ(at(cancelled, "top").toString(), "Result5");
    EXPECT_FALSE(cancelled.contains(QLatin1String("ended")));
    EXPECT_TRUE(at(trace.last(), "ended").toBool());

    test::ScriptedDialogs answers;
    Session session(kClock, answers.dialogs());
    QSignalSpy ended(&session, &Session::programEnded);
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 10}, 20);
    session.openRuns();
    session.runsWindow()->close();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(session.top()->objectName(), "Result5");
    session.openRuns();
    session.openNewRun();
    test::click(session.top(), "cmdSameField");
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 10}, 20);
    test::click(session.top(), "cmdEnd");
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.runsWindow()->isVisible());
}

// A run is recorded as its results open, with the figures as they are shown; its debrief
// figures follow the debrief when it opens, and the crews' shares when they are noted.
TEST(SessionRuns, EachRunIsRecordedAsShown) {
    test::ScriptedDialogs answers;
    Session session(2024u, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optSix", .sprayer = true, .cont = true, .sight = 15},
                         400);
    ASSERT_EQ(session.runs().size(), 1u);
    QWidget* results = session.top();
    ASSERT_EQ(results->objectName(), "Result5");
    const RunRecord r = session.runs()[0];  // a copy: the next run grows the list
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.fieldCode, boxText(results, "txtCode"));
    EXPECT_EQ(r.organisation, Organisation::DedicatedMoveOn);
    EXPECT_EQ(r.team, 6);
    EXPECT_TRUE(r.dedicatedSprayer);
    EXPECT_EQ(r.sightMetres, 15);
    const ResultTexts t = resultTexts(r.results);
    const std::pair<QString, const char*> shown[] = {
        {t.area, "txtArea"},         {t.patches, "txtPatches"}, {t.time, "txtTime"},
        {t.cont, "txtCont"},         {t.outside, "txtOutside"}, {t.perc, "txtPerc"},
        {t.timeSqKm, "txtTimesqkm"}, {t.repos, "txtRepos"},     {t.total, "txtTotTime"},
        {t.density, "txtDensity2"},  {t.pest, "txtPest"}};
    for (const auto& [recorded, box] : shown) {
        EXPECT_EQ(recorded, boxText(results, box)) << box;
    }
    EXPECT_NE(t.cont, "0") << "the trainee sprayed something";

    // A tick asked of the screen beneath the results runs nothing: the debrief shows the
    // log as it stood when they opened, and so does the record.
    session.chain().operationScreen()->timerTick();
    test::click(results, "cmdDebrief");
    QWidget* debrief = session.top();
    EXPECT_EQ(session.runs()[0].debrief.swept, boxText(debrief, "txtSwept"));
    EXPECT_EQ(session.runs()[0].debrief.missedSeen, boxText(debrief, "txtMissedSeen"));
    EXPECT_EQ(session.runs()[0].debrief.missedUnseen, boxText(debrief, "txtMissedUnseen"));

    session.openRuns();
    QAbstractItemModel* table = session.runsWindow()->table()->model();
    const auto cell = [table](int row, const char* header) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->headerData(c, Qt::Horizontal).toString().simplified() ==
                QLatin1String(header)) {
                return table->index(row, c).data().toString();
            }
        }
        ADD_FAILURE() << "no column " << header;
        return QString();
    };
    EXPECT_EQ(cell(0, "Found %"), t.perc);
    EXPECT_EQ(cell(0, "Strip swept"), boxText(debrief, "txtSwept"));
    EXPECT_EQ(cell(0, "Strip reached %"), QString::number(r.reachedPercent));
    EXPECT_EQ(cell(0, "Typical crew %"), "");
    CrewFigures typical;
    typical.found = 64;
    CrewFigures perfect;
    perfect.found = 100;
    session.noteReference(0, typical, perfect);
    EXPECT_EQ(cell(0, "Typical crew %"), "64");
    EXPECT_EQ(cell(0, "Perfect crew %"), "100");

    // The next run adds a row while the first keeps its figures.
    session.openNewRun();
    test::click(session.top(), "cmdSameField");
    test::playSessionRun(session, {.vehicle = true, .team = "optTwo", .sight = 30}, 200);
    ASSERT_EQ(session.runs().size(), 2u);
    EXPECT_EQ(session.runs()[1].number, 2);
    EXPECT_EQ(session.runs()[1].fieldCode, r.fieldCode);
    EXPECT_EQ(session.runs()[1].organisation, Organisation::Vehicles);
    EXPECT_EQ(session.runs()[0].typicalFound, 64);
}

// Compare plays the reference crews, and the session's record of the run takes their
// share found, as the reference window shows it.
TEST(SessionRuns, CompareFillsTheCrewsColumns) {
    test::ScriptedDialogs answers;
    Session session(2024u, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 15}, 300);
    ASSERT_EQ(session.runs().size(), 1u);
    EXPECT_FALSE(session.runs()[0].typicalFound);
    test::click(session.top(), "cmdCompare");
    const Reference* reference = session.chain().reference();
    ASSERT_NE(reference, nullptr);
    ASSERT_TRUE(reference->foundPercent(CrewKind::Perfect));
    const RunRecord& r = session.runs()[0];
    EXPECT_EQ(r.typicalFound, reference->foundPercent(CrewKind::Typical));
    EXPECT_EQ(r.perfectFound, reference->foundPercent(CrewKind::Perfect));
    // The record keeps each figure as the window's table shows it, for the report.
    ASSERT_TRUE(r.typicalCrew && r.perfectCrew);
    const QStandardItemModel& table = reference->table();
    int row = 0;
    for (const Figure& f : kComparedResults) {
        EXPECT_EQ(table.item(row, 1)->text(), r.typicalCrew->results.*f.text) << f.caption;
        EXPECT_EQ(table.item(row, 2)->text(), r.perfectCrew->results.*f.text) << f.caption;
        ++row;
    }
    for (const DebriefFigure& f : kDebriefFigures) {
        EXPECT_EQ(table.item(row, 1)->text(), r.typicalCrew->debrief.*f.text) << f.caption;
        EXPECT_EQ(table.item(row, 2)->text(), r.perfectCrew->debrief.*f.text) << f.caption;
        ++row;
    }
    EXPECT_EQ(row, table.rowCount()) << "every row of the window is in the record";
}

// The planner, opened from the next run's title screen, marks the session's finished runs
// on its charts with the figures their results showed.
TEST(SessionRuns, ThePlannerMarksTheSessionsRuns) {
    test::ScriptedDialogs answers;
    Session session(2024u, answers.dialogs());
    session.start();
    test::playSessionRun(session, {.team = "optFive", .cont = true, .sight = 15}, 300);
    ASSERT_EQ(session.runs().size(), 1u);
    session.openNewRun();
    test::click(session.top(), "cmdSameField");
    ASSERT_EQ(session.top()->objectName(), "Title1");
    test::click(session.top(), "cmdPlanner");
    const Planner* planner = session.chain().planner();
    ASSERT_NE(planner, nullptr);
    ASSERT_EQ(planner->traineeRuns().size(), 1u);
    const TraineePoint& mark = planner->traineeRuns()[0];
    EXPECT_TRUE(mark.label.startsWith(QStringLiteral("Run 1: "))) << mark.label.toStdString();
    EXPECT_EQ(mark.selection.team, 5);
    EXPECT_TRUE(mark.selection.cont);
    EXPECT_EQ(mark.selection.sight, 15);
    // 300 ticks took the line 15 % along the strip: a short run, drawn hollow in a series of
    // its own, never on the frontier, which the study's cells alone make.
    EXPECT_EQ(mark.reachedPercent, 15);
    EXPECT_EQ(mark.reachedPercent, session.runs()[0].reachedPercent);
    // The charts draw the session's runs once asked to.
    planner->findChild<QCheckBox*>(QStringLiteral("chkSessionRuns"))->setChecked(true);
    for (const BandChartView* view : {planner->foundChart(), planner->costChart()}) {
        const QScatterSeries* hollow = nullptr;
        for (QAbstractSeries* series : view->chart()->series()) {
            EXPECT_NE(series->name(), QStringLiteral("This session's runs"));
            if (series->name() == QStringLiteral("This session's runs, ended short")) {
                hollow = qobject_cast<QScatterSeries*>(series);
            }
        }
        ASSERT_NE(hollow, nullptr);
        EXPECT_EQ(hollow->count(), 1);
        EXPECT_EQ(hollow->color().alpha(), 0);
        EXPECT_EQ(hollow->borderColor(), QColor(Qt::black));
    }
}

// One run played to its results twice, the same clicks: the record, the debrief and the
// crews of the one opened at once and of the one opened 300 ticks later tell the same
// story, and the clock beneath the results stops where they say.
TEST(SessionRuns, TheRunIsOverWhenItsResultsOpen) {
    struct Played {
        test::ScriptedDialogs answers;
        std::unique_ptr<Session> session;
        QString clock;
    };
    const auto play = [](Played& p, int ticksAfter) {
        p.session = std::make_unique<Session>(5u, p.answers.dialogs());
        p.session->start();
        ScreenChain& chain = p.session->chain();
        test::click(chain.top(), "cmdNext");
        test::click(chain.top(), "cmdNext");
        QWidget* select = chain.top();
        test::click(select, "cmdVehicle");
        test::click(select, "optOne");
        test::drag(select, "hsbVDist", 20);
        test::click(select, "cmdNextV");
        OperationScreen* screen = chain.operationScreen();
        for (int t = 0; t < 500; ++t) {
            screen->timerTick();
        }
        test::click(screen, "cmdNext");
        ASSERT_EQ(chain.top()->objectName(), "Result5");
        EXPECT_FALSE(screen->running());
        for (int t = 0; t < ticksAfter; ++t) {
            screen->timerTick();
        }
        p.clock = boxText(screen, "txtMin");
        test::click(chain.top(), "cmdDebrief");
        test::click(chain.windows()[4], "cmdCompare");
    };
    Played atOnce;
    Played later;
    play(atOnce, 0);
    play(later, 300);
    for (Played* p : {&atOnce, &later}) {
        ScreenChain& chain = p->session->chain();
        // 500 ticks at 6 a second are 83 s, 1 minute; the clock shows what the results say.
        EXPECT_EQ(boxText(chain.windows()[4], "txtTime"), "1");
        EXPECT_EQ(p->clock, "1");
        EXPECT_EQ(chain.state().tickCount, atOnce.session->chain().state().tickCount);
        ASSERT_EQ(p->session->runs().size(), 1u);
    }
    const RunRecord& a = atOnce.session->runs()[0];
    const RunRecord& b = later.session->runs()[0];
    EXPECT_EQ(a.log->observations, 501);
    EXPECT_EQ(b.log->observations, 501);
    EXPECT_EQ(atOnce.session->chain().runLog().observations, 501);
    EXPECT_EQ(later.session->chain().runLog().observations, 501);
    for (const char* box : {"txtSwept", "txtMissedSeen", "txtMissedUnseen", "txtFoundIn"}) {
        EXPECT_EQ(boxText(atOnce.session->top(), box), boxText(later.session->top(), box)) << box;
    }
    EXPECT_EQ(a.debrief.swept, b.debrief.swept);
    EXPECT_EQ(a.debrief.swept, boxText(atOnce.session->chain().windows()[5], "txtSwept"));
    EXPECT_EQ(csvRow(runFields(a, QStringLiteral("T"))), csvRow(runFields(b, QStringLiteral("T"))));
    EXPECT_EQ(a.aids, b.aids);
    const Reference* ra = atOnce.session->chain().reference();
    const Reference* rb = later.session->chain().reference();
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(ra->foundPercent(CrewKind::Typical), rb->foundPercent(CrewKind::Typical));
    EXPECT_EQ(ra->foundPercent(CrewKind::Perfect), rb->foundPercent(CrewKind::Perfect));
}

// Figures sort as numbers ("9" before "10"), and a figure shown as "-" before all of them.
TEST(SessionRuns, TheTableSortsFiguresAsNumbers) {
    std::vector<RunRecord> runs(4);
    const std::optional<double> pest[] = {10, std::nullopt, 9, 0.6};
    for (int i = 0; i < 4; ++i) {
        runs[static_cast<std::size_t>(i)].number = i + 1;
        runs[static_cast<std::size_t>(i)].results.pesticideL = pest[i];
    }
    RunsModel model(runs);
    RunsWindow window(model);
    QTableView* view = window.table();
    int column = -1;
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole)
                .toString()
                .startsWith("Pesticide")) {
            column = c;
        }
    }
    ASSERT_GE(column, 0);
    const auto order = [view, column] {
        QStringList shown;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            shown << view->model()->index(row, column).data().toString();
        }
        return shown.join(QLatin1Char(' '));
    };
    EXPECT_EQ(order(), "10 - 9 0.6") << "in the order the runs finished";
    view->sortByColumn(column, Qt::AscendingOrder);
    EXPECT_EQ(order(), "- 0.6 9 10");
    view->sortByColumn(column, Qt::DescendingOrder);
    EXPECT_EQ(order(), "10 9 0.6 -");
}

}  // namespace
}  // namespace vornell

// One name per organisation: every place that names a run's organisation (the class file,
// the report, the table of runs, the reference crews' window, the planner's table, legend
// and tips, vornell-plan's help) says the same words for it, or their short form where the
// place is narrow.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QScatterSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QtCharts/QChart>

#include "core/session/csv.h"
#include "core/study/plan_arguments.h"
#include "support/session_play.h"
#include "ui/planner/band_chart_view.h"
#include "ui/planner/cells_model.h"
#include "ui/planner/study_charts.h"
#include "ui/reference/reference.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"

namespace vornell {
namespace {

struct Named {
    test::Choice choice;
    const char* key;
    const char* name;
    const char* shortName;
    const char* legend;  // the way of searching, whatever the team
};

const Named kCases[] = {
    {{.team = "optFive", .sight = 10},
     "foot5-halt",
     "Five on foot, all spray, the line halts",
     "5, all spray, halt",
     "All spray, the line halts"},
    {{.team = "optSix", .cont = true, .sight = 15},
     "foot6-continue",
     "Six on foot, all spray, the line moves on",
     "6, all spray, move on",
     "All spray, the line moves on"},
    {{.team = "optfour", .sprayer = true, .cont = true, .sight = 10},
     "foot4-sprayer-continue",
     "Four on foot, dedicated sprayer, searchers move on",
     "4, sprayer, move on",
     "Dedicated sprayer, searchers move on"},
    {{.team = "optSix", .sprayer = true, .sight = 20},
     "foot6-sprayer-halt",
     "Six on foot, dedicated sprayer, searchers halt",
     "6, sprayer, halt",
     "Dedicated sprayer, searchers halt"},
    {{.vehicle = true, .team = "optOne", .sight = 20},
     "vehicle1",
     "One vehicle",
     "1 vehicle",
     "Vehicles"},
    {{.vehicle = true, .team = "optTwo", .sight = 30},
     "vehicle2",
     "Two vehicles",
     "2 vehicles",
     "Vehicles"},
};

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A cell of the planner's study with one finished run, every figure defined.
CellSummary cellOf(const char* key) {
    CellSummary c;
    c.cell = {organisationByKey(key), 10};
    c.crew = CrewKind::Typical;
    c.runs = 1;
    for (Spread& s : c.figures) {
        s = {.count = 1, .mean = 50, .p10 = 40, .p90 = 60};
    }
    return c;
}

TEST(OrganisationNames, EveryPlaceSaysTheSameNameForEachOrganisation) {
    const std::string usage = planUsage();
    for (const Named& n : kCases) {
        SCOPED_TRACE(n.key);
        const QString name = QString::fromLatin1(n.name);
        const QString shortName = QString::fromLatin1(n.shortName);

        test::ScriptedDialogs answers;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        answers.paths = {pdf};
        Session session(7u, answers.dialogs());
        session.start();
        test::playSessionRun(session, n.choice, 20);
        ASSERT_EQ(session.runs().size(), 1u);
        const RunRecord& r = session.runs()[0];

        // The class file.
        const QStringList fields = runFields(r, QString());
        EXPECT_EQ(fields[runColumns().indexOf(QStringLiteral("Organisation"))], name);
        // The report.
        ASSERT_TRUE(session.saveReport(session.top()));
        EXPECT_TRUE(pdfText(pdf).contains(name));
        // The table of runs: the short form, the name in its tip.
        session.openRuns();
        const QAbstractItemModel* runs = session.runsWindow()->table()->model();
        int column = 0;
        while (column < runs->columnCount() &&
               runs->headerData(column, Qt::Horizontal).toString() != "Organisation") {
            ++column;
        }
        EXPECT_EQ(runs->index(0, column).data().toString(), shortName);
        EXPECT_EQ(runs->index(0, column).data(Qt::ToolTipRole).toString(), name);
        // The reference crews' window.
        TraineeRun trainee;
        trainee.seed = r.seed;
        trainee.selection = selectionPlayed(r.organisation, session.chain().state());
        const Reference reference(std::move(trainee));
        const auto* label = reference.findChild<QLabel*>(QStringLiteral("lblOrganisation"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(name + QStringLiteral("; sight ")))
            << label->text().toStdString();
        // The planner's mark of the run, its table, legend and tips.
        EXPECT_TRUE(choicesText(r).startsWith(name + QStringLiteral("; sight ")));
        CellsModel cells;
        cells.setCells({cellOf(n.key)});
        EXPECT_EQ(cells.index(0, 0).data().toString(), shortName);
        EXPECT_EQ(cells.index(0, 0).data(Qt::ToolTipRole).toString(), name);
        QWidget window;
        StudyCharts charts(&window);
        charts.draw({cellOf(n.key)}, {}, CrewKind::Typical, 10);
        for (const BandChartView* view : {charts.found(), charts.cost(), charts.field()}) {
            const QList<QAbstractSeries*> series = view->chart()->series();
            const auto scatter = std::find_if(series.begin(), series.end(), [](auto* s) {
                return qobject_cast<QScatterSeries*>(s) != nullptr;
            });
            ASSERT_NE(scatter, series.end());
            EXPECT_TRUE((*scatter)->name().startsWith(QString::fromLatin1(n.legend)));
            const QStringList tips = charts.tipsOf(qobject_cast<QScatterSeries*>(*scatter));
            ASSERT_EQ(tips.size(), 1);
            EXPECT_TRUE(tips[0].startsWith(name + QStringLiteral(", 10 m")))
                << tips[0].toStdString();
        }
        // vornell-plan's help: the key, then the name.
        std::string key = n.key;
        key.resize(24, ' ');
        EXPECT_NE(usage.find("\n    " + key + n.name + "\n"), std::string::npos) << usage;
    }
}

}  // namespace
}  // namespace vornell

// The detection a run played goes with it: its record, its results, its report. A run left at
// Sure says nothing of it but in the class file's column.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/session/csv.h"
#include "support/session_play.h"

namespace vornell {
namespace {

using test::reportText;

// Plays one short run for each detection by working the screens' own controls, then follows the
// choice from the run's record to the results label, the class file's field and the report's text.
// Each case has its own session and answers, while the temporary folder is shared and the option's
// name keeps the report paths apart.
TEST(SessionDetection, TheRecordResultsAndReportKeepTheDetection) {
    QTemporaryDir dir;
    struct Case {
        const char* option;
        Detection detection;
        const char* note;  // on the results; empty under Sure
    };
    for (const Case& c :
         {Case{"optDetectSure", Detection::Sure, ""},
          Case{"optDetectHard", Detection::Hard,
               "Detection: Field: hard targets, sweep width 0.7 x sight = 14.0 m"}}) {
        SCOPED_TRACE(c.option);
        test::ScriptedDialogs answers;
        answers.name = QStringLiteral("Jo Example");
        Session session(12345u, answers.dialogs());
        session.start();
        ScreenChain& chain = session.chain();
        test::click(chain.top(), "cmdNext");
        test::click(chain.top(), "cmdNext");
        for (const char* choice : {"cmdVehicle", "optOne", c.option}) {
            test::click(chain.top(), choice);
        }
        // The sight of 20 m set here gives the note its figure: 0.7 x 20 = 14.0 m.
        test::drag(chain.top(), "hsbVDist", 20);
        test::click(chain.top(), "cmdNextV");
        OperationScreen* screen = chain.operationScreen();
        // The clock is driven by hand, so the run takes no real time; the record is looked for
        // only after cmdNext has ended it.
        for (int t = 0; t < 30; ++t) {
            screen->timerTick();
        }
        test::click(screen, "cmdNext");
        ASSERT_EQ(session.runs().size(), 1u);
        const RunRecord& r = session.runs()[0];
        EXPECT_EQ(r.detection, c.detection);
        EXPECT_EQ(test::shown(chain.top(), "lblDetection"), *c.note != '\0');
        EXPECT_EQ(test::text(chain.top(), "lblDetection"), c.note);
        const QStringList fields = runFields(r, QStringLiteral("Jo"));
        // Looked up by name, so a moved column does not matter.
        EXPECT_EQ(fields[runColumns().indexOf(QStringLiteral("Detection"))],
                  QString::fromLatin1(detectionName(c.detection)));

        const QString text = reportText(session, answers, dir.filePath(c.option));
        // Finding the name first proves the text was read, without which the absences checked next
        // would mean nothing.
        ASSERT_TRUE(text.contains(QStringLiteral("Jo Example")));
        EXPECT_EQ(text.contains(QStringLiteral("Field: hard targets")),
                  c.detection == Detection::Hard);
        EXPECT_EQ(text.contains(QStringLiteral("Detection")), c.detection != Detection::Sure);
    }
}

}  // namespace
}  // namespace vornell

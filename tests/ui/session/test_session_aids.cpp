// The session's record and report of a run keep the aids the trainee used, and a report of
// a run without any says nothing of them.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "support/session_play.h"

namespace vornell {
namespace {

using test::reportText;

TEST(SessionAids, TheReportNamesTheAidsARunUsed) {
    QTemporaryDir dir;
    // Each pass builds its own session, so the unaided run comes first and leaves no aids or runs
    // behind for the aided one.
    for (const bool aided : {false, true}) {
        SCOPED_TRACE(aided ? "aided" : "unaided");
        test::ScriptedDialogs answers;
        answers.name = QStringLiteral("Jo Example");
        Session session(12345u, answers.dialogs());
        session.start();
        ScreenChain& chain = session.chain();
        test::click(chain.top(), "cmdNext");
        test::click(chain.top(), "cmdNext");
        for (const char* choice : {"cmdVehicle", "optOne"}) {
            test::click(chain.top(), choice);
        }
        test::drag(chain.top(), "hsbVDist", 20);
        test::click(chain.top(), "cmdNextV");
        OperationScreen* screen = chain.operationScreen();
        if (aided) {
            // The second cmdPause click ends the pause the first began, so the pair counts as one
            // pause; the speed is chosen in between.
            for (const char* aid : {"chkSight", "cmdPause", "optSpeed2", "cmdPause"}) {
                test::click(screen, aid);
            }
        }
        for (int t = 0; t < 30; ++t) {
            screen->timerTick();
        }
        test::click(screen, "cmdNext");
        ASSERT_EQ(session.runs().size(), 1u);
        // The unaided run must equal a default RunAids, so an aid recorded without a click fails
        // here too.
        const RunAids expected =
            aided ? RunAids{.sightSquares = true, .pauses = 1, .fastestSpeed = 2} : RunAids{};
        EXPECT_EQ(session.runs()[0].aids, expected);

        // Both passes share the directory, so each report gets its own file name.
        const QString text = reportText(session, answers, dir.filePath(aided ? "a.pdf" : "u.pdf"));
        // Finding the name first proves the text was read; on an empty text the unaided pass's
        // checks for absence would hold for nothing.
        ASSERT_TRUE(text.contains(QStringLiteral("Jo Example")));
        EXPECT_EQ(text.contains(QStringLiteral("Aids used")), aided);
        EXPECT_EQ(text.contains(QStringLiteral("sight squares, paused once, speed up to x2")),
                  aided);
    }
}

}  // namespace
}  // namespace vornell

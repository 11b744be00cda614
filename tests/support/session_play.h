#pragma once

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include "core/operation/sight.h"
#include "support/run.h"
#include "support/ui.h"
#include "ui/chain/screen_chain.h"
#include "ui/operation/operation_screen.h"
#include "ui/session/session.h"

namespace vornell::test {

// Answers a session's questions as a test decides: each save goes to the next path of
// paths (none left: cancelled), the name is name, and every message is kept.
struct ScriptedDialogs {
    std::vector<QString> paths;
    QString name;
    std::vector<QString> told;
    std::vector<std::uint32_t> freshSeeds{4242u};

    // The suggested file names asked with, and the folders asked to be opened.
    std::vector<QString> suggested;
    std::vector<QString> opened;
    // Where the session keeps its runs; empty: the user's data folder (the tests' own).
    QString recordFolder;

    SessionDialogs dialogs() {
        SessionDialogs d;
        d.ask.choosePath = [this](QWidget*, const SaveQuestion& q) -> std::optional<SaveAnswer> {
            suggested.push_back(q.suggested);
            if (paths.empty()) {
                return std::nullopt;
            }
            const QString p = paths.front();
            paths.erase(paths.begin());
            return SaveAnswer{p, {}};
        };
        d.ask.askText = [this](QWidget*, const TextQuestion&) {
            return std::optional<QString>(name);
        };
        d.ask.tell = [this](QWidget*, const QString&, const QString& message) {
            told.push_back(message);
        };
        d.ask.openFolder = [this](const QString& folder) { opened.push_back(folder); };
        d.freshSeed = [this] {
            const std::uint32_t s = freshSeeds.front();
            if (freshSeeds.size() > 1) {
                freshSeeds.erase(freshSeeds.begin());
            }
            return s;
        };
        d.now = [] { return QDateTime(QDate(2026, 3, 9), QTime(9, 30)); };
        d.recordFolder = recordFolder;
        return d;
    }
};

// One run of a session from its title screen to its results, with a trainee who checks a
// Spray box as soon as a patch shows in its member's sight.
inline void playSessionRun(Session& session, const Choice& choice, int ticks) {
    ScreenChain& chain = session.chain();
    click(chain.top(), "cmdNext");
    click(chain.top(), "cmdNext");
    QWidget* select = chain.top();
    click(select, choice.vehicle ? "cmdVehicle" : "cmdFoot");
    click(select, choice.team);
    if (choice.sprayer) {
        click(select, "chkSprayer");
    }
    if (choice.cont) {
        click(select, "chkContinue");
    }
    drag(select, choice.vehicle ? "hsbVDist" : "hsbDist", choice.sight);
    click(select, choice.vehicle ? "cmdNextV" : "cmdNext");
    OperationScreen* screen = chain.operationScreen();
    const SimulationState& s = chain.state();
    for (int t = 0; t < ticks; ++t) {
        screen->timerTick();
        for (int k = 1; k <= s.searcherCount; ++k) {
            auto* spray = screen->findChild<QCheckBox*>(
                QString::fromStdString("chk" + std::to_string(k) + "Spray"));
            if (spray != nullptr && !spray->isHidden() && !spray->isChecked() &&
                s.sprayTicks[k] == 0 && s.sprayCheckTicks[k] == 0 && firstPatchInSight(s, k) != 0) {
                click(screen, "chk" + std::to_string(k) + "Spray");
            }
        }
    }
    for (const char* next : {"cmdNext", "cmdContinue"}) {
        if (screen->findChild<QWidget*>(QString::fromLatin1(next)) != nullptr) {
            click(screen, next);
        }
    }
}

// The text a window's box shows.
inline QString boxText(QWidget* window, const char* name) {
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    return box ? box->text() : QString();
}

// The text of the report the session saves, as pdftotext reads it from the page.
inline QString reportText(Session& session, ScriptedDialogs& answers, const QString& pdf) {
    answers.paths = {pdf};
    EXPECT_TRUE(session.saveReport(session.top()));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(300000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace vornell::test

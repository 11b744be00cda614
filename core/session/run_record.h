#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/engine/organisation.h"
#include "core/engine/result_texts.h"
#include "core/engine/results.h"
#include "core/operation/noticing.h"
#include "core/state/run_aids.h"
#include "core/state/run_log.h"

namespace vornell {

// The debrief's summing-up of a run, as its boxes show it.
struct DebriefSummary {
    QString swept;                    // share of the strip swept, "97 %"
    std::optional<int> sweptPercent;  // the same share as a number (97); none for "-"
    QString missedSeen;
    QString missedUnseen;
    // Under a field preset, the strip's patches in sight but never noticed; empty under Sure,
    // where every patch in sight shows.
    QString missedUnnoticed = {};
};

// The debrief's summing-up of the run that log followed.
DebriefSummary debriefSummary(const RunLog& log);

// A reference crew's run of the same field, as the reference crews' window shows it.
struct CrewFigures {
    std::optional<int> found;  // its share of the strip's patches found; none where "-"
    ResultTexts results;       // of these, the comparison shows kComparedResults
    DebriefSummary debrief;
};

// One finished run of the session: what was chosen and what came of it, as the results
// screen and the debrief showed it. Kept in memory only, for the table, the report and the
// class file.
struct RunRecord {
    int number = 0;      // 1, 2, ... in the order the runs finished
    QDateTime finished;  // when its results opened
    std::uint32_t seed = 0;
    QString fieldCode;
    Organisation organisation = Organisation::AllSprayMoveOn;
    int team = 0;  // persons on foot, or vehicles
    bool dedicatedSprayer = false;
    int sightMetres = 0;  // 0 when the sight was never set
    // How a patch in sight came to be seen: at once (the rules), or by a field preset.
    Detection detection = Detection::Sure;
    Results results;  // as the results screen worked them out at its load
    // How far along the strip the run came, in whole percent, as its results' note says;
    // below 100 the run ended short and its times per square kilometre are too low.
    int reachedPercent = 100;
    DebriefSummary debrief;
    // The aids the trainee used, as far as the run had gone when its record was last taken.
    RunAids aids;
    // The reference crews' share of the strip's patches found on the same field, once known.
    std::optional<int> typicalFound;
    std::optional<int> perfectFound;
    // The reference crews' runs as their window showed them, once played.
    std::optional<CrewFigures> typicalCrew;
    std::optional<CrewFigures> perfectCrew;
    // The run as a script (scriptText), to replay it: empty for a run that has none.
    QByteArray script;
    // A run tried again from a tick of an earlier run: that run ("run 2", or the run file's
    // name), the tick and the clock then ("4:20").
    struct TriedFrom {
        QString of;
        int tick = 0;
        QString clock;
    };
    std::optional<TriedFrom> triedFrom;
    // The run's log as it stood when its debrief (or, before that, its results) opened: the
    // report draws the debrief from it. Shared, since the records are copied freely.
    std::shared_ptr<const RunLog> log;
};

// The run's organisation with its team, as every place names it: "Five on foot, dedicated
// sprayer, searchers halt".
QString organisationName(const RunRecord& r);

// The sight chosen, in the language the program speaks: "10 m", or "not set".
QString sightText(const RunRecord& r);

// The detection as the files name it: "Sure (the rules)", "Field: hard targets".
QString detectionText(const RunRecord& r);
// The detection's name and the results' note on it (detectionName(), detectionNote()) in
// the language the program speaks, its figures as the locale writes them; the files keep
// the English.
QString detectionNameShown(Detection d);
QString detectionNoteShown(Detection d, int sightDistance);

// The aids used and the note the results and the debrief show, as aidsUsed() and
// aidsNote() word them, in the language the program speaks.
QString aidsUsedShown(const RunAids& a);
QString aidsNoteShown(const RunAids& a);

// The choices in one line, as the windows word them: "Five on foot, dedicated sprayer,
// searchers halt; sight 10 m", and "; Field: hard targets" after it where a field preset
// was played.
QString choicesText(const RunRecord& r);

// The results' eleven figures as their captions (in English, as the class file's columns
// name them; the windows translate them in the context "vornell::Figures") and their texts' places
// among resultTexts(), in the order the results screen reads them, left to right and top to bottom.
struct Figure {
    const char* caption;
    QString ResultTexts::*text;
};
inline constexpr Figure kResultFigures[] = {
    {QT_TRANSLATE_NOOP("vornell::Figures", "Area searched - ha"), &ResultTexts::area},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Number of patches in searched area"),
     &ResultTexts::patches},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Time taken - min"), &ResultTexts::time},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches found/sprayed"), &ResultTexts::cont},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches sprayed outside search strip"),
     &ResultTexts::outside},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches in search area found/sprayed %"),
     &ResultTexts::perc},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Time to search/spray 1 sq km - min"),
     &ResultTexts::timeSqKm},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Time taken repositioning - min"), &ResultTexts::repos},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Total time - min"), &ResultTexts::total},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patch density - no/sq km"), &ResultTexts::density},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Pesticide required - l"), &ResultTexts::pest},
};

// The results figures the reference crews' window compares a run on, in its order, and
// the debrief's figures it compares after them.
inline constexpr Figure kComparedResults[] = {
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches in search area found/sprayed %"),
     &ResultTexts::perc},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches found/sprayed"), &ResultTexts::cont},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Patches sprayed outside search strip"),
     &ResultTexts::outside},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Time taken - min"), &ResultTexts::time},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Time to search/spray 1 sq km - min"),
     &ResultTexts::timeSqKm},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Total time - min"), &ResultTexts::total},
};
struct DebriefFigure {
    const char* caption;
    QString DebriefSummary::*text;
};
inline constexpr DebriefFigure kDebriefFigures[] = {
    {QT_TRANSLATE_NOOP("vornell::Figures", "Strip swept"), &DebriefSummary::swept},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Missed though seen"), &DebriefSummary::missedSeen},
    {QT_TRANSLATE_NOOP("vornell::Figures", "Missed never seen"), &DebriefSummary::missedUnseen},
};

// Whether the reference crews' window compares a run on result figure text.
bool comparedWithCrews(QString ResultTexts::*text);

// A reference crew's share, or "" while it has not been worked out.
QString referenceText(const std::optional<int>& found);

}  // namespace vornell

/*
 * Checks that windows, core's sentences, number forms and the runner's scenarios follow the chosen
 * language, and that English comes back afterwards. Translators and the default locale belong to
 * the whole application, so a scoped Speaking object sets them and its destructor undoes them.
 * Windows and models are therefore made inside the scope whose language they should show, and made
 * anew after it for the English half. The small readers find a widget or column by name and answer
 * with a placeholder text when it is absent, so that a wrong name fails a comparison instead of
 * crashing.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

#include "core/engine/organisation.h"
#include "core/field/field_code.h"
#include "core/session/csv.h"
#include "core/session/run_record.h"
#include "core/study/choice.h"
#include "core/study/organisations.h"
#include "support/run.h"
#include "support/trace.h"
#include "ui/planner/planner.h"
#include "ui/replay/replay_window.h"
#include "ui/session/new_run.h"
#include "ui/session/runs_model.h"
#include "ui/session/runs_window.h"
#include "ui/widgets/language.h"

namespace vornell {
namespace {

// The program speaking locale's language for the test's length; English and the C locale
// again after it, as every other test expects.
class Speaking {
  public:
    // The translation is installed on the application itself, so an application object must exist
    // already. The answer is kept because a locale without a translation is a normal case, not an
    // error.
    explicit Speaking(const QLocale& locale)
        : installed_(speakLanguage(*QCoreApplication::instance(), locale)) {}
    ~Speaking() {
        // This takes each translator that is a child of the application, not just the one
        // installed here, so two Speaking objects must not overlap. findChildren returns a list of
        // its own, which makes deleting during the loop sound, and a QTranslator removes itself
        // from the application when it is destroyed.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            delete t;
        }
        // Deleting the translators does not touch the default locale. Left as it was, it would
        // carry the decimal comma into later tests.
        QLocale::setDefault(QLocale::c());
    }
    // A copy would undo the language at its own end, while the first object is still in scope.
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

    bool installed() const { return installed_; }

  private:
    bool installed_;
};

QString button(const QWidget& w, const char* name) {
    const auto* b = w.findChild<QPushButton*>(QLatin1String(name));
    return b != nullptr ? b->text() : QStringLiteral("(none)");
}

// One run with a figure that has a decimal part, the pesticide's 4.72 l.
std::vector<RunRecord> oneRun() {
    RunRecord r;
    r.number = 1;
    r.fieldCode = QStringLiteral("0000C1S4");
    r.organisation = Organisation::AllSprayMoveOn;
    r.team = 5;
    r.sightMetres = 15;
    r.results.pesticideL = 4.72;
    r.reachedPercent = 100;
    return {r};
}

// Finds the column by its shown heading and reads row 0, so one call checks both heading and
// figure. The English heading only names the column in the text returned when no heading matches.
QString cell(const RunsModel& model, const char* englishHeader, const QString& shownHeader) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == shownHeader) {
            return model.index(0, c).data().toString();
        }
    }
    return QStringLiteral("no column ") + QLatin1String(englishHeader);
}

TEST(Language, OnlyAShippedLanguageInstallsATranslation) {
    // Each Speaking here is a temporary that ends with its own check, so no language reaches the
    // next line.
    EXPECT_TRUE(Speaking(QLocale(QLocale::German, QLocale::Germany)).installed());
    // Austria gets the translation as well: the language decides, not the country.
    EXPECT_TRUE(Speaking(QLocale(QLocale::German, QLocale::Austria)).installed());
    // False covers two cases: the C locale and English need no translation, and Japanese has none.
    EXPECT_FALSE(Speaking(QLocale::c()).installed());
    EXPECT_FALSE(Speaking(QLocale(QLocale::English, QLocale::UnitedStates)).installed());
    EXPECT_FALSE(Speaking(QLocale(QLocale::Japanese, QLocale::Japan)).installed());
}

// The added windows in German, their numbers with a decimal comma; the same windows made
// again afterwards speak today's English.
TEST(Language, TheAddedWindowsSpeakGermanThenEnglishAgain) {
    // The records are made once and serve both halves, so any difference between the shown texts
    // comes from the language alone.
    const std::vector<RunRecord> runs = oneRun();
    {
        // The block's end destroys this after the windows declared below it, so they never outlive
        // their translation.
        const Speaking german(QLocale(QLocale::German, QLocale::Germany));
        NewRun newRun;
        EXPECT_EQ(newRun.windowTitle(), QStringLiteral("Neuer Lauf"));
        EXPECT_EQ(button(newRun, "cmdSameField"), QStringLiteral("Gleiches Feld"));
        EXPECT_EQ(button(newRun, "cmdCancel"), QStringLiteral("Abbrechen"));
        RunsModel model(runs);
        RunsWindow window(model);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Läufe dieser Sitzung"));
        EXPECT_EQ(cell(model, "Pesticide\nl", QStringLiteral("Pestizid\nl")),
                  QStringLiteral("4,72"));
        EXPECT_EQ(cell(model, "Organisation", QStringLiteral("Organisation")),
                  QStringLiteral("5, alle sprühen, weiter"));
        EXPECT_EQ(choicesText(runs[0]),
                  QStringLiteral("Fünf zu Fuß, alle sprühen, die Linie geht weiter; Sicht 15 m"));
        // Two pauses give "2-mal", slowed gives the lower speed x0,5 and fastestSpeed 4 the upper
        // one, x4.
        EXPECT_EQ(
            aidsNoteShown({.sightSquares = true, .pauses = 2, .slowed = true, .fastestSpeed = 4}),
            QStringLiteral("Hilfen: Sichtquadrate, 2-mal angehalten, Tempo x0,5 bis x4"));
        EXPECT_EQ(decodeFieldCode("0000C1").problem, "Ein Feldcode hat 8 Zeichen; dieser hat 6.");
        // The class file keeps its English columns and C-form figures in every language.
        EXPECT_EQ(runColumns().at(4), QStringLiteral("Organisation"));
        EXPECT_TRUE(runFields(runs[0], {}).contains(QStringLiteral("4.72")));
        EXPECT_TRUE(runFields(runs[0], {})
                        .contains(QStringLiteral("Five on foot, all spray, the line moves on")));
    }
    NewRun newRun;
    EXPECT_EQ(newRun.windowTitle(), QStringLiteral("New run"));
    EXPECT_EQ(button(newRun, "cmdSameField"), QStringLiteral("Same field"));
    RunsModel model(runs);
    RunsWindow window(model);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Runs this session"));
    EXPECT_EQ(cell(model, "Pesticide\nl", QStringLiteral("Pesticide\nl")), QStringLiteral("4.72"));
    // In English the shown note must be core's own note word for word, so a change of wording in
    // one place alone fails here.
    EXPECT_EQ(aidsNoteShown({.sightSquares = true, .pauses = 2, .slowed = true, .fastestSpeed = 4}),
              QString::fromStdString(aidsNote(
                  {.sightSquares = true, .pauses = 2, .slowed = true, .fastestSpeed = 4})));
}

QString label(const QWidget& w, const char* name) {
    const auto* l = w.findChild<QLabel*>(QLatin1String(name));
    return l != nullptr ? l->text() : QStringLiteral("(none)");
}

// Reads the text and not the value, since only the text carries the locale's decimal sign.
QString spinBox(const QWidget& w, const char* name) {
    const auto* b = w.findChild<QDoubleSpinBox*>(QLatin1String(name));
    return b != nullptr ? b->text() : QStringLiteral("(none)");
}

// A study's choice where no organisation reaches the target: the most found, 85.4 %.
QString shortOfTheTarget() {
    ChoiceRow row;
    // o must stay a reference: the cell keeps its address, and the address of a copy would dangle
    // once the loop moves on.
    for (const StudyOrganisation& o : studyOrganisations()) {
        // Found by its English name and not by position, so a reordered list does no harm. A
        // renamed organisation would leave the cell without one.
        if (QLatin1String(o.name) == QLatin1String("Five on foot, all spray, the line moves on")) {
            row.cell = {&o, 15};
        }
    }
    row.runs = 1;
    // With a single run the mean and both percentiles are the same figure. At 85.4 it stays below
    // the target of 90 passed below, which brings out the sentence for a target nobody reaches.
    row.share = {.count = 1, .mean = 85.4, .p10 = 85.4, .p90 = 85.4};
    return choiceSentence({row}, Choice{}, 90, CrewKind::Typical, 1);
}

// The Planner, the Replay and the texts core gives them in German, a fraction with a
// decimal comma and thousands with a point; the files' English and today's English
// afterwards.
TEST(Language, ThePlannerAndTheReplaySpeakGerman) {
    // Dereferenced without a check, so the code must be a valid one. It is the eight-character
    // code that oneRun() uses too.
    const std::uint32_t seed = *decodeFieldCode("0000C1S4").seed;
    test::Run run = test::startRun(seed, {.team = "optFive", .cont = true, .sight = 15});
    // The run is played and its script taken before German is set. The German texts checked below
    // thus come from showing the script, not from recording it.
    run.tick(300);
    const RunScript script = run.chain->runScript();
    {
        const Speaking german(QLocale(QLocale::German, QLocale::Germany));
        Planner planner(seed);
        EXPECT_EQ(planner.windowTitle(), QStringLiteral("Planer"));
        EXPECT_EQ(button(planner, "cmdRun"), QStringLiteral("Studie starten"));
        EXPECT_EQ(spinBox(planner, "spnSweepWidth"), QStringLiteral("10,0"));
        EXPECT_EQ(spinBox(planner, "spnTarget"), QStringLiteral("90,0"));
        // 100 fields of 76 cells and two crews.
        EXPECT_EQ(label(planner, "lblRuns"), QStringLiteral("15.200 Läufe"));
        EXPECT_EQ(shortOfTheTarget(),
                  QStringLiteral("Typisches Team: Keine Organisation findet 90,0 % der "
                                 "Befallsstellen des Streifens; am meisten findet Fünf zu Fuß, "
                                 "alle sprühen, die Linie geht weiter bei 15 m mit 85,4 %."));
        // The width is worked out from the sight: 0.7 x 15 m = 10.5 m, written 10,5 in German.
        EXPECT_EQ(
            detectionNoteShown(Detection::Hard, 15),
            QStringLiteral("Erkennung: Feld: schwere Ziele, Suchbreite 0,7 x Sicht = 10,5 m"));
        EXPECT_EQ(detectionNameShown(Detection::Easy), QStringLiteral("Feld: leichte Ziele"));
        // Sure detection has no note at all, so the text is empty and not a translated sentence.
        EXPECT_EQ(detectionNoteShown(Detection::Sure, 15), QString());

        ReplayWindow replay;
        ASSERT_TRUE(replay.showRun(script, QStringLiteral("Lauf 1")));
        EXPECT_EQ(replay.windowTitle(), QStringLiteral("Wiedergabe von Lauf 1"));
        EXPECT_EQ(button(replay, "cmdPlay"), QStringLiteral("Abspielen"));
        // Only the beginning is compared, which leaves the run's total ticks out of the
        // expectation.
        EXPECT_TRUE(label(replay, "lblTick").startsWith(QStringLiteral("Takt 0 von ")))
            << label(replay, "lblTick").toStdString();
        const auto* moments = replay.findChild<QListWidget*>(QStringLiteral("lstMoments"));
        ASSERT_NE(moments, nullptr);
        // Guards the next check: with an empty list, item(-1) would be null.
        ASSERT_GT(moments->count(), 0);
        // The end of the run is the last moment listed. What stands before it in the row is left
        // open.
        EXPECT_TRUE(moments->item(moments->count() - 1)->text().endsWith(" Ende des Laufs"))
            << moments->item(moments->count() - 1)->text().toStdString();
    }
    Planner planner(seed);
    EXPECT_EQ(button(planner, "cmdRun"), QStringLiteral("Run study"));
    EXPECT_EQ(spinBox(planner, "spnSweepWidth"), QStringLiteral("10.0"));
    // The same 100 x 76 x 2 = 15,200 runs as above, now with a comma between the thousands.
    EXPECT_EQ(label(planner, "lblRuns"), QStringLiteral("15,200 runs"));
    EXPECT_EQ(shortOfTheTarget(),
              QStringLiteral("Typical crew: no organisation reaches 90.0 % of the strip's "
                             "patches found; the most found is 85.4 % by Five on foot, all "
                             "spray, the line moves on at 15 m."));
    EXPECT_EQ(detectionNoteShown(Detection::Hard, 15),
              QStringLiteral("Detection: Field: hard targets, sweep width 0.7 x sight = 10.5 m"));
    EXPECT_EQ(detectionNoteShown(Detection::Hard, 15),
              QString::fromStdString(detectionNote(Detection::Hard, 15)));
}

TEST(Language, NumbersTakeTheLocalesDecimalSignOnly) {
    const Speaking german(QLocale(QLocale::German, QLocale::Germany));
    // Only a text that is one plain number with a decimal part changes. 1234.5 gets its comma but
    // no thousands point, while 1.2.3, a field code, a dash and an empty text come back as they
    // were.
    const struct {
        const char* cForm;
        const char* shown;
    } cases[] = {{"4.72", "4,72"},  {"0.6", "0,6"}, {"1234.5", "1234,5"}, {"83", "83"},
                 {"-", "-"},        {"", ""},       {"97 %", "97 %"},     {"0000C1S4", "0000C1S4"},
                 {"1.2.3", "1.2.3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(numberInLocale(QString::fromLatin1(c.cForm)), QString::fromUtf8(c.shown))
            << c.cForm;
    }
}

// The runner's pictures of a translated program: a run ended early says so in German, the
// same scenario without the key in today's English, and a language with no translation is
// a malformed scenario.
TEST(Language, TheRunnerSpeaksTheScenariosLanguage) {
    // The argument is a whole piece of JSON with its trailing comma, or nothing, which leaves the
    // key out. The steps choose five on foot with a sight of 15, tick 40 times and click cmdNext,
    // so the run ends early and the results carry the note.
    const auto scenario = [](const char* language) {
        return QByteArray("{\"seed\": 12345, ") + language +
               "\"steps\": [{\"click\": \"cmdNext\"}, {\"click\": \"cmdNext\"},"
               " {\"click\": \"cmdFoot\"}, {\"click\": \"optFive\"},"
               " {\"click\": \"chkContinue\"}, {\"drag\": \"hsbDist\", \"value\": 15},"
               " {\"click\": \"cmdNext\"}, {\"tick\": 40, \"quiet\": true},"
               " {\"click\": \"cmdNext\"}]}";
    };
    const QString note = QStringLiteral("controls.Result5.lblShortRun.text");
    const test::ScenarioTrace german = test::play(scenario("\"language\": \"de\", "));
    // Asserted first, because last() is worth reading only after a scenario that played through.
    ASSERT_EQ(german.exitCode, 0) << german.messages;
    // Just the opening words are compared, so the point at which the run ended is not pinned here.
    EXPECT_TRUE(test::at(german.last(), note).toString().startsWith("Der Lauf endete bei "))
        << test::at(german.last(), note).toString().toStdString();
    const test::ScenarioTrace english = test::play(scenario(""));
    ASSERT_EQ(english.exitCode, 0) << english.messages;
    EXPECT_TRUE(test::at(english.last(), note).toString().startsWith("Run ended at "))
        << test::at(english.last(), note).toString().toStdString();
    const test::ScenarioTrace unknown = test::play(scenario("\"language\": \"fr\", "));
    // A language without a translation is refused instead of falling back to English, and the
    // message must name the key at fault.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.messages.find("\"language\""), std::string::npos) << unknown.messages;
}

}  // namespace
}  // namespace vornell

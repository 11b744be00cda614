/*
 * Says which controls a script may click, and converts scripts to JSON and back. scriptFromJson
 * reads each part before those that depend on it: the selection gives the organisation, which
 * decides the controls that events may name, and the count of ticks bounds the events' ticks. The
 * first thing wrong ends the reading with a reason, and no partly filled script is returned.
 * scriptJson also writes a field code and a screen name that repeat the seed and the selection;
 * reading lets them be absent but refuses them when they disagree.
 */
#include "core/replay/script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/crews/click.h"
#include "core/field/field_code.h"

namespace vornell {

namespace {

// The most ticks a script may hold: far more than any strip takes, and few enough that a
// tick number stays an int however the events are counted.
constexpr int kMostTicks = 1'000'000;
// The most events: a person clicking every tick of the longest run several times over.
constexpr qsizetype kMostEvents = 4'000'000;

// A JSON number that is a whole number in lo..hi.
std::optional<int> wholeIn(const QJsonValue& v, int lo, int hi) {
    if (!v.isDouble()) {
        return std::nullopt;
    }
    const double d = v.toDouble();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined behaviour.
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// The names a click of organisation o's screen can carry: the boxes and options a person
// can change, the Next, and the aids.
bool knownControl(Organisation o, std::string_view name) {
    // Aids and Next are accepted by name for every organisation; only the other names are looked
    // up in the list for o.
    if (isAidControl(name) || isNextControl(name)) {
        return true;
    }
    const std::vector<std::string> names = clickableNames(o);
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// makeEvents in the player passes over events marked as aids, so a name listed here never acts on
// a replayed run. aidsOf reads the same names, and a new aid has to be added there as well if it
// is to be counted.
bool isAidControl(std::string_view name) {
    return name == "chkSight" || name == "cmdPause" || name == "optSpeedHalf" ||
           name == "optSpeed1" || name == "optSpeed2" || name == "optSpeed4";
}

bool isNextControl(std::string_view name) {
    return name == "cmdNext" || name == "cmdContinue";
}

// Works a selection back out of a record and its organisation. The detection is not set here and
// keeps Selection's default.
Selection selectionLeft(Organisation o, const SimulationState& s) {
    const OrganisationFacts& facts = factsOf(o);
    Selection selection{.vehicle = o == Organisation::Vehicles,
                        .team = s.teamSize,
                        .sprayer = facts.dedicatedSprayer,
                        .cont = facts.lineMovesOn,
                        .sight = s.sightDistance};
    if (selection.team > 0) {
        // A dedicated sprayer on foot takes one of the team's places: a team of 4 with one makes 3
        // searchers, while without one, or with vehicles, it makes 4. The count is stored only
        // when the record's differs from this, so an unset searchers means the usual number.
        const int made = selection.team - (selection.sprayer && !selection.vehicle ? 1 : 0);
        if (s.searcherCount != made) {
            selection.searchers = s.searcherCount;
        }
    }
    return selection;
}

QJsonObject scriptJson(const RunScript& script) {
    QJsonObject selection{
        {"vehicle", script.selection.vehicle},
        {"team", script.selection.team},
        {"sprayer", script.selection.sprayer},
        {"cont", script.selection.cont},
        {"sight", script.selection.sight},
        {"detection", QString::fromLatin1(detectionKey(script.selection.detection))}};
    if (script.selection.searchers) {
        selection.insert("searchers", *script.selection.searchers);
    }
    QJsonArray events;
    for (const ScriptEvent& e : script.events) {
        QJsonObject event{{"tick", e.beforeTick}, {"click", QString::fromStdString(e.control)}};
        // Written only when true; on reading, a missing "aid" counts as false.
        if (e.aid) {
            event.insert("aid", true);
        }
        events.append(event);
    }
    // A double holds every 32-bit whole number exactly, so the seed survives the round trip.
    return {{"seed", static_cast<double>(script.seed)},
            {"fieldCode", QString::fromStdString(encodeFieldCode(script.seed))},
            {"organisation", QString::fromLatin1(factsOf(script.organisation()).screen)},
            {"selection", selection},
            {"ticks", script.ticks},
            {"events", events}};
}

ScriptReading scriptFromJson(const QJsonObject& json) {
    const auto refuse = [](const QString& why) { return ScriptReading{std::nullopt, why}; };
    RunScript script;
    const QJsonValue seed = json.value("seed");
    // The fallback of -1 lies outside the allowed range, so a seed that is missing or no number
    // cannot pass for a real one.
    const double seedValue = seed.toDouble(-1);
    if (!seed.isDouble() || seedValue != std::floor(seedValue) || seedValue < 0 ||
        seedValue > std::numeric_limits<std::uint32_t>::max()) {
        return refuse(QStringLiteral("its seed is not a whole number from 0 to 4294967295"));
    }
    script.seed = static_cast<std::uint32_t>(seedValue);
    if (const QJsonValue code = json.value("fieldCode"); !code.isUndefined()) {
        const FieldCodeReading reading = decodeFieldCode(code.toString().toStdString());
        if (!code.isString() || reading.seed != script.seed) {
            return refuse(QStringLiteral("its field code does not match its seed"));
        }
    }

    const QJsonValue chosen = json.value("selection");
    if (!chosen.isObject()) {
        return refuse(QStringLiteral("it holds no selection"));
    }
    const QJsonObject sel = chosen.toObject();
    // The types are checked first because toBool() turns a value of another type into false
    // without complaint, which would quietly change the run.
    for (const char* key : {"vehicle", "sprayer", "cont"}) {
        if (!sel.value(key).isBool()) {
            return refuse(QStringLiteral("its selection's \"%1\" is not true or false").arg(key));
        }
    }
    script.selection.vehicle = sel.value("vehicle").toBool();
    script.selection.sprayer = sel.value("sprayer").toBool();
    script.selection.cont = sel.value("cont").toBool();
    const std::optional<int> team = wholeIn(sel.value("team"), 0, 6);
    const std::optional<int> sight = wholeIn(sel.value("sight"), 0, 1000);
    if (!team || !sight) {
        return refuse(QStringLiteral("its selection's team or sight is out of range"));
    }
    script.selection.team = *team;
    script.selection.sight = *sight;
    if (const QJsonValue searchers = sel.value("searchers"); !searchers.isUndefined()) {
        script.selection.searchers = wholeIn(searchers, 0, kSearchers);
        // wholeIn gives none for a bad value, and none also means the usual number of searchers,
        // so a key that is present but unusable must be refused here.
        if (!script.selection.searchers) {
            return refuse(QStringLiteral("its selection's searchers are out of range"));
        }
    }
    // A file from before the detection choice played the rules: Sure.
    if (const QJsonValue detection = sel.value("detection"); !detection.isUndefined()) {
        const std::optional<Detection> d =
            detection.isString() ? detectionFromKey(detection.toString().toStdString())
                                 : std::nullopt;
        if (!d) {
            return refuse(
                QStringLiteral("its selection's detection is not sure, easy, average or hard"));
        }
        script.selection.detection = *d;
    }
    // Asked for only once the selection has been filled in. The screen name in the file does not
    // choose the organisation; it is only compared with it.
    const Organisation o = script.organisation();
    if (const QJsonValue screen = json.value("organisation"); !screen.isUndefined()) {
        if (organisationOfScreen(screen.toString().toStdString()) != o) {
            return refuse(QStringLiteral("its organisation does not match its selection"));
        }
    }

    const std::optional<int> ticks = wholeIn(json.value("ticks"), 0, kMostTicks);
    if (!ticks) {
        return refuse(QStringLiteral("its count of ticks is not a whole number from 0 to %1")
                          .arg(kMostTicks));
    }
    script.ticks = *ticks;
    const QJsonValue events = json.value("events");
    if (!events.isArray() || events.toArray().size() > kMostEvents) {
        return refuse(QStringLiteral("it holds no list of events"));
    }
    // Starts at 1, the lowest tick an event may have, so the order test below cannot refuse the
    // first event.
    int lastTick = 1;
    const QJsonArray list = events.toArray();
    for (const QJsonValue v : list) {
        const QJsonObject e = v.toObject();
        // One past the last tick is allowed for the clicks that finish() makes: in a script of 200
        // ticks, a Next after the end has tick 201.
        const std::optional<int> tick = wholeIn(e.value("tick"), 1, script.ticks + 1);
        const QString click = e.value("click").toString();
        const QString where = QStringLiteral("event %1").arg(script.events.size() + 1);
        if (!v.isObject() || !tick) {
            return refuse(where +
                          QStringLiteral(" has no tick from 1 to %1").arg(script.ticks + 1));
        }
        // Events at the same tick are allowed and keep their order. The player goes through the
        // list once, so with ticks 5 and then 3 the second would be made only before tick 5.
        if (*tick < lastTick) {
            return refuse(where + QStringLiteral(" comes before the event ahead of it"));
        }
        if (!knownControl(o, click.toStdString())) {
            return refuse(where + QStringLiteral(" clicks \"%1\", which %2's screen does not have")
                                      .arg(click, QString::fromLatin1(factsOf(o).screen)));
        }
        const QJsonValue aid = e.value("aid");
        if (!aid.isUndefined() && !aid.isBool()) {
            return refuse(where + QStringLiteral("'s \"aid\" is not true or false"));
        }
        const bool isAid = isAidControl(click.toStdString());
        // The mark must agree with the name because the player goes by the mark alone: a Spray
        // click marked as an aid would be skipped, and an unmarked chkSight would be clicked on
        // the run.
        if (aid.toBool() != isAid) {
            return refuse(where + (isAid ? QStringLiteral(" is an aid but not marked as one")
                                         : QStringLiteral(" is marked as an aid but is none")));
        }
        lastTick = *tick;
        script.events.push_back(
            {.beforeTick = *tick, .control = click.toStdString(), .aid = isAid});
    }
    return {std::move(script), QString()};
}

QByteArray scriptText(const RunScript& script) {
    // Compact, on one line, unlike the indented text of a run file; scriptFromText reads either
    // layout.
    return QJsonDocument(scriptJson(script)).toJson(QJsonDocument::Compact);
}

ScriptReading scriptFromText(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // An array is valid JSON as well, so the text must also hold an object before its keys are
    // looked up.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return {std::nullopt, QStringLiteral("it is not a script")};
    }
    return scriptFromJson(doc.object());
}

}  // namespace vornell

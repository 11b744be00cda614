/*
 * Holds two constant tables, one with a row of facts for each way of searching and one with a row
 * of names for each way and team size, and answers lookups in them. Facts are fetched by index,
 * names by a linear search on organisation and team together. The naming functions share that
 * search: on a hit they give the row's words, on a miss they build a name from the facts, in
 * English or translated. The tables never change at run time, so the lookups need no set-up and no
 * order of calls.
 */
#include "core/engine/organisation.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace vornell {

namespace {

// Real time between ticks: a foot tick is half a second of the run's time, a vehicle's a
// sixth of one.
constexpr int kFootTickMs = 440;
constexpr int kVehicleTickMs = 140;

// The rows must stand in the order of the enumeration, because factsOf uses the enumerator as the
// index. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, so its
// context must be the one later passed to translate(), or no translation is found.
constexpr std::array<OrganisationFacts, 5> kFacts{{
    {Organisation::DedicatedMoveOn, "operate4DedSch",
     QT_TRANSLATE_NOOP("vornell::OperationScreen", "Operate Dedicated sprayer-searchers move."),
     kFootTickMs,
     QT_TRANSLATE_NOOP("vornell::Organisation", "Dedicated sprayer, searchers move on"), true,
     true},
    {Organisation::DedicatedHalt, "operate4DedHalt",
     QT_TRANSLATE_NOOP("vornell::OperationScreen", "Operate Dedicated sprayer Seachers halt"),
     kFootTickMs, QT_TRANSLATE_NOOP("vornell::Organisation", "Dedicated sprayer, searchers halt"),
     true, false},
    {Organisation::AllSprayMoveOn, "Operate4AllSpSch",
     QT_TRANSLATE_NOOP("vornell::OperationScreen", "Operate - All spray - move when not spraying."),
     kFootTickMs, QT_TRANSLATE_NOOP("vornell::Organisation", "All spray, the line moves on"), false,
     true},
    {Organisation::AllSprayHalt, "operate4AllSpHalt",
     QT_TRANSLATE_NOOP("vornell::OperationScreen", "Operate All spray Halt while spraying"),
     kFootTickMs, QT_TRANSLATE_NOOP("vornell::Organisation", "All spray, the line halts"), false,
     false},
    {Organisation::Vehicles, "Vehicle4",
     QT_TRANSLATE_NOOP("vornell::OperationScreen", "Vehicle search and spray"), kVehicleTickMs,
     QT_TRANSLATE_NOOP("vornell::Organisation", "Vehicles"), false, false},
}};

// The keys are vornell-plan's since its first release: scripts name them.
constexpr std::array<OrganisationName, 14> kNames{{
    {Organisation::AllSprayHalt, 4, "foot4-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Four on foot, all spray, the line halts"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "4, all spray, halt")},
    {Organisation::AllSprayMoveOn, 4, "foot4-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Four on foot, all spray, the line moves on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "4, all spray, move on")},
    {Organisation::DedicatedHalt, 4, "foot4-sprayer-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Four on foot, dedicated sprayer, searchers halt"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "4, sprayer, halt")},
    {Organisation::DedicatedMoveOn, 4, "foot4-sprayer-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation",
                       "Four on foot, dedicated sprayer, searchers move on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "4, sprayer, move on")},
    {Organisation::AllSprayHalt, 5, "foot5-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Five on foot, all spray, the line halts"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "5, all spray, halt")},
    {Organisation::AllSprayMoveOn, 5, "foot5-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Five on foot, all spray, the line moves on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "5, all spray, move on")},
    {Organisation::DedicatedHalt, 5, "foot5-sprayer-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Five on foot, dedicated sprayer, searchers halt"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "5, sprayer, halt")},
    {Organisation::DedicatedMoveOn, 5, "foot5-sprayer-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation",
                       "Five on foot, dedicated sprayer, searchers move on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "5, sprayer, move on")},
    {Organisation::AllSprayHalt, 6, "foot6-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Six on foot, all spray, the line halts"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "6, all spray, halt")},
    {Organisation::AllSprayMoveOn, 6, "foot6-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Six on foot, all spray, the line moves on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "6, all spray, move on")},
    {Organisation::DedicatedHalt, 6, "foot6-sprayer-halt",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Six on foot, dedicated sprayer, searchers halt"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "6, sprayer, halt")},
    {Organisation::DedicatedMoveOn, 6, "foot6-sprayer-continue",
     QT_TRANSLATE_NOOP("vornell::Organisation",
                       "Six on foot, dedicated sprayer, searchers move on"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "6, sprayer, move on")},
    {Organisation::Vehicles, 1, "vehicle1",
     QT_TRANSLATE_NOOP("vornell::Organisation", "One vehicle"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "1 vehicle")},
    {Organisation::Vehicles, 2, "vehicle2",
     QT_TRANSLATE_NOOP("vornell::Organisation", "Two vehicles"),
     QT_TRANSLATE_NOOP("vornell::Organisation", "2 vehicles")},
}};

// Compares each row's enumerator with its index during compilation, so two swapped rows stop the
// build instead of giving one organisation the screen and pace of another. It walks the rows, not
// the enumerators: a new enumerator needs its row, and the larger array size, added along with it.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kFacts.size(); ++i) {
        if (static_cast<std::size_t>(kFacts[i].organisation) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "factsOf indexes the table by the enumeration");

}  // namespace

// The two choices cover all four cases, so there is no failing input: a sprayer with searchers
// that do not continue gives DedicatedHalt, neither choice gives AllSprayHalt.
FootOrganisation dispatchFoot(bool dedicatedSprayer, bool searchersContinue) {
    if (dedicatedSprayer) {
        return searchersContinue ? FootOrganisation::DedicatedMoveOn
                                 : FootOrganisation::DedicatedHalt;
    }
    return searchersContinue ? FootOrganisation::AllSprayMoveOn : FootOrganisation::AllSprayHalt;
}

// The span looks into a constant with static storage, so it stays valid for the whole program.
std::span<const OrganisationFacts> organisationTable() {
    return kFacts;
}

const OrganisationFacts& factsOf(Organisation o) {
    // The index is not checked: o must be one of the five enumerators, not a number cast from
    // elsewhere.
    return kFacts[static_cast<std::size_t>(o)];
}

std::optional<Organisation> organisationOfScreen(std::string_view screen) {
    for (const OrganisationFacts& f : kFacts) {
        // Compares the characters, not the pointers, and case counts: "operate4AllSpHalt" is
        // found, "Operate4AllSpHalt" is not.
        if (screen == f.screen) {
            return f.organisation;
        }
    }
    return std::nullopt;
}

std::span<const OrganisationName> organisationNames() {
    return kNames;
}

// Both organisation and team must match, and no pair occurs twice in the table, so the first hit
// is the only one. The pointer leads into the constant table: the caller must not free it, and
// must expect null for a pair without a row, such as a team of 0 or three vehicles.
const OrganisationName* organisationNamed(Organisation o, int team) {
    for (const OrganisationName& n : kNames) {
        if (n.organisation == o && n.team == team) {
            return &n;
        }
    }
    return nullptr;
}

QString organisationName(Organisation o, int team) {
    if (const OrganisationName* n = organisationNamed(o, team)) {
        return QString::fromLatin1(n->name);
    }
    // No row for this pair, so the way of searching carries the name: AllSprayHalt with 0 gives
    // "All spray, the line halts; no team chosen", Vehicles with 3 gives "Vehicles; team of 3".
    return QString::fromLatin1(factsOf(o).name) + (team == 0
                                                       ? QStringLiteral("; no team chosen")
                                                       : QStringLiteral("; team of %1").arg(team));
}

QString organisationNameShown(Organisation o, int team) {
    if (const OrganisationName* n = organisationNamed(o, team)) {
        // lupdate cannot read a variable, so this finds a translation only because the table marks
        // the same literal under the same context.
        return QCoreApplication::translate("vornell::Organisation", n->name);
    }
    const QString way = QCoreApplication::translate("vornell::Organisation", factsOf(o).name);
    // Each sentence is translated whole with its place markers, so a language may put the team
    // before the way. The two-argument arg() fills both markers in one pass, so nothing inside the
    // translated way is taken for a marker.
    return team == 0
               ? QCoreApplication::translate("vornell::Organisation", "%1; no team chosen").arg(way)
               : QCoreApplication::translate("vornell::Organisation", "%1; team of %2")
                     .arg(way, QLocale().toString(team));
}

QString organisationShortNameShown(Organisation o, int team) {
    if (const OrganisationName* n = organisationNamed(o, team)) {
        return QCoreApplication::translate("vornell::Organisation", n->shortName);
    }
    // Without a row there is no short form, so the longer built name is given; a narrow column
    // must cope with it.
    return organisationNameShown(o, team);
}

QString organisationShortName(Organisation o, int team) {
    if (const OrganisationName* n = organisationNamed(o, team)) {
        return QString::fromLatin1(n->shortName);
    }
    return organisationName(o, team);
}

}  // namespace vornell

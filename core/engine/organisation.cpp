#include "core/engine/organisation.h"

#include <array>

namespace vornell {

namespace {

// Real time between ticks: a foot tick is half a second of the run's time, a vehicle's a
// sixth of one.
constexpr int kFootTickMs = 440;
constexpr int kVehicleTickMs = 140;

constexpr std::array<OrganisationFacts, 5> kFacts{{
    {Organisation::DedicatedMoveOn, "operate4DedSch", "Operate Dedicated sprayer-searchers move.",
     kFootTickMs, "Dedicated sprayer, searchers move on", true, true},
    {Organisation::DedicatedHalt, "operate4DedHalt", "Operate Dedicated sprayer Seachers halt",
     kFootTickMs, "Dedicated sprayer, searchers halt", true, false},
    {Organisation::AllSprayMoveOn, "Operate4AllSpSch",
     "Operate - All spray - move when not spraying.", kFootTickMs, "All spray, the line moves on",
     false, true},
    {Organisation::AllSprayHalt, "operate4AllSpHalt", "Operate All spray Halt while spraying",
     kFootTickMs, "All spray, the line halts", false, false},
    {Organisation::Vehicles, "Vehicle4", "Vehicle search and spray", kVehicleTickMs, "Vehicles",
     false, false},
}};

// The keys are vornell-plan's since its first release: scripts name them.
constexpr std::array<OrganisationName, 14> kNames{{
    {Organisation::AllSprayHalt, 4, "foot4-halt", "Four on foot, all spray, the line halts",
     "4, all spray, halt"},
    {Organisation::AllSprayMoveOn, 4, "foot4-continue",
     "Four on foot, all spray, the line moves on", "4, all spray, move on"},
    {Organisation::DedicatedHalt, 4, "foot4-sprayer-halt",
     "Four on foot, dedicated sprayer, searchers halt", "4, sprayer, halt"},
    {Organisation::DedicatedMoveOn, 4, "foot4-sprayer-continue",
     "Four on foot, dedicated sprayer, searchers move on", "4, sprayer, move on"},
    {Organisation::AllSprayHalt, 5, "foot5-halt", "Five on foot, all spray, the line halts",
     "5, all spray, halt"},
    {Organisation::AllSprayMoveOn, 5, "foot5-continue",
     "Five on foot, all spray, the line moves on", "5, all spray, move on"},
    {Organisation::DedicatedHalt, 5, "foot5-sprayer-halt",
     "Five on foot, dedicated sprayer, searchers halt", "5, sprayer, halt"},
    {Organisation::DedicatedMoveOn, 5, "foot5-sprayer-continue",
     "Five on foot, dedicated sprayer, searchers move on", "5, sprayer, move on"},
    {Organisation::AllSprayHalt, 6, "foot6-halt", "Six on foot, all spray, the line halts",
     "6, all spray, halt"},
    {Organisation::AllSprayMoveOn, 6, "foot6-continue", "Six on foot, all spray, the line moves on",
     "6, all spray, move on"},
    {Organisation::DedicatedHalt, 6, "foot6-sprayer-halt",
     "Six on foot, dedicated sprayer, searchers halt", "6, sprayer, halt"},
    {Organisation::DedicatedMoveOn, 6, "foot6-sprayer-continue",
     "Six on foot, dedicated sprayer, searchers move on", "6, sprayer, move on"},
    {Organisation::Vehicles, 1, "vehicle1", "One vehicle", "1 vehicle"},
    {Organisation::Vehicles, 2, "vehicle2", "Two vehicles", "2 vehicles"},
}};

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

FootOrganisation dispatchFoot(bool dedicatedSprayer, bool searchersContinue) {
    if (dedicatedSprayer) {
        return searchersContinue ? FootOrganisation::DedicatedMoveOn
                                 : FootOrganisation::DedicatedHalt;
    }
    return searchersContinue ? FootOrganisation::AllSprayMoveOn : FootOrganisation::AllSprayHalt;
}

std::span<const OrganisationFacts> organisationTable() {
    return kFacts;
}

const OrganisationFacts& factsOf(Organisation o) {
    return kFacts[static_cast<std::size_t>(o)];
}

std::optional<Organisation> organisationOfScreen(std::string_view screen) {
    for (const OrganisationFacts& f : kFacts) {
        if (screen == f.screen) {
            return f.organisation;
        }
    }
    return std::nullopt;
}

std::span<const OrganisationName> organisationNames() {
    return kNames;
}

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
    return QString::fromLatin1(factsOf(o).name) + (team == 0
                                                       ? QStringLiteral("; no team chosen")
                                                       : QStringLiteral("; team of %1").arg(team));
}

QString organisationShortName(Organisation o, int team) {
    if (const OrganisationName* n = organisationNamed(o, team)) {
        return QString::fromLatin1(n->shortName);
    }
    return organisationName(o, team);
}

}  // namespace vornell

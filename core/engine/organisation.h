#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string_view>

namespace vornell {

// The four foot organisations the selection screen's Next can open.
enum class FootOrganisation {
    DedicatedMoveOn,  // operate4DedSch
    DedicatedHalt,    // operate4DedHalt
    AllSprayMoveOn,   // Operate4AllSpSch
    AllSprayHalt,     // operate4AllSpHalt
};

// The foot Next's dispatch: the first matching row of sprayer x continue.
FootOrganisation dispatchFoot(bool dedicatedSprayer, bool searchersContinue);

// Every organisation a run can have: the four on foot and the vehicles.
enum class Organisation {
    DedicatedMoveOn,
    DedicatedHalt,
    AllSprayMoveOn,
    AllSprayHalt,
    Vehicles,
};

inline constexpr Organisation organisationOf(FootOrganisation foot) {
    switch (foot) {
        case FootOrganisation::DedicatedMoveOn:
            return Organisation::DedicatedMoveOn;
        case FootOrganisation::DedicatedHalt:
            return Organisation::DedicatedHalt;
        case FootOrganisation::AllSprayMoveOn:
            return Organisation::AllSprayMoveOn;
        case FootOrganisation::AllSprayHalt:
            return Organisation::AllSprayHalt;
    }
    return Organisation::AllSprayHalt;
}

// What every place that shows an organisation says of it: its operation screen (the name
// the tests and the scenario runner find it by, its caption and the pace of its TimeMove),
// the name of its way of searching, and the two choices that tell the foot organisations
// apart.
struct OrganisationFacts {
    Organisation organisation;
    const char* screen;   // the operation screen's objectName
    const char* caption;  // its window caption
    int tickMs;           // TimeMove's interval
    // The way of searching whatever the team, as the planner's legends name their series
    // ("All spray, the line halts"); each organisation's name below holds these words.
    const char* name;
    bool dedicatedSprayer;
    bool lineMovesOn;  // the line (or the searchers) carries on while a patch is treated
};

// Every organisation, in the order of the enumeration.
std::span<const OrganisationFacts> organisationTable();

const OrganisationFacts& factsOf(Organisation o);

// The organisation whose operation screen has objectName screen.
std::optional<Organisation> organisationOfScreen(std::string_view screen);

// An organisation with its team, as people name it: the one table of those names. Every
// place that names one (the session's table of runs, report and class file, the reference
// crews' window, the planner's table and tips, vornell-plan) takes it from here; the
// planner's legends name the way of searching, OrganisationFacts::name.
struct OrganisationName {
    Organisation organisation;
    int team;               // persons on foot, or vehicles
    const char* key;        // on the command line and in the planner's CSV: "foot5-halt"
    const char* name;       // wherever there is room: "Five on foot, all spray, the line halts"
    const char* shortName;  // in the tables' narrow columns: "5, all spray, halt"
};

// Every organisation a team can be chosen for: on foot by team (four, five, six), each all
// spray then with a dedicated sprayer, each halting then moving on; then one and two
// vehicles.
std::span<const OrganisationName> organisationNames();

// The row of organisation o with team, or none (no team chosen).
const OrganisationName* organisationNamed(Organisation o, int team);

// The organisation o with team as people name it, and its short form. A team outside the
// table (none chosen) is named by the way of searching and the team: "Vehicles; no team
// chosen".
QString organisationName(Organisation o, int team);
QString organisationShortName(Organisation o, int team);

// The same words in the language the program speaks, for the windows and the report; the
// files (the class file, vornell-plan's CSV) keep the English of organisationName().
QString organisationNameShown(Organisation o, int team);
QString organisationShortNameShown(Organisation o, int team);

}  // namespace vornell

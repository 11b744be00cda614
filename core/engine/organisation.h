#pragma once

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

// What every place that names or shows an organisation says of it: its operation screen
// (the name the tests and the scenario runner find it by, its caption and the pace of its
// TimeMove), the names people read, and the two choices that tell the foot organisations
// apart.
struct OrganisationFacts {
    Organisation organisation;
    const char* screen;   // the operation screen's objectName
    const char* caption;  // its window caption
    int tickMs;           // TimeMove's interval
    // As a trainee would name it: the session's table of runs, its report and class file.
    const char* name;
    // As the planner's charts name its series.
    const char* seriesName;
    bool dedicatedSprayer;
    bool lineMovesOn;  // the line (or the searchers) carries on while a patch is treated
};

// Every organisation, in the order of the enumeration.
std::span<const OrganisationFacts> organisationTable();

const OrganisationFacts& factsOf(Organisation o);

// The organisation whose operation screen has objectName screen.
std::optional<Organisation> organisationOfScreen(std::string_view screen);

}  // namespace vornell

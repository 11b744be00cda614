#pragma once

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

}  // namespace vornell

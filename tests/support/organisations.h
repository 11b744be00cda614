#pragma once

#include <string>
#include <vector>

#include "support/run.h"

namespace vornell::test {

// One run of each organisation, as a whole-run test plays it.
struct OrganisationCase {
    std::string name;
    std::string screen;  // the operation screen it opens
    Choice choice;
    int members;  // searchers or vehicles with a sight square
    // Left going, held near the 16-bit limit; else (the halting line and both dedicated
    // sprayer screens) it ends once its tick shows the results.
    bool heldAtLimit = true;
};

inline const std::vector<OrganisationCase>& organisationCases() {
    static const std::vector<OrganisationCase> cases{
        {"AllSprayMovingLine",
         "Operate4AllSpSch",
         {.team = "optFive", .cont = true, .sight = 15},
         5},
        {"AllSprayHaltingLine", "operate4AllSpHalt", {.team = "optFive", .sight = 15}, 5, false},
        {"DedicatedSprayerHalting",
         "operate4DedHalt",
         {.team = "optFive", .sprayer = true, .sight = 15},
         4,
         false},
        {"DedicatedSprayerMovingOn",
         "operate4DedSch",
         {.team = "optFive", .sprayer = true, .cont = true, .sight = 15},
         4,
         false},
        {"OneVehicle", "Vehicle4", {.vehicle = true, .team = "optOne", .sight = 40}, 1},
        {"TwoVehicles", "Vehicle4", {.vehicle = true, .team = "optTwo", .sight = 30}, 2},
    };
    return cases;
}

inline std::string caseName(const ::testing::TestParamInfo<OrganisationCase>& p) {
    return p.param.name;
}

}  // namespace vornell::test

#include "core/study/organisations.h"

#include <array>

namespace vornell {

namespace {

constexpr Selection foot(int team, bool sprayer, bool cont) {
    return {.vehicle = false, .team = team, .sprayer = sprayer, .cont = cont, .sight = 0};
}

constexpr Selection vehicles(int count) {
    return {.vehicle = true, .team = count, .sprayer = false, .cont = false, .sight = 0};
}

constexpr std::array<StudyOrganisation, 14> kOrganisations{{
    {"foot4-halt", "Four, all spray, halt", SearchMethod::AllSprayHalt, foot(4, false, false), 4,
     kSightMaxFoot},
    {"foot4-continue", "Four, all spray, continue", SearchMethod::AllSprayContinue,
     foot(4, false, true), 4, kSightMaxFoot},
    {"foot4-sprayer-halt", "Four, dedicated sprayer, halt", SearchMethod::SprayerHalt,
     foot(4, true, false), 4, kSightMaxFoot},
    {"foot4-sprayer-continue", "Four, dedicated sprayer, continue", SearchMethod::SprayerContinue,
     foot(4, true, true), 4, kSightMaxFoot},
    {"foot5-halt", "Five, all spray, halt", SearchMethod::AllSprayHalt, foot(5, false, false), 5,
     kSightMaxFoot},
    {"foot5-continue", "Five, all spray, continue", SearchMethod::AllSprayContinue,
     foot(5, false, true), 5, kSightMaxFoot},
    {"foot5-sprayer-halt", "Five, dedicated sprayer, halt", SearchMethod::SprayerHalt,
     foot(5, true, false), 5, kSightMaxFoot},
    {"foot5-sprayer-continue", "Five, dedicated sprayer, continue", SearchMethod::SprayerContinue,
     foot(5, true, true), 5, kSightMaxFoot},
    {"foot6-halt", "Six, all spray, halt", SearchMethod::AllSprayHalt, foot(6, false, false), 6,
     kSightMaxFoot},
    {"foot6-continue", "Six, all spray, continue", SearchMethod::AllSprayContinue,
     foot(6, false, true), 6, kSightMaxFoot},
    {"foot6-sprayer-halt", "Six, dedicated sprayer, halt", SearchMethod::SprayerHalt,
     foot(6, true, false), 6, kSightMaxFoot},
    {"foot6-sprayer-continue", "Six, dedicated sprayer, continue", SearchMethod::SprayerContinue,
     foot(6, true, true), 6, kSightMaxFoot},
    {"vehicle1", "One vehicle", SearchMethod::Vehicles, vehicles(1), 1, kSightMaxVehicle},
    {"vehicle2", "Two vehicles", SearchMethod::Vehicles, vehicles(2), 2, kSightMaxVehicle},
}};

}  // namespace

std::span<const StudyOrganisation> studyOrganisations() {
    return kOrganisations;
}

const StudyOrganisation* organisationByKey(std::string_view key) {
    for (const StudyOrganisation& o : kOrganisations) {
        if (key == o.key) {
            return &o;
        }
    }
    return nullptr;
}

Organisation organisationOf(SearchMethod method) {
    switch (method) {
        case SearchMethod::AllSprayHalt:
            return Organisation::AllSprayHalt;
        case SearchMethod::AllSprayContinue:
            return Organisation::AllSprayMoveOn;
        case SearchMethod::SprayerHalt:
            return Organisation::DedicatedHalt;
        case SearchMethod::SprayerContinue:
            return Organisation::DedicatedMoveOn;
        case SearchMethod::Vehicles:
            break;
    }
    return Organisation::Vehicles;
}

QString methodName(SearchMethod method) {
    return QString::fromLatin1(factsOf(organisationOf(method)).seriesName);
}

std::vector<int> sightsUpTo(int max) {
    std::vector<int> sights;
    for (int m = kSightMin; m <= max; m += kSightStep) {
        sights.push_back(m);
    }
    return sights;
}

}  // namespace vornell

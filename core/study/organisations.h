#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/engine/headless_run.h"

namespace vornell {

// The five ways of searching a study compares; each is one series on the planner's charts.
enum class SearchMethod { AllSprayHalt, AllSprayContinue, SprayerHalt, SprayerContinue, Vehicles };

// One organisation a study can play: a way of searching with its team, as the selection
// screen would choose it, and the sights that screen's slider allows. Its key and names are
// the organisation's row of organisationNames().
struct StudyOrganisation {
    const char* key = "";        // on the command line and in the CSV ("foot5-sprayer-halt")
    const char* name = "";       // "Five on foot, dedicated sprayer, searchers halt"
    const char* shortName = "";  // "5, sprayer, halt"
    SearchMethod method = SearchMethod::AllSprayHalt;
    Selection selection;  // everything but the sight
    int people = 0;       // who works: the whole team on foot, one officer per vehicle
    int sightMax = 0;     // metres; every organisation starts at 5
};

inline constexpr int kSightMin = 5;
inline constexpr int kSightStep = 5;
inline constexpr int kSightMaxFoot = 25;
inline constexpr int kSightMaxVehicle = 40;

// Every organisation, in the order the rows of a study come: those of organisationNames(),
// in its order.
std::span<const StudyOrganisation> studyOrganisations();

// The organisation of key, or none.
const StudyOrganisation* organisationByKey(std::string_view key);

// The organisation a way of searching plays.
Organisation organisationOf(SearchMethod method);

// The name of a way of searching whatever the team, as the charts' legends show it.
QString methodName(SearchMethod method);
// The same in the language the program speaks.
QString methodNameShown(SearchMethod method);

// The sights from 5 m to max in 5 m steps.
std::vector<int> sightsUpTo(int max);

}  // namespace vornell

/*
 * Turns the table of organisation names and facts into the study's own list and translates between
 * ways of searching and organisations. The list is built once, on first use, and every lookup
 * reads that one copy. Pointers to its entries therefore stay good and serve as identity: other
 * code compares organisations and groups runs by address. methodOf() and organisationOf() are
 * inverses and have to change together.
 */
#include "core/study/organisations.h"

#include <QCoreApplication>

#include <vector>

namespace vornell {

namespace {

SearchMethod methodOf(Organisation o) {
    switch (o) {
        case Organisation::AllSprayHalt:
            return SearchMethod::AllSprayHalt;
        case Organisation::AllSprayMoveOn:
            return SearchMethod::AllSprayContinue;
        case Organisation::DedicatedHalt:
            return SearchMethod::SprayerHalt;
        case Organisation::DedicatedMoveOn:
            return SearchMethod::SprayerContinue;
        // The switch has no default, so a compiler can warn when a new enumerator is left out. The
        // return after it answers for Vehicles.
        case Organisation::Vehicles:
            break;
    }
    return SearchMethod::Vehicles;
}

StudyOrganisation studyOrganisation(const OrganisationName& n) {
    const bool vehicle = n.organisation == Organisation::Vehicles;
    const OrganisationFacts& facts = factsOf(n.organisation);
    // The sight of 0 lies below kSightMin and only holds the place until a sight is chosen.
    return {.key = n.key,
            .name = n.name,
            .shortName = n.shortName,
            .method = methodOf(n.organisation),
            .selection = {.vehicle = vehicle,
                          .team = n.team,
                          .sprayer = facts.dedicatedSprayer,
                          .cont = facts.lineMovesOn,
                          .sight = 0},
            // On foot the whole team works; one officer per vehicle.
            .people = n.team,
            .sightMax = vehicle ? kSightMaxVehicle : kSightMaxFoot};
}

const std::vector<StudyOrganisation>& organisations() {
    // Initialised once, even if several threads ask first at the same moment, and never changed
    // after that, so no entry moves.
    static const std::vector<StudyOrganisation> all = [] {
        std::vector<StudyOrganisation> out;
        for (const OrganisationName& n : organisationNames()) {
            out.push_back(studyOrganisation(n));
        }
        return out;
    }();
    return all;
}

}  // namespace

std::span<const StudyOrganisation> studyOrganisations() {
    return organisations();
}

const StudyOrganisation* organisationByKey(std::string_view key) {
    for (const StudyOrganisation& o : organisations()) {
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

// The untranslated name, the same whatever language the program speaks.
QString methodName(SearchMethod method) {
    return QString::fromLatin1(factsOf(organisationOf(method)).name);
}

// Looked up at each call, so it follows a change of language.
QString methodNameShown(SearchMethod method) {
    return QCoreApplication::translate("vornell::Organisation",
                                       factsOf(organisationOf(method)).name);
}

// Both ends are included: 25 gives 5, 10, 15, 20 and 25, while 12 stops at 10. A max below 5 gives
// an empty list.
std::vector<int> sightsUpTo(int max) {
    std::vector<int> sights;
    for (int m = kSightMin; m <= max; m += kSightStep) {
        sights.push_back(m);
    }
    return sights;
}

}  // namespace vornell

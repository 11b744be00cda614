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
     kFootTickMs, "Dedicated sprayer, searchers move on", "Dedicated sprayer, searchers move on",
     true, true},
    {Organisation::DedicatedHalt, "operate4DedHalt", "Operate Dedicated sprayer Seachers halt",
     kFootTickMs, "Dedicated sprayer, searchers halt", "Dedicated sprayer, searchers halt", true,
     false},
    {Organisation::AllSprayMoveOn, "Operate4AllSpSch",
     "Operate - All spray - move when not spraying.", kFootTickMs, "All spray, the line moves on",
     "All spray, line moves on", false, true},
    {Organisation::AllSprayHalt, "operate4AllSpHalt", "Operate All spray Halt while spraying",
     kFootTickMs, "All spray, the line halts", "All spray, line halts", false, false},
    {Organisation::Vehicles, "Vehicle4", "Vehicle search and spray", kVehicleTickMs, "Vehicles",
     "Vehicles", false, false},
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

}  // namespace vornell

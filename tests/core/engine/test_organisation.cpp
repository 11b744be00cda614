#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/engine/organisation.h"

namespace vornell {
namespace {

// Every name the table gives an organisation leads back to it alone, and the two choices
// it records are the ones the selection's Next opens it by.
TEST(OrganisationTable, NamesAndChoicesLeadBackToTheirOrganisation) {
    std::set<std::string> screens;
    std::set<std::string> names;
    for (const OrganisationFacts& f : organisationTable()) {
        EXPECT_EQ(&factsOf(f.organisation), &f);
        EXPECT_EQ(organisationOfScreen(f.screen), f.organisation) << f.screen;
        screens.insert(f.screen);
        names.insert(f.name);
        if (f.organisation != Organisation::Vehicles) {
            EXPECT_EQ(organisationOf(dispatchFoot(f.dedicatedSprayer, f.lineMovesOn)),
                      f.organisation)
                << f.name;
            EXPECT_EQ(f.tickMs, factsOf(Organisation::AllSprayMoveOn).tickMs) << f.name;
        }
    }
    EXPECT_EQ(screens.size(), organisationTable().size());
    EXPECT_EQ(names.size(), organisationTable().size());
    EXPECT_FALSE(organisationOfScreen("Result5"));
    EXPECT_FALSE(organisationOfScreen("operate4dedsch")) << "names are matched exactly";
}

}  // namespace
}  // namespace vornell

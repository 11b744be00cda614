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

// Each organisation with its team has one row of names, found again by its organisation and
// team; each name holds the words of its way of searching, as the planner's legend shows
// them. A team the table lacks (none chosen) is named by the way of searching and that.
TEST(OrganisationNames, EachRowIsFoundByItsOrganisationAndTeamAndNamesItsWayOfSearching) {
    std::set<std::string> keys;
    std::set<std::string> names;
    std::set<std::string> shortNames;
    for (const OrganisationName& n : organisationNames()) {
        EXPECT_EQ(organisationNamed(n.organisation, n.team), &n) << n.key;
        keys.insert(n.key);
        names.insert(n.name);
        shortNames.insert(n.shortName);
        if (n.organisation != Organisation::Vehicles) {
            QString way = QString::fromLatin1(factsOf(n.organisation).name);
            way[0] = way[0].toLower();
            EXPECT_TRUE(QString::fromLatin1(n.name).endsWith(QStringLiteral(", ") + way)) << n.name;
        }
    }
    EXPECT_EQ(keys.size(), 14u);
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(shortNames.size(), 14u);
    EXPECT_EQ(organisationName(Organisation::DedicatedHalt, 5),
              "Five on foot, dedicated sprayer, searchers halt");
    EXPECT_EQ(organisationShortName(Organisation::Vehicles, 2), "2 vehicles");
    EXPECT_EQ(organisationName(Organisation::AllSprayHalt, 0),
              "All spray, the line halts; no team chosen");
    EXPECT_EQ(organisationShortName(Organisation::Vehicles, 0), "Vehicles; no team chosen");
    EXPECT_FALSE(organisationNamed(Organisation::Vehicles, 4));
}

}  // namespace
}  // namespace vornell

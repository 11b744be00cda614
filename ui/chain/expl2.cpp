#include "ui/chain/expl2.h"

#include <QPushButton>

#include "core/engine/run_start.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/keys.h"

namespace vornell {

Expl2::Expl2(QWidget* parent) : Window(parent) {
    setupWindow(*this, QStringLiteral("Expl2"), tr("Explanation"), colour::windowFace);
    const Look text{.points = 9.75};
    addLabel(this, QStringLiteral("lblDesc"),
             tr("The simulation represents a section about 1 km long and 400 m "
                "wide  of clumpy vegetation.The complete square km would require "
                "very large computing capacity. Patches represented by clusters of "
                "black dots lie at the base of some of the clumps."),
             {40, 16, 673, 57}, text);
    addLabel(this, QStringLiteral("lblTasks"),
             tr("There are 3 elements.1 finding the patch.2 Marking the patch. 3 "
                "Spraying the patch. These may all be carried out by the same person "
                "or divided so that say 4 people search, 1 marks and 1 treats. A "
                "dedicated marker has not been simulated."),
             {40, 88, 673, 57}, text);
    addLabel(this, QStringLiteral("lblAssump"),
             tr("The following assumptions apply.1 All control will be of "
                "individual patches using hand sprayer. 2 Search will be carried "
                "out by marching in line abreast. 3 Field Officers will march at 1 "
                "m/s (3.6 km/h). 4 It will take 20 s to apray a patch using 20 ml of "
                "pesticide and 40 s for a searcher to reach a patch and get back in "
                "line. Officers left behind move more quickly to catch up."),
             {40, 160, 673, 73}, text);
    addLabel(this, QStringLiteral("lblChoice"),
             tr("You can choose:-1 The number in the team up to 6. 2 The spacing "
                "in the line abreast up to 50 m. 3 Whether the whole team waits "
                "while a patch is treated (or the dedicated sprayer arrives) or "
                "proceeds. In the latter case alignment may become difficult."),
             {40, 248, 673, 57}, text);
    addLabel(this, QStringLiteral("lblOp"),
             tr("During operation the searching officers may move off line. This "
                "must be corrected using left, right and ahead (L,R,A) controls. "
                "These may require a double click to activate."),
             {40, 320, 673, 41}, text);
    addLabel(this, QStringLiteral("lblRealign"),
             tr("If searchers have become far out of line you may \"realign\". This "
                "is assumed to take 2 min."),
             {40, 376, 673, 25}, text);
    addLabel(this, QStringLiteral("lblVehicle"),
             tr("Search and spray may be carried out by vehicle. A vehicle  is "
                "assumed to move at c 11 km/h. It is assumed that 2 "
                "searchers/sprayers will stand in the back. Patches are likely to "
                "be seen from further away than by a searcher on foot. A vehicle "
                "moves in a straight line. It takes 1 min for an officer to get to a "
                "patch treat it and return to the vehicle. The vehicle does not move "
                "in that time."),
             {40, 416, 673, 73}, text);
    addLabel(this, QStringLiteral("lblRepos"),
             tr("Repositing at the end of the search strip is assumed to take 2 min "
                "with vehicle search and 5 min with foot search."),
             {88, 504, 569, 33}, text);
    // Vornell's own line beneath the description: the keys of play.
    addLabel(this, QStringLiteral("lblKeys"),
             tr("Keys of play: P or the space bar Pause/Resume; 1 to 6 Spray of "
                "searcher or vehicle 1 to 6, with Shift L, with Alt A, with Ctrl R, "
                "with Ctrl+Shift Stay; M Move, A Align, T Stay, S Show All; Return "
                "Next."),
             {40, 541, 737, 30}, {.points = 8.25});
    auto* next = addButton(this, QStringLiteral("cmdNext"), tr("Next"), {728, 504, 49, 33},
                           {.points = 9.75});
    connect(next, &QPushButton::clicked, this, &Expl2::nextClicked);
    clickOnReturn(this, {next});
}

void Expl2::load(SimulationState& s, Rng& rng, std::uint32_t seed) {
    explanationLoad(s, rng, seed);
}

}  // namespace vornell

#include "screens/title1.h"

#include <QPushButton>

#include "engine/run_start.h"
#include "platform/frame.h"

namespace vornell {

Title1::Title1(QWidget* parent) : Window(parent) {
    setupWindow(*this, QStringLiteral("Title1"), QStringLiteral("Title"), colour::windowFace);
    addLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Vornell"), {200, 192, 289, 129},
             {.points = 24, .bold = true});
    addLabel(this, QStringLiteral("lblwait"),
             QStringLiteral("After clicking \"Next\" please wait while the computer generates "
                            "the problem. "),
             {240, 344, 209, 65}, {.points = 12});
    cmdNext_ = addButton(this, QStringLiteral("cmdNext"), QStringLiteral("Next"),
                         {656, 512, 81, 33}, {.points = 9.75});
    connect(cmdNext_, &QPushButton::clicked, this, &Title1::nextClicked);
}

void Title1::load(SimulationState& s, Rng& rng, std::uint32_t seed) {
    titleLoad(s, rng, seed);
}

}  // namespace vornell

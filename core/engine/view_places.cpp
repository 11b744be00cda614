#include "core/engine/view_places.h"

#include <cstddef>

namespace vornell {

namespace {

// The moving dedicated screen's Stay boxes, one a row beside the row's steering boxes;
// row 6 stands apart, off to the left, and is never shown.
constexpr std::array<QRect, kSearchers + 1> movingDedicatedStay() {
    std::array<QRect, kSearchers + 1> stay{};
    for (int k = 1; k < kSearchers; ++k) {
        stay[static_cast<std::size_t>(k)] = QRect(616, 264 + 32 * (k - 1), 49, 25);
    }
    stay[kSearchers] = QRect(512, 168, 81, 33);
    return stay;
}

// In the order of Organisation.
const std::array<ViewPlaces, 5> kPlaces{{
    {.scaleBar = {24, 528, 200, 17},
     .endNotice = {584, 512, 121, 33},
     .haltDisplay = {608, 432, 129, 25},
     .sprayingDisplay = {608, 472, 129, 25},
     .stay = movingDedicatedStay()},
    {.scaleBar = {24, 536, 200, 17},
     .endNotice = {608, 536, 81, 33},
     .haltDisplay = {608, 456, 129, 25},
     .sprayingDisplay = {608, 488, 129, 25}},
    {.scaleBar = {16, 544, 200, 17}, .endNotice = {624, 512, 81, 57}},
    // The clock's captions reach 2 px into the view.
    {.scaleBar = {32, 536, 200, 17},
     .endNotice = {584, 520, 81, 33},
     .clockCaptions = {QRect(648, 8, 57, 25), QRect(648, 40, 57, 25)}},
    {.scaleBar = {440, 528, 200, 17}},
}};

}  // namespace

const ViewPlaces& viewPlaces(Organisation o) {
    return kPlaces[static_cast<std::size_t>(o)];
}

ViewCovers viewCovers(Organisation o, const Controls& c) {
    const ViewPlaces& p = viewPlaces(o);
    ViewCovers covers;
    const auto add = [&covers](bool shown, const QRect& place) {
        if (shown && !place.isEmpty()) {
            covers.add(place);
        }
    };
    add(true, p.scaleBar);
    add(c.endNotice, p.endNotice);
    for (const QRect& caption : p.clockCaptions) {
        add(true, caption);
    }
    add(c.halt.visible, p.haltDisplay);
    add(c.spraying.visible, p.sprayingDisplay);
    // Row 6 of the moving dedicated screen is never shown.
    for (int k = 1; k < kSearchers; ++k) {
        add(c.stay[static_cast<std::size_t>(k)].visible, p.stay[static_cast<std::size_t>(k)]);
    }
    return covers;
}

}  // namespace vornell

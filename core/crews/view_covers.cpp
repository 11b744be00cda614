/*
 * Collects the view's covered rectangles for one organisation: fixed ones go in unconditionally,
 * the others only while their control is shown. The list is built afresh on each call, so it holds
 * for the control state passed in and must be asked for again when that changes.
 */
#include "core/crews/view_covers.h"

namespace vornell {

std::vector<QRect> viewCovers(Organisation o, const Controls& c) {
    std::vector<QRect> covers;
    const auto add = [&covers](bool shown, const QRect& place) {
        if (shown) {
            covers.push_back(place);
        }
    };
    switch (o) {
        case Organisation::AllSprayMoveOn:
            add(true, {16, 544, 200, 17});  // the scale bar
            add(c.endNotice, {624, 512, 81, 57});
            break;
        case Organisation::AllSprayHalt:
            add(true, {648, 8, 57, 25});  // lblsec and lblMin reach 2 px into the view
            add(true, {648, 40, 57, 25});
            add(true, {32, 536, 200, 17});
            add(c.endNotice, {584, 520, 81, 33});
            break;
        case Organisation::DedicatedHalt:
            add(true, {24, 536, 200, 17});
            add(c.endNotice, {608, 536, 81, 33});
            add(c.halt.visible, {608, 456, 129, 25});
            add(c.spraying.visible, {608, 488, 129, 25});
            break;
        case Organisation::DedicatedMoveOn:
            add(true, {24, 528, 200, 17});
            add(c.endNotice, {584, 512, 121, 33});
            add(c.halt.visible, {608, 432, 129, 25});
            add(c.spraying.visible, {608, 472, 129, 25});
            // Each searcher's Stay box; row 6 stands apart but is never shown.
            for (int k = 1; k < kSearchers; ++k) {
                // QRect takes x, y, width and height. Rows stand 32 px apart, so searcher 3's box
                // starts at y 264 + 64 = 328 and, being 25 px tall, leaves 7 px before the next.
                add(c.stay[k].visible, {616, 264 + 32 * (k - 1), 49, 25});
            }
            break;
        case Organisation::Vehicles:
            add(true, {440, 528, 200, 17});
            break;
    }
    return covers;
}

}  // namespace vornell

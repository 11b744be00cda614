#pragma once

#include <QRect>
#include <array>
#include <vector>

#include "core/engine/organisation.h"
#include "core/operation/controls.h"

namespace vornell {

// The places of an operation screen's controls that stand over the view (x 0..649,
// y 0..572): the screens put their controls there, and a dot drawn under one that shows
// is not seen. An empty place is a control the screen does not have over the view. The
// aids stand beneath the view, in a band of their own.
struct ViewPlaces {
    QRect scaleBar{};                          // Label1, "100 m"
    QRect endNotice{};                         // lblOver
    std::array<QRect, 2> clockCaptions{};      // lblsec and lblMin
    QRect haltDisplay{};                       // lblHalt
    QRect sprayingDisplay{};                   // lblSpraying
    std::array<QRect, kSearchers + 1> stay{};  // chkStayk
};

const ViewPlaces& viewPlaces(Organisation o);

// Where the controls of organisation o's screen stand over the view while the controls are
// as c shows them.
std::vector<QRect> viewCovers(Organisation o, const Controls& c);

}  // namespace vornell

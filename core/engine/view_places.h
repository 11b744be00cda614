#pragma once

#include <QRect>
#include <array>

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

// The places that controls cover over the view at one moment: at most the scale bar, the
// end notice, two clock captions, the two displays and five Stay boxes. Held in place, so
// that asking every tick costs no allocation.
class ViewCovers {
  public:
    static constexpr int kMost = 11;

    void add(const QRect& place) { places_[static_cast<std::size_t>(count_++)] = place; }
    const QRect* begin() const { return places_.data(); }
    const QRect* end() const { return places_.data() + count_; }
    int size() const { return count_; }

  private:
    std::array<QRect, kMost> places_{};
    int count_ = 0;
};

// Where the controls of organisation o's screen stand over the view while the controls are
// as c shows them.
ViewCovers viewCovers(Organisation o, const Controls& c);

}  // namespace vornell

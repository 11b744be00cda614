#pragma once

#include <set>
#include <utility>

#include "core/base/canvas.h"

namespace vornell::test {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the canvas in the given colour.
inline Pixels pixelsOf(const Canvas& c, QRgb colour) {
    Pixels found;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y) == colour) {
                found.emplace(x, y);
            }
        }
    }
    return found;
}

}  // namespace vornell::test

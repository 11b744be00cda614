/*
 * Applies a steering click to a whole row: with Left checked, clicking Right only clears; a second
 * click checks Right.
 */
#include "core/operation/controls.h"

namespace vornell {

void clickSteer(Controls& c, int k, int which) {
    auto& row = c.steer[k];
    bool anyChecked = false;
    for (const Box& box : row) {
        anyChecked = anyChecked || box.checked;
    }
    for (Box& box : row) {
        box.checked = false;
    }
    if (!anyChecked) {
        row[which].checked = true;
    }
}

}  // namespace vornell

#pragma once

#include <QRect>
#include <vector>

#include "core/engine/organisation.h"
#include "core/operation/controls.h"

namespace vornell {

// Where the controls of organisation o's operation screen stand over the view while the
// controls are as c shows them: a dot drawn under one is not seen. These are the screens'
// own places (the aids stand beneath the view), and a test holds them to the real windows.
std::vector<QRect> viewCovers(Organisation o, const Controls& c);

}  // namespace vornell

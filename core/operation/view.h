#pragma once

#include <QRgb>

namespace vornell {

// The view of the field that an operation tick draws on: the operation screen's whole
// client area, in its background colour.
inline constexpr int kViewWidth = 792;
inline constexpr int kViewHeight = 573;
inline constexpr QRgb kViewBackground = 0xffffe0c0u;  // RGB(255, 224, 192)

}  // namespace vornell

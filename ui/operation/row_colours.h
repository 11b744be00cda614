#pragma once

#include <QColor>

namespace vornell {

// Box and caption colours of searcher k's row (k from 1), one colour a searcher on every
// operation screen, foot or vehicle.
QColor rowColour(int k);
QColor rowSprayColour(int k);
QColor rowCaptionColour(int k);

}  // namespace vornell

#pragma once

#include <QIcon>
#include <QImage>

namespace vornell {

// The program's icon, drawn here rather than loaded so that no image plugin is needed:
// the field, its clumps, a patch and the line of searchers. At 24 px and below a simpler
// drawing with fewer, larger shapes keeps it legible.
QIcon programIcon();

// The icon at size x size px, as programIcon holds it.
QImage programIconImage(int size);

}  // namespace vornell

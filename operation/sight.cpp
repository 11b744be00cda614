#include "operation/sight.h"

namespace vornell {

void drawCluster(Canvas& canvas, int x, int y, Cluster cluster) {
    canvas.plot(x, y);
    if (cluster == Cluster::Single) {
        return;
    }
    canvas.plot(x + 2, y);
    canvas.plot(x - 2, y);
    canvas.plot(x, y + 2);
    canvas.plot(x, y - 2);
    if (cluster == Cluster::Five) {
        return;
    }
    canvas.plot(x + 3, y + 3);
    canvas.plot(x - 3, y + 3);
    canvas.plot(x + 3, y - 3);
    canvas.plot(x - 3, y - 3);
}

}  // namespace vornell

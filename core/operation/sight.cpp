/*
 * Plots a dot cluster in one canvas call, using as many leading offset pairs of the shared tables
 * as dotsOf gives.
 */
#include "core/operation/sight.h"

#include <array>
#include <span>

namespace vornell {

void drawCluster(Canvas& canvas, int x, int y, Cluster cluster) {
    const auto dots = static_cast<std::size_t>(dotsOf(cluster));
    canvas.plots(x, y, std::span<const int>(kClusterDx).first(dots),
                 std::span<const int>(kClusterDy).first(dots), canvas.foreColor());
}

}  // namespace vornell

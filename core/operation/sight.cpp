#include "core/operation/sight.h"

#include <array>
#include <span>

namespace vornell {

namespace {

// A cluster's dots around its patch: the first one for a single dot, five, or all nine.
constexpr std::array<int, 9> kClusterDx{0, 2, -2, 0, 0, 3, -3, 3, -3};
constexpr std::array<int, 9> kClusterDy{0, 0, 0, 2, -2, 3, 3, -3, -3};

}  // namespace

void drawCluster(Canvas& canvas, int x, int y, Cluster cluster) {
    const std::size_t dots = cluster == Cluster::Single ? 1 : cluster == Cluster::Five ? 5 : 9;
    canvas.plots(x, y, std::span<const int>(kClusterDx).first(dots),
                 std::span<const int>(kClusterDy).first(dots), canvas.foreColor());
}

}  // namespace vornell

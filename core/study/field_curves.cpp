/*
 * Evaluates two closed formulas for the share of patches detected at a given line spacing; both
 * are stateless and test the spacing before dividing by it.
 */
#include "core/study/field_curves.h"

#include <cmath>
#include <numbers>

namespace vornell {

double parallelSweepDetection(double sweepWidth, double spacing) {
    if (spacing <= 0) {
        return 1.0;
    }
    return std::erf(std::sqrt(std::numbers::pi) / 2.0 * sweepWidth / spacing);
}

double randomSearchDetection(double sweepWidth, double spacing) {
    if (spacing <= 0) {
        return 1.0;
    }
    return 1.0 - std::exp(-sweepWidth / spacing);
}

}  // namespace vornell

#pragma once

namespace vornell {

// What a field crew would expect to find, from search theory's lateral-range models: a
// searcher detects a patch with an effective sweep width W (the width of ground a perfect
// detector would clear, the real eyes' misses and extra sightings balancing out), the
// line's members stand S apart. The chance that a patch is detected:
//   parallel sweeps (an ordered line):  erf(sqrt(pi) / 2 x W / S)
//   random search (no order at all):    1 - exp(-W / S)
// Both take metres and give a share 0..1; a spacing of 0 or less detects everything.
double parallelSweepDetection(double sweepWidth, double spacing);
double randomSearchDetection(double sweepWidth, double spacing);

// The line's spacing for a sight: twice the distance a patch can be seen from.
inline constexpr double spacingForSight(double sightMetres) {
    return 2.0 * sightMetres;
}

}  // namespace vornell

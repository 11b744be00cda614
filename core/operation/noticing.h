#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/operation/sight.h"
#include "core/state/run_log.h"
#include "core/state/simulation_state.h"

namespace vornell {

// How a patch in a sight square comes to be seen. Sure: the moment it lies in the square,
// as the rules have it. The field presets: by chance, the nearer the likelier, so that one
// straight pass past a patch finds it as often as a field trial finds such targets.
enum class Detection { Sure, Easy, Average, Hard };

inline constexpr Detection kDetections[] = {Detection::Sure, Detection::Easy, Detection::Average,
                                            Detection::Hard};

// The word a file or a command line writes for d: sure, easy, average, hard.
std::string_view detectionKey(Detection d);
// The choice a key names, in any case, or none.
std::optional<Detection> detectionFromKey(std::string_view key);
// The choice as the selection screen and the results name it: "Sure (the rules)",
// "Field: easy targets", "Field: average", "Field: hard targets".
std::string_view detectionName(Detection d);

// The sweep width of d as a multiple of the sight distance: 1.8, 1.6 and 0.7 for the
// field presets; 2 for Sure, the whole width of the sight square, every patch in it seen.
double sweepWidthShare(Detection d);

// The sweep width W in metres of d at a sight distance of sightDistance m: the width of
// ground a straight pass clears of patches, on average, counting every patch it notices
// wherever it lies. The field-expected curves of a line at spacing S use coverage W / S.
double sweepWidthMetres(Detection d, int sightDistance);

// The note the results and the debrief show for a field preset: "Detection: Field: hard
// targets, sweep width 0.7 x sight = 10.5 m"; an empty text under Sure, which needs none.
std::string detectionNote(Detection d, int sightDistance);

// Radius of a patch, m: the chance of noticing falls with the distance to its edge.
inline constexpr double kPatchRadiusM = 0.5;
// The nearest the noticing treats a patch's edge as being, m.
inline constexpr double kNearestEdgeM = 0.5;

// The sweep width in metres that one straight pass of a searcher past a patch gives at
// noticing constant c, the square of half-width sightPx px truncating it: the patch passes
// the searcher 1 px a tick at every whole lateral offset x, |x| <= sightPx, meeting every
// row of the square once; at each tick it is noticed with chance 1 - exp(-c / d^3), d the
// distance in metres to its edge; the offsets' chances summed, each worth 0.5 m.
double passSweepWidth(double c, int sightPx);

// The noticing constant (m^3 a tick) at which a straight pass gives a sweep width of
// sweepWidthM metres in squares of half-width sightPx, found by bisection on passSweepWidth,
// which grows with c. Zero or less gives 0; a width no pass can reach (the square's whole
// width and more) gives infinity.
double noticingConstant(double sweepWidthM, int sightPx);

// A run's noticing in a field preset. Each patch has a threshold drawn once, at the start,
// from a generator of its own seeded from the field's seed: the run's generator and its
// draws are the rules' alone. Every tick each searcher adds c / d^3 to the hazard of every
// patch in its square; a patch is noticed once its hazard reaches its threshold (an
// exponential draw, so that each tick's chance is 1 - exp(-c / d^3)) and stays noticed.
struct FieldNoticing {
    Detection detection = Detection::Sure;
    double constant = 0;
    std::vector<double> threshold;      // 1..patchCount
    std::vector<double> hazard;         // 1..patchCount
    std::vector<std::uint8_t> noticed;  // 1..patchCount: 1 once noticed
    // The first tick (tickCount) at which each patch was noticed, 0 while it is not.
    std::vector<int> noticedAt;

    friend bool operator==(const FieldNoticing&, const FieldNoticing&) = default;
};

// The noticing of a run in preset d on the field of seed, its patches as the record holds
// them (their count is the field's). Reads: patchCount, sightPx, sightDistance.
FieldNoticing startNoticing(const SimulationState& s, Detection d, std::uint32_t seed);

// Noticing phase: every member 1..lastMember, moving or standing, looks at every patch in
// its sight square where the patch drawing finds them. Reads: patchX, patchY, scrollY,
// searcher positions, sightPx, tickCount.
void noticePhase(const SimulationState& s, int lastMember, FieldNoticing& n);

// True when patch i may be drawn: always under Sure (no noticing), else once noticed.
inline bool noticedPatch(const FieldNoticing* n, int i) {
    return n == nullptr || n->noticed[static_cast<std::size_t>(i)] != 0;
}

// The lowest-numbered patch in searcher k's sight square that may be drawn (noticed, or
// any under Sure), or 0: what a searcher can treat is what it has noticed.
inline int firstNoticedPatchInSight(const SimulationState& s, int k, const FieldNoticing* n) {
    for (int i = 1; i <= s.patchCount; ++i) {
        if (inSight(s, k, s.patchX[i], s.patchY[i] - s.scrollY) && noticedPatch(n, i)) {
            return i;
        }
    }
    return 0;
}

// Notes in log which patches n has noticed so far, and that the run plays a field preset.
void noteNoticed(const FieldNoticing& n, RunLog& log);

// Drops from seen the patches not yet noticed: what the window does not show, nobody knows.
void keepNoticed(const FieldNoticing* n, SeenPatches& seen);

}  // namespace vornell

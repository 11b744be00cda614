#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vornell {

using i16 = std::int16_t;

// Sizes of the record's fixed arrays. Every array is indexed from 1; index 0 exists in
// storage and is never used.
inline constexpr int kGeneratedClumps = 2250;
inline constexpr int kSearchers = 6;
inline constexpr int kSprayerRequests = 5;  // only searchers 1..5 call the dedicated sprayer
inline constexpr int kScatterBlocks = 7;
inline constexpr int kScatterDots = 200;

// The line of searchers stands at this screen y; larger y is behind the line.
inline constexpr int kLineY = 200;
// A sprayed patch is moved to this x, off the field and out of every sight square.
inline constexpr int kSprayedX = 1000;

using SearcherArray = std::array<i16, kSearchers + 1>;
using SprayerArray = std::array<i16, kSprayerRequests + 1>;
using SprayerWalkArray = std::array<double, kSprayerRequests + 1>;
using ClumpArray = std::array<i16, kGeneratedClumps + 1>;
using ScatterOrigins = std::array<i16, kScatterBlocks + 1>;
using ScatterDots = std::array<std::array<i16, kScatterDots + 1>, kScatterBlocks + 1>;

// The one record through which every screen of a run works. It starts zero-filled, lives
// for the whole run and is never saved. Positions are whole pixels (1 px = 0.5 m); field
// coordinates for clumps, patches and scatter blocks, screen coordinates for the searchers
// and everything drawn, with screen y = field y - scrollY. The fields stand in the order
// the record declares them.
struct SimulationState {
    i16 lineLeftX = 0;             // screen x of searcher 1's lane centre; left of the search strip
    i16 reposMinutes = 0;          // minutes spent repositioning between strips (results)
    i16 minutesPerSqKm = 0;        // minutes to search and spray 1 km2 (results)
    i16 teamSize = 0;              // persons or vehicles chosen
    i16 searcherCount = 0;         // searchers (or vehicles) walking the line
    i16 sightDistance = 0;         // m; also the line keeping's minimum gap in px
    ClumpArray clumpX{};           // field x of every generated clump; 0 marks a removed clump
    ClumpArray clumpY{};           // field y of every generated clump; 0 marks a removed clump
    i16 patchCount = 0;            // patches in the field, 10..82
    std::vector<i16> fieldClumpX;  // surviving clumps, 1..clumpCount, made at an operation load
    std::vector<i16> fieldClumpY;
    std::vector<i16> patchX;  // 1..patchCount; x becomes kSprayedX once sprayed
    std::vector<i16> patchY;
    i16 clumpCount = 0;  // surviving clumps
    i16 scrollY = 0;     // field y at the top edge of the view
    i16 tickCount = 0;   // ticks of the run, plus 240 for each realignment
    i16 elapsedSeconds = 0;
    i16 elapsedMinutes = 0;
    SearcherArray searcherX{};  // screen position of each searcher's dot
    SearcherArray searcherY{};
    i16 sightPx = 0;             // half-width of a sight square, 2 x sightDistance
    i16 sightInnerPx = 0;        // floor(sightPx / 3)
    i16 sightMiddlePx = 0;       // floor(2 x sightPx / 3)
    i16 sprayTicksTotal = 0;     // sum of sprayTicks, or the halt count on the halting line
    SearcherArray sprayTicks{};  // countdown of each searcher's spray action
    SearcherArray sprayBusy{};   // 1 while the searcher (or the sprayer for it) is at a patch
    i16 patchesSprayed = 0;
    i16 patchesOutside = 0;  // of those, sprayed outside the search strip
    i16 foundPatchX = 0;     // screen position of the patch most recently found
    i16 foundPatchY = 0;
    SearcherArray sprayCheckTicks{};  // ticks the Spray box has been seen checked
    i16 patchesInStrip = 0;
    i16 areaHa = 0;
    SearcherArray sprayMarkX{};  // where a searcher's patch under treatment lies
    SearcherArray sprayMarkY{};  // 0 means no mark
    i16 sprayerX = 0;            // the dedicated sprayer's standing point
    i16 sprayerY = 0;
    SprayerArray sprayerSprayTicks{};   // treatment ticks left for searcher k's patch
    SprayerWalkArray sprayerOffsetX{};  // distances to searcher k's patch at the hand-over
    SprayerWalkArray sprayerOffsetY{};
    SprayerWalkArray walkTicks{};  // length of that walk, floor(distance x 3 / 4)
    i16 walkX = 0;                 // the walking sprayer's position in the current tick
    i16 walkY = 0;
    i16 sprayerHomeX = 0;             // x toward which the waiting sprayer moves
    ScatterOrigins scatterOriginX{};  // field origin of each scatter block
    ScatterOrigins scatterOriginY{};
    ScatterDots scatterDotX{};  // offset of each dot from its block's origin
    ScatterDots scatterDotY{};
    i16 densityPerSqKm = 0;  // patches per km2 of the whole field (results)
};

// Which fields a visitor is shown: the bulky generated field only on request.
enum class FieldSet { Run, RunAndField };

// Calls visit(name, value) for every field of the record in declaration order. value is an
// i16, a double, a std::array or std::vector of i16 or double, or ScatterDots. The
// generated field (clumps and scatter blocks) is included only with FieldSet::RunAndField.
template <class State, class Visitor>
void visitFields(State& s, FieldSet set, Visitor&& visit) {
    const bool field = set == FieldSet::RunAndField;
    visit("lineLeftX", s.lineLeftX);
    visit("reposMinutes", s.reposMinutes);
    visit("minutesPerSqKm", s.minutesPerSqKm);
    visit("teamSize", s.teamSize);
    visit("searcherCount", s.searcherCount);
    visit("sightDistance", s.sightDistance);
    if (field) {
        visit("clumpX", s.clumpX);
        visit("clumpY", s.clumpY);
    }
    visit("patchCount", s.patchCount);
    if (field) {
        visit("fieldClumpX", s.fieldClumpX);
        visit("fieldClumpY", s.fieldClumpY);
    }
    visit("patchX", s.patchX);
    visit("patchY", s.patchY);
    visit("clumpCount", s.clumpCount);
    visit("scrollY", s.scrollY);
    visit("tickCount", s.tickCount);
    visit("elapsedSeconds", s.elapsedSeconds);
    visit("elapsedMinutes", s.elapsedMinutes);
    visit("searcherX", s.searcherX);
    visit("searcherY", s.searcherY);
    visit("sightPx", s.sightPx);
    visit("sightInnerPx", s.sightInnerPx);
    visit("sightMiddlePx", s.sightMiddlePx);
    visit("sprayTicksTotal", s.sprayTicksTotal);
    visit("sprayTicks", s.sprayTicks);
    visit("sprayBusy", s.sprayBusy);
    visit("patchesSprayed", s.patchesSprayed);
    visit("patchesOutside", s.patchesOutside);
    visit("foundPatchX", s.foundPatchX);
    visit("foundPatchY", s.foundPatchY);
    visit("sprayCheckTicks", s.sprayCheckTicks);
    visit("patchesInStrip", s.patchesInStrip);
    visit("areaHa", s.areaHa);
    visit("sprayMarkX", s.sprayMarkX);
    visit("sprayMarkY", s.sprayMarkY);
    visit("sprayerX", s.sprayerX);
    visit("sprayerY", s.sprayerY);
    visit("sprayerSprayTicks", s.sprayerSprayTicks);
    visit("sprayerOffsetX", s.sprayerOffsetX);
    visit("sprayerOffsetY", s.sprayerOffsetY);
    visit("walkTicks", s.walkTicks);
    visit("walkX", s.walkX);
    visit("walkY", s.walkY);
    visit("sprayerHomeX", s.sprayerHomeX);
    if (field) {
        visit("scatterOriginX", s.scatterOriginX);
        visit("scatterOriginY", s.scatterOriginY);
        visit("scatterDotX", s.scatterDotX);
        visit("scatterDotY", s.scatterDotY);
    }
    visit("densityPerSqKm", s.densityPerSqKm);
}

}  // namespace vornell

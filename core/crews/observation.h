#pragma once

#include <array>
#include <vector>

#include "core/engine/organisation.h"
#include "core/operation/controls.h"
#include "core/operation/sight.h"
#include "core/state/simulation_state.h"

namespace vornell {

// The part of the window that shows the field: a patch drawn outside it is not seen.
inline constexpr int kFieldViewRight = 649;
inline constexpr int kFieldViewBottom = 572;

// A patch as the view shows it: drawn in searcher (or vehicle) k's sight square as a
// cluster, at a place on the view.
struct ViewPatch {
    int patch = 0;
    int searcher = 0;
    Cluster cluster = Cluster::Single;
    int x = 0;  // where its dots are drawn, screen pixels
    int y = 0;

    friend bool operator==(const ViewPatch&, const ViewPatch&) = default;
};

// What a trainee sees of a run between two ticks, and nothing more: the patches drawn in
// someone's sight square, the places of the team's dots (and the sprayer's), the boxes,
// options and displays of the screen, and what the choices on the selection screen fixed
// (the team, the sight, hence the lanes). Never the patches nobody sees.
struct Observation {
    Organisation organisation = Organisation::AllSprayMoveOn;
    int team = 0;                             // searchers or vehicles that search
    int sightPx = 0;                          // half-width of a sight square
    int sightDistance = 0;                    // metres
    std::array<int, kSearchers + 1> laneX{};  // each member's place across the strip
    std::array<int, kSearchers + 1> x{};      // each member's dot on the view
    std::array<int, kSearchers + 1> y{};
    bool sprayer = false;  // the dedicated sprayer's dot
    int sprayerX = 0;
    int sprayerY = 0;
    std::vector<ViewPatch> patches;  // in patch order, a patch once for each who sees it
    Controls controls;               // as the screen shows them
    int ticks = 0;                   // ticks the screen has run
};

// Keeps what the view shows from tick to tick. A halted tick of the halting screens draws
// nothing, so the view still shows the last frame drawn, less the patches found since
// (a grey mark covers each). A patch is seen only through the dots of it that the window
// shows: on the view and under no control shown over it; as many dots as show, so many it
// is seen as (one to four as one dot, five to eight as five, all nine as nine).
class ViewWatch {
  public:
    explicit ViewWatch(Organisation o) : organisation_(o) {}

    // The view after the operation screen's load, before any tick.
    const Observation& afterLoad(const SimulationState& s, const Controls& c);
    // The view after a tick that showed seen in sight squares (nothing, if it drew nothing).
    const Observation& afterTick(const SimulationState& s, const Controls& c,
                                 const SeenPatches& seen);

    const Observation& current() const { return view_; }

  private:
    void lookAt(const SimulationState& s, const Controls& c);
    // The patches drawn, as far as the window shows them with the controls as c has them.
    void showDrawn(const Controls& c);

    Organisation organisation_;
    Observation view_;
    std::vector<ViewPatch> drawn_;  // as the view draws them, whole
};

// True when the tick that left c drew nothing: a halted tick of a halting screen.
bool tickWasHalted(Organisation o, const Controls& c);

}  // namespace vornell

#pragma once

#include <array>
#include <optional>

#include "core/state/simulation_state.h"

namespace vornell {

// One check box as a tick sees it.
struct Box {
    bool checked = false;
    bool visible = true;

    friend bool operator==(const Box&, const Box&) = default;
};

// The option selected among Move, Align and (on the halting dedicated screen) Stay; None
// until the screen's load selects one.
enum class Motion { None, Move, Align, Stay };

// A caption and the box beside it that shows a number, shown and hidden together. The box
// shows its first text until a tick gives it a value.
struct Display {
    bool visible = true;
    std::optional<int> value;

    friend bool operator==(const Display&, const Display&) = default;
};

// Everything an operation tick reads from and writes to the controls of its screen, as
// plain values. Within a tick this value is the one truth: a step that unchecks a box and
// a later step that reads it see the same box, as they would on the screen. Fields a
// screen does not have keep their defaults and no tick reads them.
struct Controls {
    std::array<Box, kSearchers + 1> spray{};                 // chkkSpray (vehicles: 1..2)
    std::array<std::array<Box, 3>, kSearchers + 1> steer{};  // chkkL, chkkA, chkkR
    std::array<Box, kSearchers + 1> stay{};  // chkStayk, the moving dedicated screen's
    bool showAll = false;                    // chkShow
    Motion motion = Motion::None;            // optMove, optAlign, optStay
    bool moveVisible = true;                 // optMove
    bool stayVisible = true;                 // optStay
    Display halt;                            // lblHalt and txthalt
    Display spraying;                        // lblSpraying and txtSpraying
    bool endNotice = true;                   // lblOver
    std::optional<int> seconds;              // txtSec; empty while it shows "sec"
    std::optional<int> minutes;              // txtMin; empty while it shows "min"
    // Requests for the results screen that ticks have made, Next's excepted. A screen
    // hands each one on the moment it is made (see TickContext); this count only adds up.
    int resultsRequests = 0;
    // The tick has ended the run: no further tick may run (the line that halts stops at
    // its results).
    bool runEnded = false;

    friend bool operator==(const Controls&, const Controls&) = default;
};

// Indices of the steering boxes of a row.
inline constexpr int kSteerLeft = 0;
inline constexpr int kSteerAhead = 1;
inline constexpr int kSteerRight = 2;

// A person's click on searcher k's steering box which: on a clear row it checks the box,
// on a row with a checked box it clears the row (a change of one box clears the other two,
// and each box so changed applies the same rule in turn).
void clickSteer(Controls& c, int k, int which);

}  // namespace vornell

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/headless_run.h"
#include "core/operation/controls.h"

namespace vornell::test {

// A trainee's click on the control named name, made on the values of the controls as the
// screen would make it: a check box toggles (a steering box by the L/A/R rule), an option
// is selected. Returns false, changing nothing, for a hidden control or an unknown name.
inline bool clickNamed(Controls& c, const std::string& name) {
    const auto digitAt = [&name](std::size_t i) {
        return i < name.size() && name[i] >= '1' && name[i] <= '6' ? name[i] - '0' : 0;
    };
    const auto toggle = [](Box& box) {
        if (!box.visible) {
            return false;
        }
        box.checked = !box.checked;
        return true;
    };
    const auto select = [&c](Motion m, bool visible) {
        if (!visible) {
            return false;
        }
        c.motion = m;
        return true;
    };
    if (name == "chkShow") {
        c.showAll = !c.showAll;
        return true;
    }
    if (name == "optMove") {
        return select(Motion::Move, c.moveVisible);
    }
    if (name == "optAlign") {
        return select(Motion::Align, true);
    }
    if (name == "optStay") {
        return select(Motion::Stay, c.stayVisible);
    }
    if (name.starts_with("chkStay")) {
        const int k = digitAt(7);
        return k > 0 && name.size() == 8 && toggle(c.stay[k]);
    }
    const int k = digitAt(3);
    if (!name.starts_with("chk") || k == 0) {
        return false;
    }
    const std::string rest = name.substr(4);
    if (rest == "Spray") {
        return toggle(c.spray[k]);
    }
    const std::string letters = "LAR";
    if (rest.size() == 1 && letters.find(rest[0]) != std::string::npos) {
        const int which = static_cast<int>(letters.find(rest[0]));
        if (!c.steer[k][which].visible) {
            return false;
        }
        clickSteer(c, k, which);
        return true;
    }
    return false;
}

// Clicks after a number of ticks.
struct ScriptedClick {
    int at = 0;  // ticks run before the click
    std::string name;
};

// A seeded run of an organisation: the selection, clicks between ticks, and the ticks in
// all.
struct Script {
    std::string name;
    std::uint32_t seed = 0;
    Selection selection;
    std::vector<ScriptedClick> clicks;  // in order of at
    int ticks = 0;
};

// Plays script on run: each(tick) after the load (tick 0) and after every tick, and
// clicked(name) for every click, which returns whether the click could be made.
template <class Tick, class Click>
void playScript(const Script& script, Tick&& tick, Click&& click) {
    std::size_t next = 0;
    for (int n = 0; n <= script.ticks; ++n) {
        while (next < script.clicks.size() && script.clicks[next].at == n) {
            click(script.clicks[next].name);
            ++next;
        }
        if (n < script.ticks) {
            tick(n + 1);
        }
    }
}

// The five golden runs, one an organisation, with the hash of the record each ends with.
// Update a hash only on purpose, saying why in the commit.
struct GoldenRun {
    Script script;
    std::uint64_t hash = 0;
    int patchesSprayed = -1;  // where the run pins it down; -1 where it does not
};

inline std::vector<GoldenRun> goldenRuns() {
    return {
        {{.name = "AllSprayMoveOn",
          .seed = 4242,
          .selection = {.team = 6, .cont = true, .sight = 20},
          .clicks = {{200, "chk2R"},
                     {200, "chk4Spray"},
                     {600, "chk2R"},
                     {600, "optAlign"},
                     {600, "chk1Spray"},
                     {600, "chk6Spray"}},
          .ticks = 1500},
         12429923808921014596u},
        {{.name = "AllSprayHalt",
          .seed = 2024,
          .selection = {.team = 6, .sight = 12},
          .clicks = {{120, "chk2Spray"},
                     {479, "chk3Spray"},
                     {499, "chk6Spray"},
                     {739, "chk5Spray"},
                     {739, "chk1Spray"},
                     {889, "chk2L"},
                     {929, "chk2L"},
                     {929, "optAlign"},
                     {929, "chkShow"}},
          .ticks = 1229},
         12850307415773756229u,
         3},
        {{.name = "DedicatedHalt",
          .seed = 12345,
          .selection = {.team = 5, .sprayer = true, .sight = 15},
          .clicks = {{384, "chk2Spray"},
                     {430, "optStay"},
                     {600, "chk3Spray"},
                     {700, "optAlign"},
                     {800, "chk1L"},
                     {900, "chk4Spray"}},
          .ticks = 1200},
         382419942790162684u,
         2},
        {{.name = "DedicatedMoveOn",
          .seed = 12345,
          .selection = {.team = 5, .sprayer = true, .cont = true, .sight = 15},
          .clicks = {{375, "chk2Spray"},
                     {400, "chkStay3"},
                     {430, "chkStay3"},
                     {450, "optAlign"},
                     {520, "chk2Spray"},
                     {600, "chk1L"},
                     {700, "chk4Spray"},
                     {740, "chk1Spray"}},
          .ticks = 1200},
         3752620343338439038u,
         3},
        {{.name = "Vehicles",
          .seed = 2024,
          .selection = {.vehicle = true, .team = 2, .sight = 35},
          .clicks = {{500, "chk1Spray"},
                     {620, "chk2Spray"},
                     {660, "chk2Spray"},
                     {720, "chk2Spray"},
                     {720, "chkShow"},
                     {1420, "chk1Spray"}},
          .ticks = 2320},
         16611557748929612692u},
    };
}

}  // namespace vornell::test

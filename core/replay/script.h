#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/headless_run.h"
#include "core/engine/organisation.h"
#include "core/state/simulation_state.h"

namespace vornell {

// One change a person (or a crew) made to a control of the operation screen between two
// ticks: a click on a check box, an option button or a button, made with the mouse or by
// a key that clicks it.
struct ScriptEvent {
    int beforeTick = 1;   // the tick (from 1) it came before: beforeTick - 1 ticks had run
    std::string control;  // the control's objectName: "chk3Spray", "optAlign", "cmdNext"
    // An aid (chkSight, cmdPause, optSpeed1/2/4): it leaves the record alone. The screens'
    // pace and pauses decide only when ticks come, never what they do.
    bool aid = false;

    friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;
};

// Whether the control named name is one of the aids the rules know nothing of.
bool isAidControl(std::string_view name);

// Whether name is the operation screen's Next (cmdNext, or cmdContinue where the rules
// call it so): its click opens the results, whose load writes into the record.
bool isNextControl(std::string_view name);

// A run as a script: everything that decides its record. The field's seed, the selection,
// and every change made to the operation screen's controls with the tick it came before;
// ticks counts the ticks of TimeMove that ran (a paused or held timer's ticks run nothing
// and count for nothing). Played again headless, a script gives the same record at every
// tick.
struct RunScript {
    std::uint32_t seed = 0;
    Selection selection;
    std::vector<ScriptEvent> events = {};  // in the order they were made
    int ticks = 0;

    Organisation organisation() const { return organisationFor(selection); }

    friend bool operator==(const RunScript&, const RunScript&) = default;
};

// The selection as organisation o's run left it in the record after the selection
// screen: the team, the box, the way chosen, the sight and, where their order made them so,
// the searchers.
// Reads: teamSize, searcherCount, sightDistance.
Selection selectionLeft(Organisation o, const SimulationState& s);

// The script as JSON:
//   {"seed": 4242, "fieldCode": "...", "organisation": "Operate4AllSpSch",
//    "selection": {"vehicle": false, "team": 6, "sprayer": false, "cont": true,
//                  "sight": 20[, "searchers": 6]},
//    "ticks": 1500,
//    "events": [{"tick": 201, "click": "chk2R"}, {"tick": 201, "click": "cmdPause",
//                "aid": true}, ...]}
// "tick" is the tick the click came before. The field code and the organisation are there
// for a reader; they must agree with the seed and the selection.
QJsonObject scriptJson(const RunScript& script);

// What a JSON script says: the script, or why it cannot be read (problem empty exactly
// when script holds one). Every key is checked for its type and range; the events must come
// in the order of their ticks, none after the last tick but the ones made after it.
struct ScriptReading {
    std::optional<RunScript> script;
    QString problem;
};
ScriptReading scriptFromJson(const QJsonObject& json);

// The same through a compact text, for keeping a script in another file.
QByteArray scriptText(const RunScript& script);
ScriptReading scriptFromText(const QByteArray& text);

}  // namespace vornell

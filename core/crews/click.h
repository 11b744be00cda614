#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/organisation.h"
#include "core/operation/controls.h"

namespace vornell {

// A person's click on the control of an operation screen named name (its objectName:
// "chk3Spray", "chk2L", "chkStay4", "optAlign", ...), applied to the controls' values
// exactly as the screen's own handlers apply a real click: a check box toggles (a steering
// box by the steering click rule), an option button becomes the selected one. Returns
// false, changing nothing, when organisation o's screen has no such control or it is
// hidden: a person cannot click it.
bool applyClick(Organisation o, Controls& c, std::string_view name);

// Whether the named check box or option button of organisation o's screen is checked (an
// option: selected) in c; false for a name the screen does not have.
bool clickableChecked(Organisation o, const Controls& c, std::string_view name);

// Sets the named check box or option button of organisation o's screen in c as the screen
// shows it (an option: selected when checked); nothing for a name the screen does not have.
void setClickableChecked(Organisation o, Controls& c, std::string_view name, bool checked);

// Every check box and option button of organisation o's screen that a click can change,
// hidden ones included, by name.
std::vector<std::string> clickableNames(Organisation o);

// Control names by which the crews click.
std::string sprayName(int k);             // chkkSpray
std::string steerName(int k, int which);  // chkkL, chkkA, chkkR
std::string stayName(int k);              // chkStayk

}  // namespace vornell

/*
 * Translates between control names and ids, and reads or changes the matching state in a Controls.
 * A name is parsed by controlNamed(), then checked by onScreen() against the organisation's
 * screen, and only then used to index the state. applyClick() behaves as a click and refuses
 * hidden controls, while clickableChecked() and setClickableChecked() read and write without
 * regard to visibility. The state belongs to the caller; nothing is kept here.
 */
#include "core/crews/click.h"

#include <algorithm>
#include <charconv>

namespace vornell {

namespace {

using Kind = ControlId::Kind;

// The position is the steer box's which, used both to write and to parse names, so chk3A is row 3,
// which 1. Reordering the letters would change what existing names refer to.
constexpr std::array<char, 3> kSteerLetters{'L', 'A', 'R'};

bool onFoot(Organisation o) {
    return o != Organisation::Vehicles;
}

// The rows of check boxes organisation o's screen has: six on foot, two vehicles.
int rowsOf(Organisation o) {
    return onFoot(o) ? kSearchers : 2;
}

// Whether organisation o's screen has control id (shown or hidden).
bool onScreen(Organisation o, ControlId id) {
    // Rows count from 1. This test also guards the array accesses made later with id.row, so a
    // kind that has a row must include it; the other kinds ignore the row.
    const bool row = id.row >= 1 && id.row <= kSearchers;
    switch (id.kind) {
        case Kind::Spray:
            return row && id.row <= rowsOf(o);
        case Kind::Steer:
            return row && id.which < kSteerLetters.size() && onFoot(o);
        case Kind::Align:
            return onFoot(o);
        case Kind::Stay:
            return row && o == Organisation::DedicatedMoveOn;
        case Kind::StayOption:
            return o == Organisation::DedicatedHalt;
        case Kind::ShowAll:
        case Kind::Move:
            return true;
    }
    return false;
}

// The row number that name holds from position at, followed by exactly rest.
int rowNumber(std::string_view name, std::size_t at, std::string_view rest) {
    // The exact length allows one digit only: "chk3Spray" fits 3 + 1 + 5 characters, "chk12Spray"
    // does not. Being tested first, it also keeps substr() from starting past the end of the name.
    if (name.size() != at + 1 + rest.size() || name.substr(at + 1) != rest) {
        return 0;
    }
    int k = 0;
    const char* first = name.data() + at;
    const auto [end, error] = std::from_chars(first, first + 1, k);
    // 0 stands for no row, which is free to use because rows start at 1. A character that is no
    // digit fails in from_chars(), and a digit out of range fails here.
    return error == std::errc{} && end == first + 1 && k >= 1 && k <= kSearchers ? k : 0;
}

// Control id of organisation o's screen, or none where the screen has no such control.
std::optional<ControlId> onScreenNamed(Organisation o, std::string_view name) {
    const std::optional<ControlId> id = controlNamed(name);
    return id && onScreen(o, *id) ? id : std::nullopt;
}

Motion motionOf(Kind kind) {
    switch (kind) {
        case Kind::Move:
            return Motion::Move;
        case Kind::Align:
            return Motion::Align;
        case Kind::StayOption:
            return Motion::Stay;
        default:
            break;
    }
    return Motion::None;
}

// Only Move and Stay have a flag of their own. Align always counts as visible here; onScreen() is
// what keeps it from the vehicles.
bool optionVisible(const Controls& c, Motion motion) {
    switch (motion) {
        case Motion::Move:
            return c.moveVisible;
        case Motion::Stay:
            return c.stayVisible;
        case Motion::Align:
        case Motion::None:
            break;
    }
    return true;
}

// The id must have passed onScreen(), since row and which index the arrays unchecked. An option
// button has no state of its own: it is checked when c.motion is its motion.
bool checkedIn(const Controls& c, ControlId id) {
    switch (id.kind) {
        case Kind::Spray:
            return c.spray[id.row].checked;
        case Kind::Steer:
            return c.steer[id.row][id.which].checked;
        case Kind::Stay:
            return c.stay[id.row].checked;
        case Kind::ShowAll:
            return c.showAll;
        case Kind::Move:
        case Kind::Align:
        case Kind::StayOption:
            return c.motion == motionOf(id.kind);
    }
    return false;
}

void setIn(Controls& c, ControlId id, bool checked) {
    switch (id.kind) {
        case Kind::Spray:
            c.spray[id.row].checked = checked;
            return;
        case Kind::Steer:
            // Sets this one box directly, without clickSteer(), so the row's other boxes stay as
            // they are.
            c.steer[id.row][id.which].checked = checked;
            return;
        case Kind::Stay:
            c.stay[id.row].checked = checked;
            return;
        case Kind::ShowAll:
            c.showAll = checked;
            return;
        case Kind::Move:
        case Kind::Align:
        case Kind::StayOption:
            if (checked) {
                c.motion = motionOf(id.kind);
            } else if (c.motion == motionOf(id.kind)) {
                // Unchecking clears the motion only if this option is the selected one: unchecking
                // optMove while Align is selected changes nothing.
                c.motion = Motion::None;
            }
            return;
    }
}

}  // namespace

std::string controlName(ControlId id) {
    switch (id.kind) {
        case Kind::Spray:
            return "chk" + std::to_string(id.row) + "Spray";
        case Kind::Steer:
            // at() throws for a which beyond the three letters instead of reading past them.
            return "chk" + std::to_string(id.row) + kSteerLetters.at(id.which);
        case Kind::Stay:
            return "chkStay" + std::to_string(id.row);
        case Kind::ShowAll:
            return "chkShow";
        case Kind::Move:
            return "optMove";
        case Kind::Align:
            return "optAlign";
        case Kind::StayOption:
            return "optStay";
    }
    return {};
}

// Knows the names of all organisations together, so a result does not mean that a given screen has
// the control; onScreenNamed() adds that test. Matching is exact, case included.
std::optional<ControlId> controlNamed(std::string_view name) {
    if (name == "chkShow") {
        return kShowAllBox;
    }
    if (name == "optMove") {
        return kMoveOption;
    }
    if (name == "optAlign") {
        return kAlignOption;
    }
    if (name == "optStay") {
        return kStayOption;
    }
    if (name.starts_with("chkStay")) {
        // The digit follows the 7 characters of "chkStay" and must end the name, so "chkStay"
        // alone gives none.
        const int k = rowNumber(name, 7, "");
        return k > 0 ? std::optional(stayBox(k)) : std::nullopt;
    }
    if (!name.starts_with("chk") || name.size() < 5) {
        return std::nullopt;
    }
    if (const int k = rowNumber(name, 3, "Spray"); k > 0) {
        return sprayBox(k);
    }
    for (int which = 0; which < 3; ++which) {
        // Ended with a null because rowNumber() takes its rest as a string view, made here from a
        // C string.
        const char letter[] = {kSteerLetters[which], '\0'};
        if (const int k = rowNumber(name, 3, letter); k > 0) {
            return steerBox(k, which);
        }
    }
    return std::nullopt;
}

bool applyClick(Organisation o, Controls& c, ControlId id) {
    // Must come before the switch, whose cases index by row and which unchecked.
    if (!onScreen(o, id)) {
        return false;
    }
    switch (id.kind) {
        case Kind::Spray:
            // A hidden box takes no click: the state stays untouched and the caller gets false.
            if (!c.spray[id.row].visible) {
                return false;
            }
            c.spray[id.row].checked = !c.spray[id.row].checked;
            return true;
        case Kind::Steer:
            if (!c.steer[id.row][id.which].visible) {
                return false;
            }
            // Not a plain toggle: clickSteer() gets the row and the box and decides the change.
            // The click counts as taken whatever it does.
            clickSteer(c, id.row, id.which);
            return true;
        case Kind::Stay:
            if (!c.stay[id.row].visible) {
                return false;
            }
            c.stay[id.row].checked = !c.stay[id.row].checked;
            return true;
        case Kind::ShowAll:
            c.showAll = !c.showAll;
            return true;
        case Kind::Move:
        case Kind::Align:
        case Kind::StayOption:
            if (!optionVisible(c, motionOf(id.kind))) {
                return false;
            }
            // A click on the selected option button leaves it selected.
            c.motion = motionOf(id.kind);
            return true;
    }
    return false;
}

// False covers an unknown name, a control of another organisation's screen and a hidden control
// alike.
bool applyClick(Organisation o, Controls& c, std::string_view name) {
    const std::optional<ControlId> id = onScreenNamed(o, name);
    return id && applyClick(o, c, *id);
}

// A hidden box that is checked still gives true. False may also mean that the screen has no such
// control.
bool clickableChecked(Organisation o, const Controls& c, std::string_view name) {
    const std::optional<ControlId> id = onScreenNamed(o, name);
    return id && checkedIn(c, *id);
}

// A name that the screen lacks is passed over silently, so one list of names can be applied to any
// organisation.
void setClickableChecked(Organisation o, Controls& c, std::string_view name, bool checked) {
    if (const std::optional<ControlId> id = onScreenNamed(o, name)) {
        setIn(c, *id, checked);
    }
}

// Lists hidden controls too, the single ones first and then row by row. It must agree with
// onScreen(): a control listed here but refused there could never be clicked. Vehicles get four
// names: chkShow, optMove, chk1Spray and chk2Spray.
std::vector<std::string> clickableNames(Organisation o) {
    std::vector<std::string> names{"chkShow", "optMove"};
    if (onFoot(o)) {
        names.emplace_back("optAlign");
    }
    if (o == Organisation::DedicatedHalt) {
        names.emplace_back("optStay");
    }
    for (int k = 1; k <= rowsOf(o); ++k) {
        names.push_back(controlName(sprayBox(k)));
        if (onFoot(o)) {
            for (int which = 0; which < 3; ++which) {
                names.push_back(controlName(steerBox(k, which)));
            }
        }
        if (o == Organisation::DedicatedMoveOn) {
            names.push_back(controlName(stayBox(k)));
        }
    }
    return names;
}

bool ClickList::contains(ControlId id) const {
    // A linear search that compares whole ids with ControlId's ==.
    return std::find(begin(), end(), id) != end();
}

}  // namespace vornell

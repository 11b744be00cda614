#include "core/crews/click.h"

#include <array>
#include <charconv>

namespace vornell {

namespace {

constexpr std::array<char, 3> kSteerLetters{'L', 'A', 'R'};

bool onFoot(Organisation o) {
    return o != Organisation::Vehicles;
}

// The rows of check boxes organisation o's screen has: six on foot, two vehicles.
int rowsOf(Organisation o) {
    return onFoot(o) ? kSearchers : 2;
}

// What a name refers to among the controls' values.
struct Target {
    enum class Kind { None, Spray, Steer, Stay, ShowAll, Option } kind = Kind::None;
    int k = 0;
    int which = 0;
    Motion motion = Motion::None;
};

// The row number that name holds from position at, followed by exactly rest.
int rowNumber(std::string_view name, std::size_t at, std::string_view rest) {
    if (name.size() != at + 1 + rest.size() || name.substr(at + 1) != rest) {
        return 0;
    }
    int k = 0;
    const char* first = name.data() + at;
    const auto [end, error] = std::from_chars(first, first + 1, k);
    return error == std::errc{} && end == first + 1 && k >= 1 && k <= kSearchers ? k : 0;
}

Target targetOf(Organisation o, std::string_view name) {
    using Kind = Target::Kind;
    if (name == "chkShow") {
        return {.kind = Kind::ShowAll};
    }
    if (name == "optMove") {
        return {.kind = Kind::Option, .motion = Motion::Move};
    }
    if (name == "optAlign") {
        return onFoot(o) ? Target{.kind = Kind::Option, .motion = Motion::Align} : Target{};
    }
    if (name == "optStay") {
        return o == Organisation::DedicatedHalt
                   ? Target{.kind = Kind::Option, .motion = Motion::Stay}
                   : Target{};
    }
    if (name.starts_with("chkStay")) {
        const int k = rowNumber(name, 7, "");
        return o == Organisation::DedicatedMoveOn && k > 0 ? Target{.kind = Kind::Stay, .k = k}
                                                           : Target{};
    }
    if (!name.starts_with("chk") || name.size() < 5) {
        return {};
    }
    if (const int k = rowNumber(name, 3, "Spray"); k > 0) {
        return k <= rowsOf(o) ? Target{.kind = Kind::Spray, .k = k} : Target{};
    }
    for (int which = 0; which < 3; ++which) {
        const char letter[] = {kSteerLetters[which], '\0'};
        if (const int k = rowNumber(name, 3, letter); k > 0 && onFoot(o)) {
            return {.kind = Kind::Steer, .k = k, .which = which};
        }
    }
    return {};
}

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

}  // namespace

bool applyClick(Organisation o, Controls& c, std::string_view name) {
    const Target t = targetOf(o, name);
    switch (t.kind) {
        case Target::Kind::None:
            return false;
        case Target::Kind::Spray:
            if (!c.spray[t.k].visible) {
                return false;
            }
            c.spray[t.k].checked = !c.spray[t.k].checked;
            return true;
        case Target::Kind::Steer:
            if (!c.steer[t.k][t.which].visible) {
                return false;
            }
            clickSteer(c, t.k, t.which);
            return true;
        case Target::Kind::Stay:
            if (!c.stay[t.k].visible) {
                return false;
            }
            c.stay[t.k].checked = !c.stay[t.k].checked;
            return true;
        case Target::Kind::ShowAll:
            c.showAll = !c.showAll;
            return true;
        case Target::Kind::Option:
            if (!optionVisible(c, t.motion)) {
                return false;
            }
            // A click on the selected option button leaves it selected.
            c.motion = t.motion;
            return true;
    }
    return false;
}

bool clickableChecked(Organisation o, const Controls& c, std::string_view name) {
    const Target t = targetOf(o, name);
    switch (t.kind) {
        case Target::Kind::None:
            return false;
        case Target::Kind::Spray:
            return c.spray[t.k].checked;
        case Target::Kind::Steer:
            return c.steer[t.k][t.which].checked;
        case Target::Kind::Stay:
            return c.stay[t.k].checked;
        case Target::Kind::ShowAll:
            return c.showAll;
        case Target::Kind::Option:
            return c.motion == t.motion;
    }
    return false;
}

void setClickableChecked(Organisation o, Controls& c, std::string_view name, bool checked) {
    const Target t = targetOf(o, name);
    switch (t.kind) {
        case Target::Kind::None:
            return;
        case Target::Kind::Spray:
            c.spray[t.k].checked = checked;
            return;
        case Target::Kind::Steer:
            c.steer[t.k][t.which].checked = checked;
            return;
        case Target::Kind::Stay:
            c.stay[t.k].checked = checked;
            return;
        case Target::Kind::ShowAll:
            c.showAll = checked;
            return;
        case Target::Kind::Option:
            if (checked) {
                c.motion = t.motion;
            } else if (c.motion == t.motion) {
                c.motion = Motion::None;
            }
            return;
    }
}

std::vector<std::string> clickableNames(Organisation o) {
    std::vector<std::string> names{"chkShow", "optMove"};
    if (onFoot(o)) {
        names.emplace_back("optAlign");
    }
    if (o == Organisation::DedicatedHalt) {
        names.emplace_back("optStay");
    }
    for (int k = 1; k <= rowsOf(o); ++k) {
        names.push_back(sprayName(k));
        if (onFoot(o)) {
            for (int which = 0; which < 3; ++which) {
                names.push_back(steerName(k, which));
            }
        }
        if (o == Organisation::DedicatedMoveOn) {
            names.push_back(stayName(k));
        }
    }
    return names;
}

std::string sprayName(int k) {
    return "chk" + std::to_string(k) + "Spray";
}

std::string steerName(int k, int which) {
    return "chk" + std::to_string(k) + kSteerLetters[which];
}

std::string stayName(int k) {
    return "chkStay" + std::to_string(k);
}

}  // namespace vornell

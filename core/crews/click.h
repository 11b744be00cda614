#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/organisation.h"
#include "core/operation/controls.h"

namespace vornell {

// A check box or option button of an operation screen that a click can change, by what it
// is and its row: what the crews click, with no name to build or compare on each tick.
// controlName gives the screen's objectName for it.
struct ControlId {
    enum class Kind : std::uint8_t { Spray, Steer, Stay, ShowAll, Move, Align, StayOption };
    Kind kind = Kind::ShowAll;
    std::uint8_t row = 0;    // 1..kSearchers for a Spray, steering or Stay box; else 0
    std::uint8_t which = 0;  // a steering box: kSteerLeft, kSteerAhead or kSteerRight

    friend bool operator==(const ControlId&, const ControlId&) = default;
};

// The controls by which the crews click.
constexpr ControlId sprayBox(int k) {  // chkkSpray
    return {.kind = ControlId::Kind::Spray, .row = static_cast<std::uint8_t>(k)};
}
constexpr ControlId steerBox(int k, int which) {  // chkkL, chkkA, chkkR
    return {.kind = ControlId::Kind::Steer,
            .row = static_cast<std::uint8_t>(k),
            .which = static_cast<std::uint8_t>(which)};
}
constexpr ControlId stayBox(int k) {  // chkStayk
    return {.kind = ControlId::Kind::Stay, .row = static_cast<std::uint8_t>(k)};
}
inline constexpr ControlId kShowAllBox{.kind = ControlId::Kind::ShowAll};     // chkShow
inline constexpr ControlId kMoveOption{.kind = ControlId::Kind::Move};        // optMove
inline constexpr ControlId kAlignOption{.kind = ControlId::Kind::Align};      // optAlign
inline constexpr ControlId kStayOption{.kind = ControlId::Kind::StayOption};  // optStay

// The objectName of the control id names on the operation screens ("chk3Spray", "chk2L",
// "chkStay4", "optAlign", ...).
std::string controlName(ControlId id);

// The control that name names on some operation screen, or none.
std::optional<ControlId> controlNamed(std::string_view name);

// A person's click on control id of an operation screen, applied to the controls' values
// exactly as the screen's own handlers apply a real click: a check box toggles (a steering
// box by the steering click rule), an option button becomes the selected one. Returns
// false, changing nothing, when organisation o's screen has no such control or it is
// hidden: a person cannot click it.
bool applyClick(Organisation o, Controls& c, ControlId id);
// The same, for the control named name (its objectName).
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

// The clicks a crew decides before one tick, in order, in room of their own: a list kept
// from tick to tick, so that deciding allocates and clears nothing but its count. No decision needs
// more than a Spray click, two steering clicks and a Stay click on every row and one click on each
// option button (27).
class ClickList {
  public:
    static constexpr std::size_t kCapacity = 32;

    // Adds id; a click past the room is dropped (no decision makes one).
    void push_back(ControlId id) {
        if (size_ < kCapacity) {
            ids_[size_++] = id;
        }
    }
    bool contains(ControlId id) const;
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ControlId& operator[](std::size_t i) const { return ids_[i]; }
    const ControlId* begin() const { return ids_.data(); }
    const ControlId* end() const { return ids_.data() + size_; }

  private:
    std::array<ControlId, kCapacity> ids_{};
    std::size_t size_ = 0;
};

}  // namespace vornell

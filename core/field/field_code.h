#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornell {

// A field code: the run generator's 32-bit seed written so that a person can read it
// aloud, copy it from a board and type it back. Eight characters from the 32 digits and
// letters that no one confuses (no I, L, O or U): seven carry the seed, five bits each,
// most significant first, and the eighth is a check character, so that any one character
// mistyped, or any two swapped, is caught rather than silently giving another field.
inline constexpr int kFieldCodeLength = 8;

// The code of seed, in upper case, eight characters.
std::string encodeFieldCode(std::uint32_t seed);

// What a typed code says: its seed, or why it cannot be read.
struct FieldCodeReading {
    std::optional<std::uint32_t> seed;
    std::string problem;  // empty exactly when seed holds a value
};

// Reads a code as a person may have typed it: in either case, with spaces and dashes
// anywhere, and with O read as 0, I and L as 1 and U as V. A text that is empty once
// spaces and dashes are dropped holds no code (a problem that says so).
FieldCodeReading decodeFieldCode(std::string_view typed);

// True when typed holds nothing but spaces and dashes.
bool isBlankFieldCode(std::string_view typed);

}  // namespace vornell

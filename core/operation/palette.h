#pragma once

#include <QRgb>
#include <array>

namespace vornell {

// Entries of the standard 16-colour palette that the views draw with.
namespace palette {
inline constexpr QRgb black = 0xff000000u;    // 0: patches
inline constexpr QRgb grey = 0xff808080u;     // 8: spray marks, the dedicated sprayer
inline constexpr QRgb blue = 0xff0000ffu;     // 9: searcher 6
inline constexpr QRgb green = 0xff00ff00u;    // 10: clumps
inline constexpr QRgb cyan = 0xff00ffffu;     // 11: searcher 1
inline constexpr QRgb red = 0xffff0000u;      // 12: searcher 2
inline constexpr QRgb magenta = 0xffff00ffu;  // 13: searcher 3
inline constexpr QRgb yellow = 0xffffff00u;   // 14: searcher 4
inline constexpr QRgb white = 0xffffffffu;    // 15: searcher 5
}  // namespace palette

inline constexpr QRgb kScatterColour = 0xff972800u;  // RGB(151, 40, 0)

// The dot colour of searchers 1..6 (index 0 unused).
inline constexpr std::array<QRgb, 7> kSearcherColour{0,
                                                     palette::cyan,
                                                     palette::red,
                                                     palette::magenta,
                                                     palette::yellow,
                                                     palette::white,
                                                     palette::blue};

}  // namespace vornell

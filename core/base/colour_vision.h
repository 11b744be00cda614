#pragma once

#include <QRgb>
#include <array>

namespace vornell {

// How far apart two colours stand for a reader, and how a reader with a colour-vision
// deficiency sees a colour.

// The colour's relative luminance: its sRGB channels made linear and weighted 0.2126,
// 0.7152 and 0.0722, from 0 (black) to 1 (white). Alpha is ignored.
double relativeLuminance(QRgb c);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal colours, 21 for
// black on white. Graphics that must be told from their background want 3 at least.
double contrastRatio(QRgb a, QRgb b);

// The three dichromacies: no long-wave (red), middle-wave (green) or short-wave (blue) cones.
enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Deficiency, 3> kDeficiencies{
    Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia};

// The deficiency's name in lower case: "protanopia", "deuteranopia", "tritanopia".
const char* deficiencyName(Deficiency d);

// Colour c as a reader with deficiency d sees it: the physiological model of full severity
// (one 3 x 3 matrix per deficiency) applied to the linear channels, clamped, back to sRGB.
// Alpha is kept.
QRgb simulated(QRgb c, Deficiency d);

}  // namespace vornell

/*
 * Works out luminance, contrast and simulated colours in linear light. Channels leave sRGB through
 * linear(), are weighted or mixed as doubles, and only simulated() brings them back, through
 * encoded(). Nothing is kept between calls, so the functions can be called in any order.
 */
#include "core/base/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace vornell {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The model's matrices at severity 1, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Expects 0..255. The straight segment near black covers channels up to 10 (10 / 255 = 0.0392);
// from 11 (0.0431) the power curve takes over.
double linear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int encoded(double v) {
    // A mixed channel can fall below 0 or above 1; unclamped, it would give a byte outside 0..255,
    // which qRgba() would wrap.
    v = std::clamp(v, 0.0, 1.0);
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(s * 255.0));
}

const Matrix& matrixOf(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia:
            return kProtanopia;
        case Deficiency::Deuteranopia:
            return kDeuteranopia;
        case Deficiency::Tritanopia:
            break;
    }
    return kTritanopia;
}

}  // namespace

double relativeLuminance(QRgb c) {
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const char* deficiencyName(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia:
            return "protanopia";
        case Deficiency::Deuteranopia:
            return "deuteranopia";
        case Deficiency::Tritanopia:
            break;
    }
    return "tritanopia";
}

QRgb simulated(QRgb c, Deficiency d) {
    const std::array<double, 3> in{linear(qRed(c)), linear(qGreen(c)), linear(qBlue(c))};
    const Matrix& m = matrixOf(d);
    std::array<int, 3> out{};
    // Row i makes output channel i. Each matrix row sums to 1 within rounding, so greys stay grey.
    // Pure red under protanopia gets a blue of -0.003882, which encoded() turns into 0.
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = encoded(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    }
    return qRgba(out[0], out[1], out[2], qAlpha(c));
}

}  // namespace vornell

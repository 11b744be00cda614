#pragma once

#include <vector>

#include "core/state/run_log.h"

namespace vornell {

// The section whose ground the results count: 1000 m of field y, 200 to 2199.
inline constexpr int kSectionTop = 200;
inline constexpr int kSectionBottom = 2199;

// A rectangle of field pixels, all four bounds included.
struct FieldRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    friend bool operator==(const FieldRect&, const FieldRect&) = default;
};

// The ground that the team's sight squares passed over, as rectangles whose union it is:
// each stretch of a member's track at one x, whose squares join up, is one rectangle.
// The dedicated sprayer does not search, so its track sweeps nothing.
std::vector<FieldRect> sweptRects(const RunLog& log);

// How much of the strip's section the sight squares passed over, in field pixels.
struct StripCover {
    long long stripPx = 0;  // the strip's pixels over y 200..2199
    long long sweptPx = 0;  // of those, the ones inside some rectangle of swept
};

StripCover stripCover(const Strip& strip, const std::vector<FieldRect>& swept);

}  // namespace vornell

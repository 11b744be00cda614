#include "core/operation/noticing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>

namespace vornell {

namespace {

// Metres per pixel of the field.
constexpr double kMetresPerPx = 0.5;

// The distance in metres from an observer to the edge of a patch dx, dy px away.
double edgeDistance(int dx, int dy) {
    const double centre =
        kMetresPerPx * std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    return std::max(kNearestEdgeM, centre - kPatchRadiusM);
}

double inverseCube(int dx, int dy) {
    const double d = edgeDistance(dx, dy);
    return 1.0 / (d * d * d);
}

// For each lateral offset x = -sightPx..sightPx, the sum over the rows of the square of
// 1 / d^3: a straight pass's hazard at that offset is c times it.
std::vector<double> passSums(int sightPx) {
    std::vector<double> sums;
    sums.reserve((2 * static_cast<std::size_t>(std::max(sightPx, 0))) + 1);
    for (int x = -sightPx; x <= sightPx; ++x) {
        double sum = 0;
        for (int y = -sightPx; y <= sightPx; ++y) {
            sum += inverseCube(x, y);
        }
        sums.push_back(sum);
    }
    return sums;
}

double sweepWidthOf(double c, const std::vector<double>& sums) {
    double found = 0;
    for (const double sum : sums) {
        found += -std::expm1(-c * sum);
    }
    return kMetresPerPx * found;
}

// Mixed into the field's seed so that the noticing's generator never runs in step with the
// run's own, which is seeded with the bare seed.
constexpr std::uint64_t kNoticingSalt = 0x6e6f74696365ull;

}  // namespace

std::string_view detectionKey(Detection d) {
    switch (d) {
        case Detection::Easy:
            return "easy";
        case Detection::Average:
            return "average";
        case Detection::Hard:
            return "hard";
        case Detection::Sure:
            break;
    }
    return "sure";
}

std::optional<Detection> detectionFromKey(std::string_view key) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Detection d : kDetections) {
        if (lower == detectionKey(d)) {
            return d;
        }
    }
    return std::nullopt;
}

std::string_view detectionName(Detection d) {
    switch (d) {
        case Detection::Easy:
            return "Field: easy targets";
        case Detection::Average:
            return "Field: average";
        case Detection::Hard:
            return "Field: hard targets";
        case Detection::Sure:
            break;
    }
    return "Sure (the rules)";
}

double sweepWidthShare(Detection d) {
    switch (d) {
        case Detection::Easy:
            return 1.8;
        case Detection::Average:
            return 1.6;
        case Detection::Hard:
            return 0.7;
        case Detection::Sure:
            break;
    }
    return 2.0;
}

double sweepWidthMetres(Detection d, int sightDistance) {
    return sweepWidthShare(d) * sightDistance;
}

std::string detectionNote(Detection d, int sightDistance) {
    if (d == Detection::Sure) {
        return {};
    }
    // One decimal, as the presets' widths are given: 0.7 x 15 m is 10.5 m.
    const auto tenths = [](double v) {
        const long whole = std::lround(v * 10);
        return std::to_string(whole / 10) + "." + std::to_string(whole % 10);
    };
    std::string note = "Detection: " + std::string(detectionName(d)) + ", sweep width " +
                       tenths(sweepWidthShare(d)) + " x sight";
    if (sightDistance > 0) {
        note += " = " + tenths(sweepWidthMetres(d, sightDistance)) + " m";
    }
    return note;
}

double passSweepWidth(double c, int sightPx) {
    return sweepWidthOf(c, passSums(sightPx));
}

double noticingConstant(double sweepWidthM, int sightPx) {
    if (sweepWidthM <= 0) {
        return 0;
    }
    const std::vector<double> sums = passSums(sightPx);
    if (sweepWidthM >= kMetresPerPx * static_cast<double>(sums.size())) {
        return std::numeric_limits<double>::infinity();
    }
    // The width grows from 0 to the square's width as c does: bisect on log c.
    double low = -40;
    double high = 40;
    for (int step = 0; step < 200; ++step) {
        const double mid = 0.5 * (low + high);
        if (sweepWidthOf(std::exp(mid), sums) < sweepWidthM) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return std::exp(0.5 * (low + high));
}

FieldNoticing startNoticing(const SimulationState& s, Detection d, std::uint32_t seed) {
    FieldNoticing n;
    n.detection = d;
    n.constant = noticingConstant(sweepWidthMetres(d, s.sightDistance), s.sightPx);
    const auto size = static_cast<std::size_t>(std::max<int>(s.patchCount, 0) + 1);
    n.threshold.assign(size, 0.0);
    n.hazard.assign(size, 0.0);
    n.noticed.assign(size, 0);
    n.noticedAt.assign(size, 0);
    std::mt19937_64 draws(seed ^ kNoticingSalt);
    for (std::size_t i = 1; i < size; ++i) {
        // u in (0, 1], so the threshold -ln u is finite and exponential with mean 1.
        const double u = static_cast<double>((draws() >> 11) + 1) * 0x1p-53;
        n.threshold[i] = -std::log(u);
    }
    return n;
}

void noticePhase(const SimulationState& s, int lastMember, FieldNoticing& n) {
    if (lastMember < 1) {
        return;
    }
    const SightBand band = sightBand(s, lastMember);
    const int patches = std::min<int>(s.patchCount, static_cast<int>(n.noticed.size()) - 1);
    for (int i = 1; i <= patches; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int py = s.patchY[at] - s.scrollY;
        if (n.noticed[at] != 0 || !band.holds(py)) {
            continue;
        }
        const int px = s.patchX[at];
        for (int k = 1; k <= lastMember; ++k) {
            if (inSight(s, k, px, py)) {
                n.hazard[at] += n.constant * inverseCube(px - s.searcherX[k], py - s.searcherY[k]);
            }
        }
        if (n.hazard[at] >= n.threshold[at] && n.hazard[at] > 0) {
            n.noticed[at] = 1;
            n.noticedAt[at] = s.tickCount;
        }
    }
}

void noteNoticed(const FieldNoticing& n, RunLog& log) {
    log.fieldDetection = true;
    const std::size_t patches = std::min(n.noticed.size(), log.patches.size());
    for (std::size_t i = 1; i < patches; ++i) {
        if (n.noticed[i] != 0) {
            log.patches[i].noticed = true;
        }
    }
}

void keepNoticed(const FieldNoticing* n, SeenPatches& seen) {
    if (n == nullptr) {
        return;
    }
    std::erase_if(seen, [n](const SeenPatch& p) { return !noticedPatch(n, p.patch); });
}

}  // namespace vornell

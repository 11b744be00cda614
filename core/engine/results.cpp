#include "core/engine/results.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/state/sixteen_bit.h"

namespace vornell {

namespace {

// Products are worked in 64 bits, so none wraps; a figure that would not fit the record's
// 16-bit field is undefined rather than wrong.
using Wide = long long;
using Figure = std::optional<Wide>;

Figure fitting(Wide v) {
    return fitsI16(v) ? Figure(v) : std::nullopt;
}

QString shown(const Figure& f) {
    return f ? QString::number(*f) : QStringLiteral("-");
}

void store(i16& field, const Figure& f) {
    if (f) {
        field = static_cast<i16>(*f);
    }
}

}  // namespace

int stripReachedPercent(const SimulationState& s, int members, int startY) {
    constexpr int kStartScroll = 2050;
    constexpr int kTravel = 2000;  // to scrollY 50, where the end notice is due
    int front = s.scrollY + startY;
    for (int k = 1; k <= std::min(members, kSearchers); ++k) {
        front = k == 1 ? s.scrollY + s.searcherY[k] : std::min(front, s.scrollY + s.searcherY[k]);
    }
    const int travelled = kStartScroll + startY - front;
    return std::clamp(travelled * 100 / kTravel, 0, 100);
}

QString shortRunText(int reachedPercent) {
    if (reachedPercent >= 100) {
        return {};
    }
    return QStringLiteral(
               "Run ended at %1 % of the strip: the figures per km\u00b2 assume the rest goes "
               "the same")
        .arg(reachedPercent);
}

QString generalForm(float v) {
    return QString::number(static_cast<double>(v), 'g', 7);
}

ResultTexts computeResults(SimulationState& s) {
    ResultTexts texts;
    const Wide n = s.searcherCount;
    const Wide sight = s.sightPx;

    // The strip is n x 2 x sight px = n x sight m wide and 1000 m long.
    const Figure area =
        fitting(static_cast<Wide>(std::nearbyint(static_cast<double>(n * sight) / 10.0)));
    store(s.areaHa, area);
    texts.area = shown(area);
    texts.patches = QString::number(s.patchesInStrip);
    texts.cont = QString::number(s.patchesSprayed);

    if (s.patchesInStrip != 0) {
        const double share =
            static_cast<double>((static_cast<Wide>(s.patchesSprayed) - s.patchesOutside) * 100) /
            s.patchesInStrip;
        texts.perc = generalForm(static_cast<float>(std::floor(share)));
    } else {
        texts.perc = QStringLiteral("-");
    }

    texts.time = QString::number(s.elapsedMinutes);

    // 1 km2 is 100 ha.
    Figure perSqKm;
    if (area && *area != 0) {
        perSqKm = fitting(static_cast<Wide>(
            std::floor(static_cast<double>(static_cast<Wide>(s.elapsedMinutes) * 100) /
                       static_cast<double>(*area))));
    }
    store(s.minutesPerSqKm, perSqKm);
    texts.timeSqKm = shown(perSqKm);

    texts.outside = QString::number(s.patchesOutside);

    // The whole field is 325 m x 1000 m.
    const Figure density = fitting(static_cast<Wide>(std::floor(s.patchCount / 0.325)));
    store(s.densityPerSqKm, density);
    texts.density = shown(density);
    // 20 ml a patch.
    texts.pest =
        density ? generalForm(static_cast<float>(*density * 2) / 100.0f) : QStringLiteral("-");

    // floor(2000 / width) + 1 strips of the strip's width cover the square kilometre, each
    // costing a repositioning of 2 min by vehicle (one or two) or 5 min on foot.
    const Wide width = n * sight * 2;
    Figure repos;
    if (width != 0) {
        const Wide strips = static_cast<Wide>(std::floor(2000.0 / static_cast<double>(width))) + 1;
        repos = fitting(strips * (n < 3 ? 2 : 5));
    }
    store(s.reposMinutes, repos);
    texts.repos = shown(repos);

    texts.total = repos && perSqKm ? QString::number(*repos + *perSqKm) : QStringLiteral("-");
    return texts;
}

}  // namespace vornell

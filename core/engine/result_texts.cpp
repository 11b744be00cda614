#include "core/engine/result_texts.h"

namespace vornell {

namespace {

QString shown(const std::optional<int>& f) {
    return f ? QString::number(*f) : QStringLiteral("-");
}

}  // namespace

QString generalForm(float v) {
    return QString::number(static_cast<double>(v), 'g', 7);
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

ResultTexts resultTexts(const Results& r) {
    const auto single = [](const auto& f) {
        return f ? generalForm(static_cast<float>(*f)) : QStringLiteral("-");
    };
    return {.area = shown(r.areaHa),
            .patches = QString::number(r.patchesInStrip),
            .cont = QString::number(r.patchesSprayed),
            .perc = single(r.foundPercent),
            .time = QString::number(r.elapsedMinutes),
            .timeSqKm = shown(r.minutesPerSqKm),
            .outside = QString::number(r.patchesOutside),
            .density = shown(r.densityPerSqKm),
            .pest = single(r.pesticideL),
            .repos = shown(r.reposMinutes),
            .total = shown(r.totalMinutes)};
}

}  // namespace vornell

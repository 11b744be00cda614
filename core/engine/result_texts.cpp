/*
 * Turns a run's figures into the strings shown for them, and words the notice for a run that ended
 * early. The figures are formatted without regard to locale, with a dash for an undefined one,
 * while the notice is translated and writes its numbers in the default locale.
 */
#include "core/engine/result_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace vornell {

namespace {

QString shown(const std::optional<int>& f) {
    // Tests whether there is a value, not whether it is zero: a figure of 0 shows as "0".
    return f ? QString::number(*f) : QStringLiteral("-");
}

}  // namespace

QString generalForm(float v) {
    return QString::number(static_cast<double>(v), 'g', 7);
}

QString shortRunText(int reachedPercent, const Results& r) {
    if (reachedPercent >= 100) {
        return {};
    }
    QString text =
        QCoreApplication::translate(
            "vornell::ShortRun",
            "Run ended at %1 % of the strip, so \u201cTime to search/spray 1 sq km\u201d "
            "and \u201cTotal time\u201d are too low: they set the whole strip's area "
            "against the time of the part searched.")
            .arg(QLocale().toString(reachedPercent));
    // An estimate of 0 is still shown, as only its absence skips the sentence. With 50 % reached,
    // 10 ha and 1200 s it is 1200 x 10000 / (60 x 500) = 400 minutes.
    if (const std::optional<int> estimate = estimatedMinutesPerSqKm(r, reachedPercent)) {
        text += QCoreApplication::translate(
                    "vornell::ShortRun",
                    " Estimate, had the rest gone at the same pace: %1 min to search/spray 1 sq "
                    "km.")
                    .arg(QLocale().toString(*estimate));
    }
    return text;
}

ResultTexts resultTexts(const Results& r) {
    const auto single = [](const auto& f) {
        // Narrowing to float first matters for the pesticide, kept as a double: a density of 153
        // gives 3.06 litres and shows as "3.06".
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

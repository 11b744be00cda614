#pragma once

#include <QString>

#include "core/engine/results.h"

namespace vornell {

// The eleven figures of the results as their boxes show them: whole numbers as plain
// decimal integers, the share found and the pesticide in general decimal form, and "-"
// for a figure that is undefined. Whatever shows a run's results (the results screen, the
// session's table, report and class file, the reference crews' table) words them so.
struct ResultTexts {
    QString area;
    QString patches;
    QString cont;
    QString perc;
    QString time;
    QString timeSqKm;
    QString outside;
    QString density;
    QString pest;
    QString repos;
    QString total;
};

ResultTexts resultTexts(const Results& r);

// What the results say of a run that ended short of the end of the strip: how far it got,
// that its time per square kilometre and total time are then too low, and the estimate of
// estimatedMinutesPerSqKm() where there is one. Empty at 100 %.
QString shortRunText(int reachedPercent, const Results& r);

// A single-precision value in general decimal form: up to seven significant digits, no
// trailing zeros ("83", "3.06", "0.6").
QString generalForm(float v);

}  // namespace vornell

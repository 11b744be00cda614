/*
 * Turns a finished run's log into the debrief's counts and then into their texts. Each patch gets
 * one fate from patchFate, and debriefFigures adds up the fates together with the swept area that
 * stripCover measures. The texts are made from those figures alone, so rounding happens only at
 * the end and the counts stay exact.
 */
#include "core/debrief/figures.h"

#include <algorithm>

namespace vornell {

namespace {

// floor(part x 100 / whole) as "n %", or "-" when there is no whole.
QString percent(long long part, long long whole) {
    if (whole <= 0) {
        return QStringLiteral("-");
    }
    // Multiplied before dividing, or the whole-number division would lose the share: 2 of 3 gives
    // 200 / 3 = 66.
    return QStringLiteral("%1 %").arg(part * 100 / whole);
}

}  // namespace

std::optional<PatchFate> patchFate(const RunLog& log, const LoggedPatch& p) {
    // The order of the tests matters: a sprayed patch counts as found even if it was never placed,
    // and the later tests can take for granted that the patch was not sprayed.
    if (p.found) {
        return log.team.strip.holds(p.foundAt.x) ? PatchFate::FoundInStrip
                                                 : PatchFate::FoundOutside;
    }
    if (!p.placed) {
        return std::nullopt;
    }
    if (!p.seen) {
        return PatchFate::MissedUnseen;
    }
    if (log.fieldDetection && !p.noticed) {
        return PatchFate::MissedUnnoticed;
    }
    return p.sprayAsked ? PatchFate::MissedSeenAsked : PatchFate::MissedSeen;
}

std::optional<int> reachedFrom(const RunLog& log) {
    std::optional<int> front;
    for (int k = 1; k <= log.team.members; ++k) {
        for (const FieldPoint& at : log.tracks[k]) {
            // The search moves towards smaller y, so the smallest y is the furthest. With a
            // smallest y of 500 and a sight of 20 the result is 480; a negative sight counts as 0.
            front = std::min(front.value_or(at.y), at.y);
        }
    }
    if (!front) {
        return std::nullopt;
    }
    return *front - std::max(log.sightPx, 0);
}

FieldPoint patchPlace(const LoggedPatch& p) {
    return p.found ? p.foundAt : p.at;
}

DebriefFigures debriefFigures(const RunLog& log, const std::vector<FieldRect>& swept) {
    DebriefFigures f;
    f.fieldDetection = log.fieldDetection;
    f.stripHasArea = log.team.members > 0 && log.sightPx > 0 && !log.team.strip.empty();
    // Without an area the cover keeps its zeros, and sweptPercent gives none instead of dividing
    // by 0.
    if (f.stripHasArea) {
        f.cover = stripCover(log.team.strip, swept);
    }
    // Entry 0 is passed over; patches count from 1.
    for (std::size_t i = 1; i < log.patches.size(); ++i) {
        const LoggedPatch& p = log.patches[i];
        const std::optional<PatchFate> fate = patchFate(log, p);
        if (!fate) {
            continue;
        }
        // This goes by where the patch was placed, while the found fates go by where it was
        // sprayed.
        const bool inStrip = p.placed && log.team.strip.holds(p.at.x);
        f.inStrip += inStrip ? 1 : 0;
        // A sprayed patch counts as seen even if its seen flag is unset, so found never exceeds
        // seen and the share stays within 100 %.
        f.seen += p.seen || p.found ? 1 : 0;
        switch (*fate) {
            case PatchFate::FoundInStrip:
                ++f.found;
                ++f.foundInStrip;
                break;
            case PatchFate::FoundOutside:
                ++f.found;
                ++f.foundOutside;
                break;
            case PatchFate::MissedSeen:
                f.missedSeen += inStrip ? 1 : 0;
                break;
            // An asked patch counts in both figures, so missedAsked is a part of missedSeen and
            // not to be added to it.
            case PatchFate::MissedSeenAsked:
                f.missedSeen += inStrip ? 1 : 0;
                f.missedAsked += inStrip ? 1 : 0;
                break;
            case PatchFate::MissedUnseen:
                f.missedUnseen += inStrip ? 1 : 0;
                break;
            case PatchFate::MissedUnnoticed:
                f.missedUnnoticed += inStrip ? 1 : 0;
                break;
        }
    }
    return f;
}

std::optional<int> sweptPercent(const DebriefFigures& f) {
    if (!f.stripHasArea || f.cover.stripPx <= 0) {
        return std::nullopt;
    }
    // Floored, so 100 % appears only when every pixel was swept: 1999 of 2000 gives 99.
    return static_cast<int>(f.cover.sweptPx * 100 / f.cover.stripPx);
}

DebriefTexts debriefTexts(const DebriefFigures& f) {
    DebriefTexts t;
    const std::optional<int> swept = sweptPercent(f);
    t.swept = swept ? QStringLiteral("%1 %").arg(*swept) : QStringLiteral("-");
    t.inStrip = QString::number(f.inStrip);
    t.foundInStrip = QString::number(f.foundInStrip);
    t.stripShare = percent(f.foundInStrip, f.inStrip);
    t.missedSeen = QString::number(f.missedSeen);
    t.missedAsked = QString::number(f.missedAsked);
    t.missedUnseen = QString::number(f.missedUnseen);
    t.missedUnnoticed = QString::number(f.missedUnnoticed);
    t.foundOutside = QString::number(f.foundOutside);
    t.seenShare = percent(f.found, f.seen);
    return t;
}

}  // namespace vornell

/*
 * Turns a run log into a list of moments in tick order: patches found, patches seen but missed,
 * unseen gaps, realignments, halts and the end. The log's pace is stored as marks, each with
 * values at its tick and steps for the ticks up to the next mark; the first helpers work out clock
 * and reach from them and need the marks in tick order. Three passes then add to one Moments
 * collector, which stamps each moment with its clock time and sorts them all at the end.
 */
#include "core/replay/key_moments.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "core/debrief/figures.h"
#include "core/debrief/swept.h"

namespace vornell {

namespace {

// A realignment adds its 2 min to the clock in one tick; nothing else adds nearly as much.
constexpr int kRealignClockTicks = 240;

// Members count from 1, so bit 0 stays unused: searcher 3 is 8.
constexpr unsigned bit(int k) {
    return 1U << static_cast<unsigned>(k);
}

// Ticks run from 0 to observations - 1; an empty log gives 0, not -1.
int lastTick(const RunLog& log) {
    return std::max(log.observations - 1, 0);
}

// The pace mark in force at tick: the last one from tick on or before it.
const PaceMark* paceAt(const RunLog& log, int tick) {
    // With marks at ticks 0 and 40, tick 39 gets the first and tick 40 the second. Before the
    // first mark there is none.
    const auto after = std::ranges::upper_bound(log.pace, tick, {}, &PaceMark::tick);
    return after == log.pace.begin() ? nullptr : &*(after - 1);
}

// The last tick that mark i of the pace covers.
int paceEnd(const RunLog& log, std::size_t i) {
    // The next mark's own tick is included, since this mark's steps lead up to it.
    return i + 1 < log.pace.size() ? log.pace[i + 1].tick : lastTick(log);
}

// The first tick at which the sight squares' furthest reach had come to field row y, or
// none.
std::optional<int> tickReaching(const RunLog& log, int y) {
    // Reach falls as the line advances, so a row is reached once reach is at or below y. A mark
    // that is already there answers with its own tick.
    for (std::size_t i = 0; i < log.pace.size(); ++i) {
        const PaceMark& m = log.pace[i];
        if (m.reach <= y) {
            return m.tick;
        }
        if (m.reachStep < 0) {
            // Division rounded up: from reach 500 to row 490 at -3 a tick gives (10 + 3 - 1) / 3 =
            // 4 steps, to 488; three steps would stop at 491, short of the row.
            const int steps = (m.reach - y + (-m.reachStep) - 1) / (-m.reachStep);
            if (m.tick + steps <= paceEnd(log, i)) {
                return m.tick + steps;
            }
        }
    }
    return std::nullopt;
}

QString memberNoun(const RunLog& log, int k) {
    return (log.team.vehicles ? QCoreApplication::translate("vornell::Moments", "vehicle %1")
                              : QCoreApplication::translate("vornell::Moments", "searcher %1"))
        .arg(k);
}

// "searcher 3", "searchers 2, 3".
QString membersText(const RunLog& log, unsigned members) {
    QStringList numbers;
    for (int k = 1; k <= kSearchers; ++k) {
        if ((members & bit(k)) != 0) {
            numbers << QString::number(k);
        }
    }
    if (numbers.size() == 1) {
        return memberNoun(log, numbers.front().toInt());
    }
    const QString noun = log.team.vehicles
                             ? QCoreApplication::translate("vornell::Moments", "vehicles")
                             : QCoreApplication::translate("vornell::Moments", "searchers");
    return noun + u' ' + numbers.join(QStringLiteral(", "));
}

int lowestMember(unsigned members) {
    for (int k = 1; k <= kSearchers; ++k) {
        if ((members & bit(k)) != 0) {
            return k;
        }
    }
    return 0;
}

// The first match wins, so the order ranks the causes. Masking with seers ignores checks by
// members who never saw the patch: with seers 2 and 3 (12), askedBusy 1 (2) and askedLate 3 (8),
// the first test gives 0 and the result is CheckedTooLate.
MissCause causeOf(const LoggedPatch& p) {
    if ((p.askedBusy & p.seers) != 0) {
        return MissCause::CheckedWhileBusy;
    }
    if ((p.askedFree & p.seers) != 0) {
        return MissCause::LeftDuringLookOut;
    }
    if ((p.askedLate & p.seers) != 0) {
        return MissCause::CheckedTooLate;
    }
    return MissCause::NeverChecked;
}

// The stretches of field rows, inside the section and behind the furthest reach, in which
// some column of the strip lies in no swept rectangle.
std::vector<std::pair<int, int>> unseenRows(const RunLog& log, const std::vector<FieldRect>& swept,
                                            int from) {
    const Strip& strip = log.team.strip;
    std::vector<FieldRect> rects;
    for (const FieldRect& r : swept) {
        // Clipped to the strip's columns; a rectangle wholly beside the strip turns inside out and
        // is dropped.
        FieldRect c{std::max(r.left, strip.left), r.top, std::min(r.right, strip.right), r.bottom};
        if (c.left <= c.right && c.top <= c.bottom) {
            rects.push_back(c);
        }
    }
    // Sorted by top so that next can move forward once through all the bands below.
    std::ranges::sort(rects, {}, &FieldRect::top);
    // Between two rows where a rectangle starts or ends every row is seen alike: one test a
    // band of rows.
    std::vector<int> starts{from, kSectionBottom + 1};
    // Each rectangle bounds a band at its top and just past its bottom: from 300, rows 400..500
    // give bands starting at 300, 400 and 501.
    for (const FieldRect& r : rects) {
        starts.push_back(r.top);
        starts.push_back(r.bottom + 1);
    }
    std::erase_if(starts, [from](int y) { return y < from || y > kSectionBottom + 1; });
    std::ranges::sort(starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<std::pair<int, int>> stretches;
    std::vector<FieldRect> active;
    std::vector<std::pair<int, int>> columns;
    std::size_t next = 0;
    // The last start only closes the band before it. When from lies past kSectionBottom fewer than
    // two starts remain, and no band is tested.
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const int y = starts[b];
        const int last = starts[b + 1] - 1;
        while (next < rects.size() && rects[next].top <= y) {
            active.push_back(rects[next++]);
        }
        // As bottom + 1 is itself a start, a rectangle that holds a band's first row holds the
        // whole band.
        std::erase_if(active, [y](const FieldRect& r) { return r.bottom < y; });
        columns.clear();
        for (const FieldRect& r : active) {
            columns.emplace_back(r.left, r.right);
        }
        std::ranges::sort(columns);
        // Walks the columns from the left and stops at the first hole. In a strip 100..200,
        // columns 100..150 and 151..200 bring covered from 99 to 150 to 200, so the band is seen;
        // if the second began at 153, covered would stay at 150 and the band would be unseen.
        int covered = strip.left - 1;  // the columns up to here are seen
        for (const auto& [left, right] : columns) {
            if (left > covered + 1) {
                break;
            }
            covered = std::max(covered, right);
        }
        if (covered >= strip.right) {
            continue;
        }
        // Unseen bands that touch are joined, so one gap gives one moment however many rectangles
        // split it.
        if (!stretches.empty() && stretches.back().second == y - 1) {
            stretches.back().second = last;
        } else {
            stretches.emplace_back(y, last);
        }
    }
    return stretches;
}

class Moments {
  public:
    explicit Moments(const RunLog& log) : log_(log) {}

    // The reference points into the vector and holds only until the next add, so callers must fill
    // in the moment before adding another.
    KeyMoment& add(MomentKind kind, int tick, int endTick) {
        KeyMoment& m = moments_.emplace_back();
        m.kind = kind;
        m.tick = tick;
        m.endTick = endTick;
        m.seconds = secondsAt(log_, tick).value_or(0);
        return m;
    }

    QString at(int tick) const { return clockText(secondsAt(log_, tick).value_or(0)); }

    // Callable only on an expiring object, because it moves the list out. Moments of the same tick
    // go by the order of MomentKind, and those of the same kind keep the order in which they were
    // added.
    std::vector<KeyMoment> sorted() && {
        std::ranges::stable_sort(moments_, [](const KeyMoment& a, const KeyMoment& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.kind < b.kind;
        });
        return std::move(moments_);
    }

  private:
    const RunLog& log_;
    std::vector<KeyMoment> moments_;
};

// A patch gives at most one moment: found, or missed though seen. Other fates give none. Index 0
// is skipped, as patches count from 1.
void addPatches(const RunLog& log, Moments& out) {
    for (std::size_t i = 1; i < log.patches.size(); ++i) {
        const LoggedPatch& p = log.patches[i];
        const int number = static_cast<int>(i);
        const std::optional<PatchFate> fate = patchFate(log, p);
        if (p.found) {
            KeyMoment& m = out.add(MomentKind::Found, std::max(p.foundTick, 0), p.foundTick);
            m.patch = number;
            m.member = p.foundBy;
            m.text = p.foundBy > 0
                         ? QCoreApplication::translate("vornell::Moments", "%1 %2 found patch %3")
                               .arg(out.at(m.tick), memberNoun(log, p.foundBy))
                               .arg(number)
                         : QCoreApplication::translate("vornell::Moments", "%1 patch %2 found")
                               .arg(out.at(m.tick))
                               .arg(number);
            continue;
        }
        if (fate != PatchFate::MissedSeen && fate != PatchFate::MissedSeenAsked) {
            continue;
        }
        const int first = std::max(p.firstShownTick, 0);
        // The end is the first tick out of sight, unless sight lasted to the end of the log: with
        // last tick 99, a patch last shown at 40 ends at 41, and one last shown at 99 stays at 99.
        const int left = p.lastShownTick < lastTick(log) ? p.lastShownTick + 1 : p.lastShownTick;
        KeyMoment& m = out.add(MomentKind::Missed, first, std::max(left, first));
        m.patch = number;
        m.seers = p.seers;
        m.member = lowestMember(p.seers);
        m.cause = causeOf(p);
        m.text = QCoreApplication::translate("vornell::Moments",
                                             "%1 %2 saw patch %3, in sight to %4; %5")
                     .arg(out.at(m.tick), membersText(log, p.seers))
                     .arg(number)
                     .arg(out.at(m.endTick), causeText(*m.cause));
    }
}

void addGaps(const RunLog& log, Moments& out) {
    if (log.team.members < 1 || log.sightPx <= 0 || log.team.strip.empty()) {
        return;
    }
    const std::optional<int> reached = reachedFrom(log);
    if (!reached) {
        return;
    }
    // Rows that the line has not come to yet are no gap, so the search starts at the furthest row
    // reached or the section's top.
    const int from = std::max(kSectionTop, *reached);
    for (const auto& [top, bottom] : unseenRows(log, sweptRects(log), from)) {
        // The reach meets the gap's bottom row first and leaves it past the top: rows 300..319
        // open when reach comes to 319 and close when it comes to 299. If it never gets there, the
        // gap stays open to the last tick.
        const int opened = tickReaching(log, bottom).value_or(0);
        const int closed = tickReaching(log, top - 1).value_or(lastTick(log));
        KeyMoment& m = out.add(MomentKind::Gap, opened, std::max(closed, opened));
        m.gapTop = top;
        // Both end rows count, and an odd row rounds up: 300..319 gives (19 + 2) / 2 = 10 m, and a
        // single row 1 m.
        m.gapBottom = bottom;
        // Two field pixels make a metre.
        m.text =
            QCoreApplication::translate(
                "vornell::Moments", "%1 a gap opened in the strip, %2 m nobody saw; closed at %3")
                .arg(out.at(m.tick))
                .arg((bottom - top + 2) / 2)
                .arg(out.at(m.endTick));
    }
}

// A mark's steps first act on the tick after it, so realignments and halts are dated from m.tick +
// 1.
void addPace(const RunLog& log, Moments& out) {
    int standing = -1;  // the first tick of the halt under way; -1 while none is
    for (std::size_t i = 0; i < log.pace.size(); ++i) {
        const PaceMark& m = log.pace[i];
        const int end = paceEnd(log, i);
        if (m.tick + 1 > end) {
            continue;
        }
        if (m.clockStep >= kRealignClockTicks) {
            // The step applies at every tick the mark covers, so each of them is a realignment of
            // its own.
            for (int t = m.tick + 1; t <= end; ++t) {
                out.add(MomentKind::Realign, t, t).text =
                    QCoreApplication::translate("vornell::Moments", "%1 the line realigned")
                        .arg(out.at(t));
            }
        }
        const bool stands = m.scrollStep == 0;
        if (stands && standing < 0) {
            standing = m.tick + 1;
        }
        // A halt can span several marks, as a new mark may change something other than scrollStep.
        // With marks at 10 and 20 standing and one at 30 scrolling, the halt runs from 11 to 30 as
        // one moment.
        const bool lastOfHalt =
            standing >= 0 && (i + 1 == log.pace.size() || log.pace[i + 1].scrollStep != 0);
        if (lastOfHalt) {
            out.add(MomentKind::Halt, standing, end).text =
                QCoreApplication::translate("vornell::Moments", "%1 the line halted, to %2")
                    .arg(out.at(standing), out.at(end));
            standing = -1;
        }
    }
}

}  // namespace

// Minutes are not carried into hours: 3725 s reads 62:05. Negative times read 0:00.
QString clockText(int seconds) {
    const int s = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> secondsAt(const RunLog& log, int tick) {
    if (tick < 0 || tick > lastTick(log) || log.observations < 1) {
        return std::nullopt;
    }
    const PaceMark* m = paceAt(log, tick);
    if (m == nullptr) {
        return std::nullopt;
    }
    // The clock counts in ticks and turns to seconds only at the end: clock 100 at tick 50 with
    // step 1 is 110 at tick 60, which at 2 ticks a second is 55 s. The divisor is kept at 1 or
    // more.
    const int clock = m->clock + (tick - m->tick) * m->clockStep;
    return std::max(clock, 0) / std::max(log.ticksPerSecond, 1);
}

QString causeText(MissCause cause) {
    switch (cause) {
        case MissCause::CheckedWhileBusy:
            return QCoreApplication::translate("vornell::Moments", "Spray checked while busy");
        case MissCause::LeftDuringLookOut:
            return QCoreApplication::translate("vornell::Moments",
                                               "left sight during the look-out");
        case MissCause::CheckedTooLate:
            return QCoreApplication::translate("vornell::Moments", "Spray checked too late");
        case MissCause::NeverChecked:
            return QCoreApplication::translate("vornell::Moments", "Spray never checked");
    }
    return {};
}

// The passes may run in any order as far as ticks go, since the list is sorted last. A log without
// observations gets no end moment.
std::vector<KeyMoment> keyMoments(const RunLog& log) {
    Moments out(log);
    addPatches(log, out);
    addGaps(log, out);
    addPace(log, out);
    if (log.observations > 0) {
        out.add(MomentKind::End, lastTick(log), lastTick(log)).text =
            QCoreApplication::translate("vornell::Moments", "%1 end of the run")
                .arg(out.at(lastTick(log)));
    }
    return std::move(out).sorted();
}

// Copies the misses and keeps their order, so a sorted list stays sorted.
std::vector<KeyMoment> missesOnly(const std::vector<KeyMoment>& moments) {
    std::vector<KeyMoment> misses;
    std::ranges::copy_if(moments, std::back_inserter(misses),
                         [](const KeyMoment& m) { return m.kind == MomentKind::Missed; });
    return misses;
}

}  // namespace vornell

// vornell-crew-table: the reference crews' figures over many field codes, per organisation
// and sight, as the README's table shows them. Plays every run in threads.
//
//   vornell-crew-table [CODES] [FIRST_SEED]
//
// Prints one Markdown row per organisation, team and sight: the share of all the strip
// patches of those fields that each crew found, the lowest share the perfect crew found in
// one run, how many of its runs found at least 98 %, and the crews' mean minutes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/crews/crew_run.h"
#include "core/engine/organisation.h"

namespace {

using vornell::CrewKind;
using vornell::Selection;

struct Row {
    const char* name;
    Selection selection;
};

// Sums over all codes of one row. The shares are worked out from these totals, so a field with
// many patches weighs more than one with few.
struct Figures {
    long long inStrip = 0;
    long long perfectFound = 0;
    long long typicalInStrip = 0;
    long long typicalFound = 0;
    double perfectLowest = 100;
    int perfectAt98 = 0;
    int counted = 0;
    double perfectMinutes = 0;
    double typicalMinutes = 0;
};

// Patches sprayed outside the strip do not count as found: 45 sprayed, 5 of them outside, with 50
// in the strip gives 80 %. A field with none in the strip counts as 100, so it cannot pull the
// lowest share down.
double share(const vornell::CrewRun& run) {
    const vornell::Results& r = run.results;
    return r.patchesInStrip > 0 ? 100.0 * (r.patchesSprayed - r.patchesOutside) / r.patchesInStrip
                                : 100.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int codes = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::uint32_t first = argc > 2 ? static_cast<std::uint32_t>(std::atoll(argv[2])) : 1;
    std::vector<Row> rows;
    const std::array<Selection, 6> organisations{{
        {.team = 6, .cont = true},
        {.team = 6},
        {.team = 6, .sprayer = true},
        {.team = 6, .sprayer = true, .cont = true},
        {.vehicle = true, .team = 1},
        {.vehicle = true, .team = 2},
    }};
    for (const Selection& selection : organisations) {
        const char* name =
            vornell::organisationNamed(vornell::organisationFor(selection), selection.team)->name;
        const int top = selection.vehicle ? 40 : 25;
        // Sights go up in steps of 5: five rows for each selection without a vehicle, eight for
        // each with one.
        for (int sight = 5; sight <= top; sight += 5) {
            Selection s = selection;
            s.sight = sight;
            rows.push_back({name, s});
        }
    }
    std::vector<Figures> figures(rows.size());
    // One flat list, row after row, each entry holding the perfect run and then the typical one.
    // It has its full size before the threads start, so each thread writes to its own entries
    // without a lock.
    std::vector<std::array<vornell::CrewRun, 2>> runs(rows.size() * codes);
    std::atomic<std::size_t> next{0};
    {
        // The threads are joined when the pool goes out of scope at the end of this block, so
        // every run is finished before the figures are added up.
        std::vector<std::jthread> pool;
        // hardware_concurrency() may return 0 when the number is not known; one thread is then
        // used, and never more than eight.
        const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        for (unsigned t = 0; t < threads; ++t) {
            pool.emplace_back([&] {
                // The atomic increment hands each index to one thread only, and a thread that
                // finishes early simply takes the next.
                for (std::size_t i = next++; i < runs.size(); i = next++) {
                    // With 200 codes, index 450 is row 2 and the seed first + 50.
                    const Row& row = rows[i / codes];
                    const auto seed = first + static_cast<std::uint32_t>(i % codes);
                    // Both crews play the same seed and selection, so their figures can be
                    // compared.
                    runs[i][0] = vornell::playCrewRun(seed, row.selection, CrewKind::Perfect);
                    runs[i][1] = vornell::playCrewRun(seed, row.selection, CrewKind::Typical);
                    // Only the results are read later; dropping the logs keeps memory down over
                    // thousands of runs.
                    runs[i][0].log = {};
                    runs[i][1].log = {};
                }
            });
        }
    }
    std::printf(
        "| Organisation | Sight m | Perfect %% | Typical %% | Perfect lowest %% | "
        "Perfect runs >= 98 %% | Perfect min | Typical min |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Figures& f = figures[r];
        for (int c = 0; c < codes; ++c) {
            const auto& pair = runs[r * codes + c];
            const double p = share(pair[0]);
            const vornell::Results& perfect = pair[0].results;
            const vornell::Results& typical = pair[1].results;
            f.inStrip += perfect.patchesInStrip;
            f.perfectFound += perfect.patchesSprayed - perfect.patchesOutside;
            f.typicalInStrip += typical.patchesInStrip;
            f.typicalFound += typical.patchesSprayed - typical.patchesOutside;
            f.perfectLowest = std::min(f.perfectLowest, p);
            f.perfectAt98 += p >= 98.0 ? 1 : 0;
            f.perfectMinutes += perfect.elapsedMinutes;
            f.typicalMinutes += typical.elapsedMinutes;
            ++f.counted;
        }
        const double n = f.counted;
        // Pooled shares, not means of shares: 10 of 10 and 45 of 90 give 55 %, not 75 %. The
        // minutes are plain means per run.
        std::printf("| %s | %d | %.1f | %.1f | %.1f | %d / %d | %.0f | %.0f |\n", rows[r].name,
                    rows[r].selection.sight, 100.0 * f.perfectFound / std::max(1LL, f.inStrip),
                    100.0 * f.typicalFound / std::max(1LL, f.typicalInStrip), f.perfectLowest,
                    f.perfectAt98, f.counted, f.perfectMinutes / n, f.typicalMinutes / n);
    }
    return 0;
}

// What the reference crews find over many field codes, on every organisation and every
// sight step of 5 m. The full table, both crews on 200 codes each, is the README's, made by
// tools/crew_table; here the perfect crew plays 200 codes per row and the typical crew 40.
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <thread>

#include "core/crews/crew_run.h"

namespace vornell {
namespace {

struct Row {
    Selection selection;
    // The pooled share of strip patches the perfect crew finds, where a rule of the screens
    // keeps it below 98 % (see the README); 98 elsewhere.
    double perfectAtLeast = 98.0;
};

struct Pool {
    long long inStrip = 0;
    long long found = 0;
    double share() const { return inStrip > 0 ? 100.0 * found / inStrip : 100.0; }
    void add(const CrewRun& r) {
        inStrip += r.results.patchesInStrip;
        found += r.results.patchesSprayed - r.results.patchesOutside;
    }
};

std::vector<Row> rows() {
    std::vector<Row> out;
    const Selection foot[] = {{.team = 6, .cont = true},
                              {.team = 6},
                              {.team = 6, .sprayer = true},
                              {.team = 6, .sprayer = true, .cont = true}};
    // The moving line at wide sight: a searcher who treats several patches in a row falls
    // so far behind that its sight square slips off the bottom of the view. The moving
    // dedicated sprayer: one request at a time, none during a treatment, and the results
    // open at a fixed tick.
    const std::array<std::array<double, 5>, 4> pinned{{{98, 98, 98, 96.5, 92.5},
                                                       {98, 98, 98, 98, 98},
                                                       {98, 98, 98, 98, 98},
                                                       {98, 77.5, 53.5, 39.5, 31.0}}};
    for (std::size_t o = 0; o < 4; ++o) {
        for (int sight = 5; sight <= 25; sight += 5) {
            Selection s = foot[o];
            s.sight = sight;
            out.push_back({s, pinned[o][static_cast<std::size_t>(sight / 5 - 1)]});
        }
    }
    for (const int vehicles : {1, 2}) {
        for (int sight = 5; sight <= 40; sight += 5) {
            out.push_back({{.vehicle = true, .team = vehicles, .sight = sight}});
        }
    }
    return out;
}

// Plays kind on codes field codes for every row, in threads.
std::vector<CrewRun> play(const std::vector<Row>& table, CrewKind kind, int codes) {
    std::vector<CrewRun> runs(table.size() * static_cast<std::size_t>(codes));
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> pool;
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned t = 0; t < n; ++t) {
            pool.emplace_back([&] {
                for (std::size_t i = next++; i < runs.size(); i = next++) {
                    const auto seed = static_cast<std::uint32_t>(1 + i % codes);
                    runs[i] = playCrewRun(seed, table[i / codes].selection, kind);
                    runs[i].log = {};
                }
            });
        }
    }
    return runs;
}

// Each row's runs on its first counted codes, pooled.
std::vector<Pool> pooled(const std::vector<CrewRun>& runs, int codes, int counted) {
    std::vector<Pool> pools(runs.size() / codes);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (static_cast<int>(i % codes) < counted) {
            pools[i / codes].add(runs[i]);
        }
    }
    return pools;
}

TEST(CrewShares, ThePerfectCrewFindsTheStripAndTheTypicalOneLess) {
    const std::vector<Row> table = rows();
    const std::vector<CrewRun> perfectRuns = play(table, CrewKind::Perfect, 200);
    const std::vector<Pool> perfect = pooled(perfectRuns, 200, 200);
    const std::vector<Pool> perfect40 = pooled(perfectRuns, 200, 40);
    const std::vector<Pool> typical = pooled(play(table, CrewKind::Typical, 40), 40, 40);
    for (std::size_t r = 0; r < table.size(); ++r) {
        const Selection& s = table[r].selection;
        const std::string row = std::string(s.vehicle ? "vehicles " : "foot ") +
                                std::to_string(s.team) + (s.sprayer ? " sprayer" : "") +
                                (s.cont ? " continue" : "") + " sight " + std::to_string(s.sight);
        EXPECT_GE(perfect[r].share(), table[r].perfectAtLeast) << row;
        if (table[r].perfectAtLeast < 98.0) {
            EXPECT_LT(perfect[r].share(), table[r].perfectAtLeast + 1.0) << row << ": pin anew";
        }
        EXPECT_LE(typical[r].share(), perfect40[r].share()) << row;
    }
    // Per organisation, over every sight: the typical crew finds less, and more with the
    // widest sight (larger clusters, drawn for longer) than with the narrowest, except where
    // the sprayer, not the crew, limits what is found.
    std::size_t r = 0;
    for (const int sights : {5, 5, 5, 5, 8, 8}) {
        Pool p;
        Pool t;
        for (int i = 0; i < sights; ++i) {
            p.found += perfect40[r + i].found;
            p.inStrip += perfect40[r + i].inStrip;
            t.found += typical[r + i].found;
            t.inStrip += typical[r + i].inStrip;
        }
        EXPECT_LT(t.share(), p.share()) << "rows from " << r;
        const bool sprayerBound = table[r].selection.sprayer && table[r].selection.cont;
        if (!sprayerBound) {
            EXPECT_GT(typical[r + sights - 1].share(), typical[r].share() + 5.0)
                << "rows from " << r;
        }
        r += static_cast<std::size_t>(sights);
    }
}

}  // namespace
}  // namespace vornell

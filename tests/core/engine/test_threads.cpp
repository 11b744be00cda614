#include <gtest/gtest.h>
#include <QString>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/headless_run.h"
#include "core/engine/result_texts.h"
#include "support/record_hash.h"
#include "support/script.h"

namespace vornell {
namespace {

// What a whole run comes to: the record's hash and the results figures.
struct Outcome {
    std::uint64_t hash = 0;
    std::string results;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome playWhole(const test::Script& script) {
    HeadlessRun run(script.seed, script.selection);
    test::playScript(
        script, [&](int) { run.tick(); },
        [&](const std::string& name) { test::clickNamed(run.controls(), name); });
    const ResultTexts r = resultTexts(run.next());
    const QString figures = QStringList{r.area,    r.patches, r.cont, r.perc,  r.time, r.timeSqKm,
                                        r.outside, r.density, r.pest, r.repos, r.total}
                                .join(QLatin1Char(' '));
    return {test::recordHash(run.record()), figures.toStdString()};
}

// The five organisations' golden runs, each on eight seeds: the jobs of the threads.
std::vector<test::Script> jobs() {
    std::vector<test::Script> scripts;
    for (const test::GoldenRun& golden : test::goldenRuns()) {
        for (std::uint32_t k = 0; k < 8; ++k) {
            test::Script script = golden.script;
            script.seed += k;
            scripts.push_back(script);
        }
    }
    return scripts;
}

// Runs share nothing: eight threads playing the five organisations at once give exactly
// what one thread gives.
TEST(HeadlessThreads, EightThreadsPlayAsOne) {
    const std::vector<test::Script> scripts = jobs();
    std::vector<Outcome> alone;
    for (const test::Script& script : scripts) {
        alone.push_back(playWhole(script));
    }
    std::vector<Outcome> together(scripts.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < 8; ++t) {
            threads.emplace_back([&, t] {
                for (std::size_t i = t; i < scripts.size(); i += 8) {
                    together[i] = playWhole(scripts[i]);
                }
            });
        }
    }
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        EXPECT_EQ(together[i], alone[i]) << scripts[i].name << " seed " << scripts[i].seed;
    }
}

}  // namespace
}  // namespace vornell

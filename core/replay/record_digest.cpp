/*
 * Hashes a simulation record, and a run's sequence of records with their control values, into 64
 * bits; the result depends on the order of mixing, so moving, adding or dropping a value here
 * makes run files saved earlier fail their comparison.
 */
#include "core/replay/record_digest.h"

namespace vornell {

std::uint64_t recordDigest(const SimulationState& s) {
    RecordHasher hasher;
    visitFields(s, FieldSet::Run, [&hasher](const char*, const auto& v) { hasher(v); });
    return hasher.value();
}

void RunDigest::add(const SimulationState& s, const Controls& c) {
    const auto mix = [this](std::uint64_t v) { hasher_.mix(v); };
    mix(recordDigest(s));
    // The two flags take separate bits: checked but hidden gives 1, unchecked but visible gives 2,
    // both give 3.
    const auto box = [&mix](const Box& b) { mix((b.checked ? 1u : 0u) | (b.visible ? 2u : 0u)); };
    const auto number = [&mix](const std::optional<int>& v) {
        mix(v ? static_cast<std::uint64_t>(static_cast<std::int64_t>(*v)) : ~0ull);
    };
    for (int k = 0; k <= kSearchers; ++k) {
        box(c.spray[k]);
        for (const Box& b : c.steer[k]) {
            box(b);
        }
        box(c.stay[k]);
    }
    mix((c.showAll ? 1u : 0u) | (c.moveVisible ? 2u : 0u) | (c.stayVisible ? 4u : 0u) |
        (c.endNotice ? 8u : 0u) | (c.runEnded ? 16u : 0u) | (c.halt.visible ? 32u : 0u) |
        (c.spraying.visible ? 64u : 0u));
    mix(static_cast<std::uint64_t>(c.motion));
    number(c.halt.value);
    number(c.spraying.value);
    number(c.seconds);
    number(c.minutes);
    mix(static_cast<std::uint64_t>(c.resultsRequests));
}

}  // namespace vornell

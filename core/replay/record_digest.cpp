#include "core/replay/record_digest.h"

namespace vornell {

namespace {

class Fnv {
  public:
    std::uint64_t value() const { return h_; }

    void operator()(i16 v) { mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void operator()(double v) {
        mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 1024.0)));
    }
    template <class Sequence>
    void operator()(const Sequence& values) {
        mix(values.size());
        for (const auto& v : values) {
            (*this)(v);
        }
    }

  private:
    void mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }

    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

std::uint64_t recordDigest(const SimulationState& s) {
    Fnv fnv;
    visitFields(s, FieldSet::Run, [&fnv](const char*, const auto& v) { fnv(v); });
    return fnv.value();
}

}  // namespace vornell

namespace vornell {

void RunDigest::mix(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h_ ^= (v >> (8 * i)) & 0xffu;
        h_ *= 1099511628211ull;
    }
}

void RunDigest::add(const SimulationState& s, const Controls& c) {
    mix(recordDigest(s));
    const auto box = [this](const Box& b) { mix((b.checked ? 1u : 0u) | (b.visible ? 2u : 0u)); };
    const auto number = [this](const std::optional<int>& v) {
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

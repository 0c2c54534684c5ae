#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "server/core/Int.h"

namespace server {

/// The dice of the game: the same seed gives the same rolls. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// Both ends included, in either order.
    Int between(Int low, Int high);
    /// True in so many of `kWhole` cases.
    bool chance(Int share) { return between(1, kWhole) <= share; }
    /// An index, each as likely as its weight. At least one weight must be positive.
    std::size_t weighted(const std::vector<Int>& weights);
    /// One element of a range that is not empty.
    const auto& pick(const auto& range) { return *std::next(std::begin(range), index(std::size(range))); }
    /// The same, each as likely as what `weightOf` gives for it.
    const auto& pickWeighted(const auto& range, const auto& weightOf) {
        std::vector<Int> weights;
        for (const auto& element : range) weights.push_back(weightOf(element));
        return *std::next(std::begin(range), weighted(weights));
    }

private:
    Int index(std::size_t size);

    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace server

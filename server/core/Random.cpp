/*
 * Draws random numbers from one seeded engine: weighted() rolls through index(), and index()
 * through between(), so the order of the calls decides the results.
 */
#include "server/core/Random.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace server {

struct Random::Engine : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : m_engine{std::make_unique<Engine>(seed)} {}

Random::~Random() = default;

Int Random::between(Int low, Int high) {
    return std::uniform_int_distribution<Int>{std::min(low, high), std::max(low, high)}(*m_engine);
}

std::size_t Random::weighted(const std::vector<Int>& weights) {
    // With the weights 2, 0, 3 the roll is 0 to 4; a roll of 2 passes the 2 and the 0 and gives
    // index 2.
    Int roll = index(std::reduce(weights.begin(), weights.end()));
    std::size_t chosen = 0;
    while (roll >= weights[chosen]) roll -= weights[chosen++];
    return chosen;
}

Int Random::index(std::size_t size) {
    if (size == 0) throw std::logic_error{"nothing to choose from"};
    return between(0, static_cast<Int>(size) - 1);
}

}  // namespace server

/*
 * Draws uniform numbers in [0, 1) from a Mersenne Twister, or replays a set list of draws over and
 * over in its place, and turns one draw into a 1-based index.
 */
#include "shell/random.h"

#include <algorithm>
#include <cmath>

void RandomGenerator::reseed(std::uint64_t seed) {
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

void RandomGenerator::reseed_from_clock(const QDateTime& now) {
    // Mix in the milliseconds so that two reseeds within one second still differ.
    reseed(static_cast<std::uint64_t>(now.toMSecsSinceEpoch()) ^
           static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

double RandomGenerator::draw() {
    if (!sequence_.empty()) {
        const double u = sequence_[next_];
        next_ = (next_ + 1) % sequence_.size();
        return u;
    }
    return double(engine_() >> 8) / double(1 << 24);
}

void RandomGenerator::use_sequence(std::vector<double> draws) {
    sequence_ = std::move(draws);
    next_ = 0;
}

int draw_index(double u, int count) {
    // With count 4 and u 0.5 this gives floor(3.0) = 3. The clamp keeps the result in 1..count,
    // and a count of 0 gives 1.
    const float scaled = float(count) * float(u) + 1.0f;
    return std::clamp(int(std::floor(scaled)), 1, std::max(count, 1));
}

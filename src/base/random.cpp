/*
 * Draws come from a Mersenne Twister, or from a fixed list set by use_sequence that wraps around;
 * draw_index maps a draw onto 1..count.
 */
#include "base/random.h"

#include <algorithm>
#include <cmath>

void RandomGenerator::reseed(std::uint64_t seed) {
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32)};
    engine_.seed(sequence);
}

void RandomGenerator::reseed_from_clock(std::int64_t nanoseconds) {
    reseed(static_cast<std::uint64_t>(nanoseconds));
}

double RandomGenerator::draw() {
    if (!sequence_.empty()) {
        const double u = sequence_[next_];
        next_ = (next_ + 1) % sequence_.size();
        return u;
    }
    // Shifting 32 bits right by 8 leaves at most 2^24 - 1, so the quotient stays below 1.
    return double(engine_() >> 8) / double(1 << 24);
}

void RandomGenerator::use_sequence(std::vector<double> draws) {
    sequence_ = std::move(draws);
    next_ = 0;
}

int draw_index(double u, int count) {
    const float scaled = float(count) * float(u) + 1.0f;
    return std::clamp(int(std::floor(scaled)), 1, std::max(count, 1));
}

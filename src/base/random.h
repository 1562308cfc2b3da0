#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The program's one random generator. A draw is 24 random bits divided by 2^24, so
// 0 <= u < 1 holds exactly and every index computed from a draw stays in range.
class RandomGenerator {
  public:
    void reseed(std::uint64_t seed);
    // Seeds from a clock reading in nanoseconds: every bit of it counts.
    void reseed_from_clock(std::int64_t nanoseconds);
    double draw();

    // Tests replace the generator by a fixed sequence of draws, repeated as needed; reseeding
    // leaves such a sequence alone.
    void use_sequence(std::vector<double> draws);

  private:
    std::mt19937 engine_{0};
    std::vector<double> sequence_;
    std::size_t next_ = 0;
};

// The index 1..count that a draw u picks: floor(count * u + 1), computed in single precision
// as the program always has, and kept within 1..count.
int draw_index(double u, int count);

#pragma once
// The game's one random source, seedable so that a scripted run repeats exactly. Portable: the same
// seed gives the same numbers with every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    uint64_t NextU64();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // The random source of the current Runtime.
    static Random& Global();

  private:
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace engine

/*
 * Four state words are filled from one 64-bit seed, and each draw advances them, so the order of
 * calls decides the sequence. A float takes one draw; an empty integer range takes none.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (auto& s : s_) s = SplitMix(x);
}

// xoshiro256**: small, fast and the same everywhere.
uint64_t Random::NextU64() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

float Random::Value() {
    // A float holds 24 bits exactly. Dividing by 2^24 - 1 rather than 2^24 lets the largest draw
    // reach 1.0.
    constexpr uint64_t kMax = (1ULL << 24) - 1;
    return float(NextU64() >> 40) / float(kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(maxExclusive) - min);
    // The high half of draw * span scales without a modulo: for Range(0, 6), a draw of 2^63 gives
    // 3.
    return int(int64_t(min) + int64_t((static_cast<unsigned __int128>(NextU64()) * span) >> 64));
}

Random& Random::Global() {
    return Runtime::Current().random();
}

}  // namespace engine

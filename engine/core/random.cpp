#include "engine/core/random.h"

#include <algorithm>

namespace engine {

namespace {
// PCG32 (O'Neill): small state, good statistics, identical on every platform.
struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t inc = 0xda3e39cb94b95bdbULL;
  uint64_t seed = 0;

  void Seed(uint64_t s) {
    seed = s;
    state = 0;
    inc = (s << 1u) | 1u;
    Next();
    state += 0x853c49e6748fea9bULL ^ s;
    Next();
  }
  uint32_t Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

Pcg32& Source() {
  static Pcg32 pcg = [] {
    Pcg32 p;
    p.Seed(0);
    return p;
  }();
  return pcg;
}
}  // namespace

void Random::InitState(uint64_t seed) { Source().Seed(seed); }
uint64_t Random::seed() { return Source().seed; }
uint32_t Random::NextUInt() { return Source().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift with rejection: no modulo bias.
  uint64_t m = static_cast<uint64_t>(Source().Next()) * span;
  auto low = static_cast<uint32_t>(m);
  if (low < span) {
    auto threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(Source().Next()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(Source().Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float v = minInclusive + (maxInclusive - minInclusive) * value();
  // The product can round a hair past the far end; both ends are inclusive, neither is exceeded.
  return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine

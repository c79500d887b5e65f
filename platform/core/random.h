#pragma once
// The engine's seeded random source. One stream per run; every draw of the
// game goes through it so a seed fixes the whole sequence.
#include <cstdint>

namespace Platform {

class Random {
public:
    static void InitState(uint32_t seed);
    // Whole number in [minInclusive, maxExclusive); minInclusive when the
    // range is empty or reversed.
    static int Range(int minInclusive, int maxExclusive);
    // Decimal in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Decimal in [0, 1], both ends included.
    static float value();
    static uint32_t NextUInt();

    struct State {
        uint32_t s[4];
    };
    static State state();
    static void SetState(const State& s);
};

}  // namespace Platform

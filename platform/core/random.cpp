#include "platform/core/random.h"

#include <random>

namespace Platform {
namespace {
Random::State& S() {
    static Random::State st = [] {
        Random::State s{};
        std::random_device rd;
        uint32_t seed = rd();
        s.s[0] = seed;
        for (int i = 1; i < 4; ++i) s.s[i] = s.s[i - 1] * 1812433253u + 1u;
        return s;
    }();
    return st;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    auto& st = S();
    st.s[0] = seed;
    for (int i = 1; i < 4; ++i) st.s[i] = st.s[i - 1] * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
    // xorshift128
    auto& st = S();
    uint32_t t = st.s[0];
    t ^= t << 11;
    t ^= t >> 8;
    st.s[0] = st.s[1];
    st.s[1] = st.s[2];
    st.s[2] = st.s[3];
    st.s[3] = st.s[3] ^ (st.s[3] >> 19) ^ t;
    return st.s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random::State Random::state() { return S(); }
void Random::SetState(const State& s) { S() = s; }

}  // namespace Platform

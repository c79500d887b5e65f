/*
 * Produces repeatable random numbers from named generators that share one run seed. Each stream
 * holds four words of state, filled from the seed and advanced by every draw. The static functions
 * forward to one default stream, while other streams are made on demand. Reseeding puts all
 * existing streams back at their start, and a stream made later starts from the same run seed, so
 * the order in which streams are first used does not affect their sequences.
 */
#include "platform/core/random.h"

#include <map>
#include <memory>

namespace Platform {
namespace {

struct Streams {
    uint32_t seed = 0;
    RandomStream* fallback = nullptr;
    std::map<std::string, std::unique_ptr<RandomStream>> byName;
};

Streams& S() {
    static Streams* streams = [] {
        auto* s = new Streams();  // lives as long as the process
        auto def = std::make_unique<RandomStream>("");
        s->fallback = def.get();
        s->byName.emplace("", std::move(def));
        return s;
    }();
    return *streams;
}

uint32_t NameHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

RandomStream::RandomStream(std::string name) : name_(std::move(name)) { Seed(0); }

// The added 1 keeps the four words from all being zero, a state xorshift could never leave: a
// first word of 0 gives a second word of 1.
void RandomStream::Seed(uint32_t seed) {
    state_.s[0] = name_.empty() ? seed : seed ^ NameHash(name_);
    for (int i = 1; i < 4; ++i) state_.s[i] = state_.s[i - 1] * 1812433253u + 1u;
}

uint32_t RandomStream::NextUInt() {
    // xorshift128
    uint32_t t = state_.s[0];
    t ^= t << 11;
    t ^= t >> 8;
    state_.s[0] = state_.s[1];
    state_.s[1] = state_.s[2];
    state_.s[2] = state_.s[3];
    state_.s[3] = state_.s[3] ^ (state_.s[3] >> 19) ^ t;
    return state_.s[3];
}

// An empty range returns without drawing, so the sequence does not advance. The span is computed
// in 64 bits because the distance between two ints can exceed an int. Range(-2, 3) has span 5, so
// a draw of 13 gives 13 % 5 = 3 and the result 1.
int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

// Keeps the low 23 bits, at most 8388607, so the division reaches exactly 1 at the top.
float RandomStream::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomStream::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::InitState(uint32_t seed) {
    S().seed = seed;
    ReseedAll();
}

uint32_t Random::seed() { return S().seed; }

void Random::ReseedAll() {
    auto& s = S();
    for (auto& [name, stream] : s.byName) stream->Seed(s.seed);
}

// The reference stays valid for the rest of the process, because streams are held by pointer and
// are not removed.
RandomStream& Random::Stream(const std::string& name) {
    auto& s = S();
    auto it = s.byName.find(name);
    if (it != s.byName.end()) return *it->second;
    auto stream = std::make_unique<RandomStream>(name);
    stream->Seed(s.seed);
    RandomStream& ref = *stream;
    s.byName.emplace(name, std::move(stream));
    return ref;
}

int Random::Range(int minInclusive, int maxExclusive) { return S().fallback->Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return S().fallback->Range(minInclusive, maxInclusive); }
float Random::value() { return S().fallback->value(); }
uint32_t Random::NextUInt() { return S().fallback->NextUInt(); }
Random::State Random::state() { return S().fallback->state(); }
void Random::SetState(const State& s) { S().fallback->SetState(s); }

}  // namespace Platform

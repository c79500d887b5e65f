#pragma once
// The engine's seeded random source, split into named streams: each
// subsystem draws from its own ("career", "tween", ...), so one subsystem's
// extra draws never move another's sequence. The static functions of Random
// draw from the default stream. Every stream is reseeded from the run's seed
// at every engine start, so a seed fixes every sequence of the run.
#include <cstdint>
#include <string>

namespace Platform {

class RandomStream {
public:
    struct State {
        uint32_t s[4];
    };

    explicit RandomStream(std::string name);
    RandomStream(const RandomStream&) = delete;
    RandomStream& operator=(const RandomStream&) = delete;

    const std::string& name() const { return name_; }
    // The stream's state for a seed: the default stream (named "") from the
    // seed itself, every other stream from the seed mixed with its name.
    void Seed(uint32_t seed);

    // Whole number in [minInclusive, maxExclusive); minInclusive when the
    // range is empty or reversed.
    int Range(int minInclusive, int maxExclusive);
    // Decimal in [min, max], both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Decimal in [0, 1], both ends included.
    float value();
    uint32_t NextUInt();

    State state() const { return state_; }
    void SetState(const State& s) { state_ = s; }

private:
    std::string name_;
    State state_{};
};

class Random {
public:
    // Sets the run's seed and reseeds every stream from it.
    static void InitState(uint32_t seed);
    // The run's seed (0 until set); Engine::Init reseeds every stream from it.
    static uint32_t seed();
    static void ReseedAll();

    // The stream of that name, made on first use (seeded from the run's seed).
    static RandomStream& Stream(const std::string& name);

    // Draws of the default stream.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static uint32_t NextUInt();

    using State = RandomStream::State;
    static State state();
    static void SetState(const State& s);
};

}  // namespace Platform

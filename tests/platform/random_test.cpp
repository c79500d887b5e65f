// The seeded random source and its named streams.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

TEST(RandomSource, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 5));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<size_t>(i)]);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawTop |= v == 5;
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace

namespace {

// One subsystem's extra draws never move another's sequence, and every
// engine start reseeds every stream from the run's seed.
TEST(RandomSource, NamedStreamsAreIndependentAndReseededAtEveryStart) {
    auto draws = [](RandomStream& s) {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(s.Range(0, 1000));
        return out;
    };
    Random::InitState(7);
    Engine::Init();
    std::vector<int> career = draws(Random::Stream("career"));

    Engine::Init();
    for (int i = 0; i < 5; ++i) Random::Range(0, 10);  // extra default draws
    draws(Random::Stream("tween"));                    // and another stream's
    EXPECT_EQ(draws(Random::Stream("career")), career);

    Engine::Init();
    EXPECT_NE(draws(Random::Stream("tween")), draws(Random::Stream("career")));
    Random::InitState(8);
    Engine::Init();
    EXPECT_NE(draws(Random::Stream("career")), career);
    Engine::Shutdown();
    Random::InitState(0);
}

}  // namespace

// A golden screenshot at 640 x 360 of the departure centre at the start of a
// trip, in the chase view: the warehouse with its dock beside the road, the
// painted loading area around the vehicle and the arrows leading into it.
#include <gtest/gtest.h>

#include "render/golden_compare.h"

namespace {

// The first order of Beijing from a fresh start, a second after the game
// scene opened.
TEST(StationGoldenScreen, TheDepartureCentreLooksAsCommitted) {
    TestSupport::ExpectFirstOrderScreenLooksAsCommitted("trip_station", "wait 1\n");
}

}  // namespace

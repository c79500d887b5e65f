// The paint shop in the built game: a colour and two decals applied through
// real taps and paid through the cart, still applied and owned after a
// restart on the same data folder, and worn by the truck of the next
// delivery.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(PaintShopE2E, PaidPaintStaysAfterARestartAndIsWornOnTheNextDelivery) {
    TempDir scratch("tg-paint-");
    const std::string data = scratch.File("savedata");
    GameResult first = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time", "200",
                                "--script", (kHere / "paint_shop.script").string()},
                               scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "paint_shop", first.out);
    GameResult later = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 11:20", "--max-time", "200",
                                "--script", (kHere / "paint_shop_later.script").string()},
                               scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "paint_shop_later", later.out);
}

// A decal slid by a finger keeps its place when paid, left and met again.
TEST(PaintShopE2E, ADecalSlidByAFingerIsPaidAndStaysWhereItWasLeft) {
    TempDir scratch("tg-paint-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--max-time", "200", "--script", (kHere / "paint_shop_touch.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "paint_shop_touch", run.out);
}

// The part hotspots over the shop: brought up by a drag, the roof's opening
// the parts page where a roof rack is bought through the cart.
TEST(PaintShopE2E, AHotspotTappedOverTheShopOpensItsPartPage) {
    TempDir scratch("tg-paint-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--max-time", "200", "--script", (kHere / "paint_hotspots.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "paint_hotspots", run.out);
}

}  // namespace

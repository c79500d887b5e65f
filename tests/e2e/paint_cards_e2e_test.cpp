// The paint shop's cards and pages in the built game, through real taps: a
// card box opened and a wrap paid in its cards (refused while they were too
// few); a roof part, wheel caps and a wrap chosen on their pages, paid
// through the cart, still worn after a restart and on the next delivery.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(PaintCardsE2E, ABoxOpenedFreeGivesTheCardsThatPayForAWrap) {
    TempDir scratch("tg-paint-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--max-time", "200", "--script", (kHere / "paint_cards.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "paint_cards", run.out);
}

TEST(PaintCardsE2E, PartsWheelsAndAWrapPaidOnTheirPagesAreWornAfterARestart) {
    TempDir scratch("tg-paint-");
    const std::string data = scratch.File("savedata");
    GameResult first = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time", "200",
                                "--script", (kHere / "paint_pages.script").string()},
                               scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "paint_pages", first.out);
    GameResult later = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 11:20", "--max-time", "200",
                                "--script", (kHere / "paint_pages_later.script").string()},
                               scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "paint_pages_later", later.out);
}

}  // namespace

// The bus shop through real taps: a bus bought with money and put to use,
// two equipment levels bought for it, and the coach task map pricing a coach
// with them; the payments and what they bought are in the store together.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/store_helpers.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";

std::string Stored(const std::string& dump, const std::string& key) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("(^|\n)" + key + " = ([^\n]*)")) ? m[2].str() : "";
}

TEST(BusShopE2E, ABusAndItsEquipmentAreBoughtAndTheCoachMapPricesThem) {
    TempDir scratch("tg-busshop-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    RawExec(data + "/prefs.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('PlayerMoney', 'int', '300000');");
    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                              (kHere / "bus_shop.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "bus_shop", run.out);

    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // 300,000 - 260,000 - 15,000 - 18,000.
    EXPECT_EQ(Stored(dump.out, "PlayerMoney"), "7000");
    EXPECT_EQ(Stored(dump.out, "TruckHaveBuy15"), "1");
    EXPECT_EQ(Stored(dump.out, "SelectShowTruckID"), "15");
    for (const char* level : {"KT0", "DS0", "WF0", "ZY0", "YS0", "WS0", "DS1", "ZY1"})
        EXPECT_EQ(Stored(dump.out, std::string("TruckHaveEquipBuy15equip") + level), "1") << level;
    EXPECT_EQ(Stored(dump.out, "TruckHaveEquipBuy15equipKT1"), "");
    EXPECT_EQ(Stored(dump.out, "SelectTruckID"), "15");
}

// Browsing never selects a bus the player does not own, so a game that ends
// in the shop leaves the career with its own vehicle.
TEST(BusShopE2E, AGameEndedWhileBrowsingKeepsTheOwnedVehicleSelected) {
    TempDir scratch("tg-busshop-browse-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                              (kHere / "bus_shop_browse.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    const std::string selected = Stored(dump.out, "SelectTruckID");
    EXPECT_TRUE(selected.empty() || selected == "1") << selected;
}

}  // namespace

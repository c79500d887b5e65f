// The bus's passengers and its cleaning through real taps: a line started
// with a dirty bus offers the cleaning game, which is played with the
// joystick and taps until the bus is clean; the equipment is switched on,
// the passengers' wishes come and one is met; the line is settled.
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

const fs::path kHere = fs::path(__FILE__).parent_path();

std::string Stored(const std::string& dump, const std::string& key) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("(^|\n)" + key + " = ([^\n]*)")) ? m[2].str() : "";
}

TEST(BusPassengersE2E, ADirtyBusIsCleanedInTheGameAndAPassengerWishIsMetOnTheLine) {
    TempDir scratch("tg-bus-passengers-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    RawExec(data + "/save.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO save VALUES ('BusCleanlinessBus01', 'json', '60');");
    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time", "600",
                              "--script", (kHere / "bus_passengers.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "bus_passengers", run.out);
    // The television was on: its wish is met at once and thanked right after
    // it is voiced.
    EXPECT_NE(run.out.find("tip 坐车好无聊，能放点电视看吗？\n"), std::string::npos);
    EXPECT_NE(run.out.find("tip 谢谢师傅，服务真周到！\n"), std::string::npos);

    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // Four objects of 10.1 each from 60: clean again, kept at 100.
    EXPECT_EQ(Stored(dump.out, "BusCleanlinessBus01"), "100.0");
}

}  // namespace

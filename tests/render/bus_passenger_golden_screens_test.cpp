// Golden screenshots of the bus's passengers, compared with the committed
// PNGs in tests/golden/ (TG_UPDATE_GOLDEN=1 writes them anew): the cleaning
// game of a dirty bus with its interior, joystick and drag area, and the
// passengers' demand bubbles on the driving display, at 1280 x 720.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/store_helpers.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

std::string Shot(const fs::path& out, const std::string& name) {
    return "screenshot " + (out / (name + ".png")).string() + "\n";
}

TEST(BusPassengerGoldenScreens, TheCleaningGameAndTheDemandBubblesLookAsCommitted) {
    TestSupport::TempDir dir("tg-passenger-golden-");
    const fs::path out(dir.path());
    fs::create_directories(out / "save");
    TestSupport::RawExec((out / "save" / "save.db").string(),
                         "PRAGMA journal_mode=WAL;"
                         "CREATE TABLE save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                         "INSERT INTO save VALUES ('BusCleanlinessBus01', 'json', '60');");
    // The line of the passengers' end-to-end run, up to the cleaning screen,
    // then cleaned, the equipment switched on and four wishes raised.
    const std::string script = "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 公交线路\nwait 0.5\ntap 新建线路\nwait 0.5\ntap 天安门东\ntap 王府井\ntap 东单\ntap 保存线路\nwait 0.5\ntap 开始\nwait-scene BSGameScene 10\nwait 1.5\nexpect-text 当前车辆清洁度：60%\ntap 开始清洁\nwait 0.5\nexpect-text 清洁度：60%\n" + Shot(out, "bus_cleaning_1280x720") +
                               "print-ui\ntouch-down GameCanvas/RubbishPanel/JoyStick\ntouch-move GameCanvas/RubbishPanel/JoyStick 0 -80\nwait 0.3\ntouch-up GameCanvas/RubbishPanel/JoyStick\ntouch-down GameCanvas/RubbishPanel/Aim\ntouch-up GameCanvas/RubbishPanel/Aim\nwait 0.5\nexpect-text 价值2,840钞票\ntap 关闭\nwait 0.5\nexpect-text 清洁度：70%\ntouch-down GameCanvas/RubbishPanel/Aim\ntouch-up GameCanvas/RubbishPanel/Aim\nwait 0.5\ntouch-down GameCanvas/RubbishPanel/Aim\ntouch-up GameCanvas/RubbishPanel/Aim\nwait 0.5\ntouch-down GameCanvas/RubbishPanel/Aim\ntouch-up GameCanvas/RubbishPanel/Aim\nwait 0.5\nexpect-text 现在可以开始发车运营了\ntap 发车\nwait 0.5\nexpect-text 100%\ntap 空调\ntap-path GameCanvas/BusHud/BusItem空调/OpenPane/OpenButton\ntap 电视\ntap-path GameCanvas/BusHud/BusItem电视/OpenPane/OpenButton\ntap WiFi\ntap-path GameCanvas/BusHud/BusItemWiFi/OpenPane/OpenButton\nwait 8\nkey q\nwait 1\nkey q\nwait 1\nkey q\nwait 1\nkey q\nwait 1\n" + Shot(out, "bus_demands_1280x720");
    ScreensRun run = RunScreensScript(out, "bus_passengers", script, "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const std::string what : {"bus_cleaning_1280x720", "bus_demands_1280x720"}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(what, out / (what + ".png"), why)) << why;
    }
}

}  // namespace

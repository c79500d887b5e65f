// Golden screenshots of the other bus modes at 1280 x 720, compared with the
// committed PNGs in tests/golden/ (TG_UPDATE_GOLDEN=1 writes them anew): the
// coach task map with Beijing and Tianjin picked, the first level's result
// page, the bus shop with a bought bus and its upgrade panel open, and the
// drawn city map with a line's legs.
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

const std::string kToBusLines = "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 公交线路\nwait 0.5\n";

void ExpectScreen(const std::string& name, const std::string& steps, int money = 0) {
    TestSupport::TempDir dir("tg-busmodes-golden-");
    const fs::path out(dir.path());
    if (money > 0) {
        fs::create_directories(out / "save");
        TestSupport::RawExec((out / "save" / "prefs.db").string(),
                             "PRAGMA journal_mode=WAL;"
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                             "INSERT INTO prefs VALUES ('PlayerMoney', 'int', '" + std::to_string(money) + "');");
    }
    const fs::path shot = out / (name + ".png");
    ScreensRun run = RunScreensScript(out, name, kToBusLines + steps + "screenshot " + shot.string() + "\n", "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden(name, shot, why)) << why;
}

TEST(BusModesGoldenScreens, TheCoachTaskMapWithTwoCitiesPickedLooksAsCommitted) {
    ExpectScreen("coach_task_map_1280x720", "tap 客运任务\nwait 1\ntap 北京\ntap 天津\nwait 0.5\nexpect-text 137KM\n");
}

TEST(BusModesGoldenScreens, ALevelsResultPageLooksAsCommitted) {
    ExpectScreen("level_result_1280x720",
                 "tap 更多模式\nwait 1\ntap 关卡模式\nwait-scene Menu 10\nwait 1\ntap 开始游戏\nwait 0.5\ntap 1\n"
                 "wait-scene BusLevelTown 10\nwait 1\nhold gas 5\nhold brake 1.5\nwait 11\nhold gas 5\n"
                 "hold brake 1.5\nwait 3\nexpect-text 任务完成\nwait 1\n");
}

TEST(BusModesGoldenScreens, TheBusShopWithItsUpgradePanelLooksAsCommitted) {
    ExpectScreen("bus_shop_1280x720",
                 "tap 巴士商店\nwait 1\ntap-path MenuRoot/BusShopPanel/InfoPane/PayButton\nwait 0.5\ntap 配件升级\nwait 0.5\ntap 电视\n"
                 "tap-path MenuRoot/BusShopPanel/BusUpgradePanel/SmallLayout/Item0/BuyButton\nwait 1\n",
                 300000);
}

TEST(BusModesGoldenScreens, TheCityMapWithALineLooksAsCommitted) {
    ExpectScreen("bus_city_map_1280x720",
                 "tap 新建线路\nwait 0.5\ntap 天安门东\ntap 王府井\ntap 东单\ntap 保存线路\nwait 0.5\n"
                 "tap 线路图\nwait 0.5\ntap 1路\nwait 0.5\n");
}

}  // namespace

// Golden screenshots of the showroom at two screen shapes, 16:9 (1280 x 720)
// and 4:3 (1024 x 768): the showroom page with a vehicle for sale and with
// its door focused through a hotspot, the factory's colour, plate and
// driver pages, the tractor list and the free gifts.
// Compared as in golden_screens_test.cpp (render/golden_compare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace shop_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

class ShopScreens : public testing::TestWithParam<const char*> {};

// A drag across the showroom: it turns the vehicle and brings up the part
// hotspots.
const std::string kTurnTheShowroom =
    "touch-down MenuRoot/TruckFactoryPanel/ShowroomDragBoard\n"
    "touch-move MenuRoot/TruckFactoryPanel/ShowroomDragBoard 120 0\n"
    "touch-up MenuRoot/TruckFactoryPanel/ShowroomDragBoard\n";

TEST_P(ShopScreens, ShowroomFactoryListsAndGiftsLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun run = RunScreensScript(out, "shop",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 2\ntap 颜色\nwait 1\n" +
                                          shot("color") + "tap 取消\nwait 1\ntap 车牌\nwait 1\n" + shot("license") +
                                          "tap 取消\nwait 1\ntap >\nwait 2\n" + shot("showroom") + "tap <\nwait 2\n" + kTurnTheShowroom +
                                          "wait 1.5\ntap 车门\nwait 3\n" + shot("focus") +
                                          "tap 车辆列表\nwait 1.5\n" + shot("tractors") + "tap 司机\nwait 2.5\n" +
                                          shot("driver") + "tap 返回\nwait 1\ntap 免费礼包\nwait 1\n" +
                                          shot("gifts"),
                                      size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"showroom", "focus", "color", "license", "tractors", "driver", "gifts"}) {
        const std::string golden = std::string("shop_") + name + "_" + size;
        std::string why;
        fs::rename(out / (std::string(name) + ".png"), out / (golden + ".png"));
        EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreens, testing::Values("1280x720", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "1280x720" ? "Wide" : "Tablet";
                         });

}  // namespace shop_golden_screens_test

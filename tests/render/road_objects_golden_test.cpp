// The toll plaza leaving Beijing as the chase camera shows it on the first
// order's drive to Tianjin (tests/golden/, TG_UPDATE_GOLDEN=1 writes it
// anew): the lane's canopy, kiosk and barrier arm ahead, the speed camera's
// pole just passed.
#include <gtest/gtest.h>

#include "render/golden_compare.h"

namespace {

TEST(RoadObjectsGoldenScreens, TheTollPlazaLeavingBeijingLooksAsCommitted) {
    TestSupport::ExpectFirstOrderScreenLooksAsCommitted(
        "trip_toll_plaza", "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 92.6\nprint-vehicle\n");
}

}  // namespace

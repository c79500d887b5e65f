// Back through the menu's pages at any moment: whatever page is opened from
// the hub and however soon (even mid-animation) "返回" or the back key is
// pressed, one press closes the page and leaves the hub whole, and only a
// press on the hub itself is left to the exit dialog. Swept over seeded
// pages and delays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/screens/daily_mission_panel.h"
#include "career/screens/department_panel.h"
#include "framework/settings/setting_units.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_city_widgets.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/random.h"
#include "platform/ui/ui_view.h"
#include "publisher/back_key_receiver.h"
#include "support/menu_scene_fixture.h"

namespace menu_back_test {

class MenuBack : public TestSupport::MenuSceneTest {
protected:
    TruckFactoryPanel& Hub() { return *Menu().truckFactoryPanel; }
    bool HubWhole() {
        return Shown(&Hub()) && Hub().downPane->IsVisible() && Hub().leftPane->IsVisible() &&
               Hub().rightPane->IsVisible() && !Menu().topPanel->backButton->activeSelf() &&
               Menu().topPanel->setButton->activeSelf();
    }
};

TEST_F(MenuBack, OnePressClosesThePageOpenedFromTheHubAtAnyMoment) {
    LoadMenu();
    Seconds(1.0);
    ASSERT_TRUE(HubWhole());
    struct Page {
        const char* name;
        std::function<void()> open;
        std::function<bool()> open_;
    };
    MenuCanvas& m = Menu();
    const std::vector<Page> pages = {
        {"task map", [&] { Hub().StartButton(); }, [&] { return Shown(m.taskMapPanel.get()); }},
        {"staff manager", [&] { Hub().StaffManagerButton(); }, [&] { return Shown(m.taskMapPanel.get()); }},
        {"departments", [&] { Hub().DeparmentButton(); }, [&] { return Shown(m.departmentPanel.get()); }},
        {"hiring", [&] { Hub().StaffCenterButton(); }, [&] { return Shown(m.staffCenterPanel.get()); }},
        {"daily missions",
         [&] { Hub().HidePane([&] { m.dailyMissionPanel->Show(); }); },
         [&] { return Shown(m.dailyMissionPanel.get()); }},
        {"settings", [&] { m.topPanel->SettingButton(); }, [&] { return Shown(m.settingPanel.get()); }},
        {"free gifts", [&] { Hub().showPane->onShowGetGoodsBtn(); }, [&] { return m.receiveAwardPanel->activeInHierarchy(); }},
    };
    Platform::RandomStream rng("menu_back_sweep");
    rng.Seed(20261229);
    for (int run = 0; run < 60; ++run) {
        const Page& page = pages[static_cast<size_t>(rng.Range(0, static_cast<int>(pages.size())))];
        const int framesBefore = rng.Range(1, 60);
        const bool withKey = rng.Range(0, 2) == 1;
        const std::string what = std::string(page.name) + " after " + std::to_string(framesBefore) + " frames by " +
                                 (withKey ? "the back key" : "返回");
        page.open();
        Frame(framesBefore);
        ASSERT_TRUE(page.open_()) << what;
        if (withKey) {
            EXPECT_TRUE(BackKeyReceiver::Offer()) << what << ": the key was left to the exit dialog";
        } else if (m.topPanel->backButton->activeInHierarchy()) {
            m.topPanel->BackButton();
        } else {
            // Pages over the top bar close with their own button.
            EXPECT_TRUE(BackKeyReceiver::Offer()) << what;
        }
        Seconds(1.5);
        EXPECT_FALSE(page.open_()) << what << ": still open";
        EXPECT_TRUE(HubWhole()) << what << ": the hub is not back";
        EXPECT_FALSE(BackKeyReceiver::Offer()) << what << ": on the hub the key goes to the exit dialog";
    }
}

}  // namespace menu_back_test

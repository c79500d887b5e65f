// The headless runner's timeline watcher on a running engine.
#include "apps/truckgame/runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/java/java_object.h"
#include "platform/java/simulated_activity.h"
#include "publisher/bw_analyst.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace timeline_watcher_test {

using namespace Platform;

class Watcher : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        // Registered before the load below, since a scene is loaded by name only if the build list
        // holds it.
        Scenes::RegisterBuildList();
        watcher.Subscribe();
        SceneManager::LoadScene("BSMenuScene");
        Frame();
        watcher.Poll();
        // Drops what the menu's loading printed, so a test compares only its own lines. The clock
        // is not reset: one frame of 1/60 s has passed, and the first Step prints at 0.033.
        out.str("");
    }
    void TearDown() override {
        // Undone while the engine still runs, in the reverse order of SetUp.
        watcher.Unsubscribe();
        EngineTest::TearDown();
    }
    void Step() {
        Frame();
        watcher.Poll();
    }
    TestSupport::TempDir dir;
    std::ostringstream out;
    // Declared after out, which its initialiser takes and which it writes to until Unsubscribe.
    TruckGame::TimelineWatcher watcher{out, false};
};

TEST_F(Watcher, PopupsPrintWhenTheyOpenOrAreFilledAnewAndTipsOnce) {
    PopUpTwoButtonPanel::Show("确定要离开吗？", nullptr, "离开", "留下");
    Step();
    Step();  // still open, unchanged: nothing new
    // Never printed: a popup is read at the poll, and the next call replaces this text before it.
    PopUpPanel::Show("已保存");
    PopUpPanel::Show("已保存\n请稍后", nullptr, "好的");  // filled anew before anyone looked
    Step();
    PopUpPanel::Show("第二条");
    PublicCanvas::CreateTip("获得 100 钞票");
    Step();
    // A second frame with nothing new, which would show a tip or popup printed twice.
    Step();
    EXPECT_EQ(out.str(),
              "[0.033] popup 确定要离开吗？ | 留下 / 离开\n"
              "[0.067] popup 已保存 请稍后 | 好的\n"
              "[0.083] popup 第二条 | 确定\n"
              "[0.083] tip 获得 100 钞票\n")
        << "the two-button popup keeps its captions in button order";
}

TEST_F(Watcher, ChannelCallsAdvertsAndAnalyticsPrintAsTheyHappen) {
    JavaObject activity = SimulatedActivity::Activity();
    JavaClass("com.tarn.game.RewardVideoClass").CallStatic("ShowRewardVideo", activity);
    BWAnalyst::Event("TaskStart", "1");
    // No Step came before this, so these lines come from the subscriptions alone, not from Poll.
    std::string text = out.str();
    EXPECT_NE(text.find("] channel RewardVideoClass.ShowRewardVideo(MainActivity#1)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] advert reward\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] analytics TaskStart\n"), std::string::npos) << text;
}

}  // namespace timeline_watcher_test

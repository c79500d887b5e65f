// The game scene of a bus line as the game builds it: a line made in the
// menu's editor and started. The passengers' parts are there and bound: the
// demand table and bubbles, the complaint popup, the equipment switches,
// the cleanliness table and the cleaning screen, whose interior is made
// inside the bus with its places, viewpoint and the row's rubbish.
#include <gtest/gtest.h>

#include <algorithm>

#include "bus/bs_data_manager.h"
#include "bus/bs_game_creater.h"
#include "bus/bs_task_data.h"
#include "bus/bus_controller.h"
#include "bus/bus_game_panel.h"
#include "bus/cleanliness.h"
#include "bus/passenger_demand.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/bindings.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "support/menu_scene_fixture.h"
#include "trip/game_canvas.h"

namespace {

using Platform::UIDriver;

class BusLineScene : public TestSupport::MenuSceneTest {
protected:
    void EnterLine() {
        LoadMenu();
        for (const char* text : {"公交线路", "新建线路", "天安门东", "王府井", "东单", "保存线路"}) {
            ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
            Seconds(0.5);
        }
        // The start button loads the game scene at once here (no scene
        // changer): pressed as its click, outside a pointer's release.
        Platform::GameObject* start = UIDriver::ControlForText("开始");
        ASSERT_NE(start, nullptr);
        start->GetComponent<Platform::Button>()->onClick.Invoke();
        for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
        ASSERT_EQ(ActiveScene(), "BSGameScene");
        Seconds(1.0);
    }
};

TEST_F(BusLineScene, ThePassengersPartsAreBuiltAndBoundAndTheInteriorIsMadeInsideTheBus) {
    EnterLine();
    std::string listed;
    for (const auto& m : Platform::Bindings::Missing()) listed += "  " + m + "\n";
    EXPECT_TRUE(listed.empty()) << "the bus-line scene leaves unbound:\n" << listed;

    PassengerDemandDataManager* demands = PassengerDemandDataManager::Instance();
    ASSERT_NE(demands, nullptr);
    for (int t = 0; t < static_cast<int>(PassengerDemandType::Count); ++t)
        EXPECT_FALSE(demands->GetDemandGroup(static_cast<PassengerDemandType>(t))->unitList.empty())
            << "the shipped table has a row for " << t;
    EXPECT_NE(DemandPaneController::Instance(), nullptr);
    EXPECT_NE(BusPassengerUIController::Instance(), nullptr);
    ASSERT_NE(UIDriver::FindByPath("GameCanvas/BusHud/BusItem空调"), nullptr);

    ASSERT_NE(CleanlinessDataManager::Instance(), nullptr);
    EXPECT_FALSE(CleanlinessDataManager::Instance()->dataList.empty());
    ASSERT_TRUE(Platform::Prefabs::Has("Prefabs/BusRubbishRoom"));
    // A clean bus is not offered the game, but its screen opens all the same.
    RubbishControllerPanel* controls = RubbishControllerPanel::Instance();
    ASSERT_TRUE(controls && controls->busNeedCleanPopUp && controls->getGoodsPopUp);
    EXPECT_FALSE(controls->busNeedCleanPopUp->gameObject()->activeSelf());
    Platform::GameObject* hud = UIDriver::FindByPath("GameCanvas/BusHud");
    ASSERT_NE(hud, nullptr);
    GameCanvas::Instance()->gamePanel->ShowRubbishPanel();
    Frame(2);
    BusController* bus = BusController::Instance();
    ASSERT_TRUE(bus && bus->rubbishRoom);
    EXPECT_EQ(bus->rubbishRoom->transform()->parent(), bus->transform());
    auto* room = bus->rubbishRoom->GetComponent<RubbishRoomController>();
    ASSERT_TRUE(room && room->rubbishCamera);
    int placed = 0;
    for (const auto& p : room->rubbishPoints) placed += p->HaveRubbish() ? 1 : 0;
    EXPECT_EQ(room->rubbishPoints.size(), 10u);
    EXPECT_EQ(placed, CleanlinessDataManager::Instance()->CurrentData()->TotalCount());
    EXPECT_FALSE(hud->activeSelf()) << "the bus's display is hidden";
    // Pushing the joystick forward walks the viewpoint up the aisle.
    Platform::Transform* viewpoint = bus->rubbishRoom->transform()->Find("Viewpoint");
    ASSERT_NE(viewpoint, nullptr);
    const float z = viewpoint->localPosition().z;
    ASSERT_TRUE(UIDriver::DragPath("GameCanvas/RubbishPanel/JoyStick", {0.0f, 100.0f}, 10)) << UIDriver::lastError();
    Frame(2);
    EXPECT_GT(viewpoint->localPosition().z, z + 0.2f);
    EXPECT_NEAR(viewpoint->localPosition().x, 0.0f, 0.05f);

    ASSERT_TRUE(UIDriver::TapText("返回")) << UIDriver::lastError();
    Frame(2);
    EXPECT_FALSE(bus->rubbishRoom);
    EXPECT_TRUE(hud->activeSelf());
}

}  // namespace

namespace {

// A stored task whose line is gone (deleted, or a city table without it):
// the bus scene says so with a way back to the menu, and the sound that the
// start-up muted is on again.
TEST_F(BusLineScene, AStartUpWithoutItsLineSaysSoAndLeadsBackToTheMenu) {
    BSTaskDataUnit task;
    task.cityID = "10000";
    task.lineIndex = 99;
    Platform::SaveStore::Save(BSTaskDataManager::Key, task);
    Platform::SceneManager::LoadScene("BSGameScene", Platform::LoadSceneMode::Single);
    Seconds(1.0);
    ASSERT_EQ(ActiveScene(), "BSGameScene");
    EXPECT_NE(UIDriver::ControlForText("返回菜单"), nullptr);
    const auto texts = UIDriver::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), BSGameCreater::kNoTaskMessage), texts.end())
        << "the message is on screen";
    EXPECT_FLOAT_EQ(Platform::AudioListener::volume(), 1.0f);
    EXPECT_EQ(BusController::Instance(), nullptr) << "no bus is driven";
    UIDriver::ControlForText("返回菜单")->GetComponent<Platform::Button>()->onClick.Invoke();
    for (int i = 0; i < 600 && ActiveScene() != "BSMenuScene"; ++i) Frame();
    EXPECT_EQ(ActiveScene(), "BSMenuScene");
}

}  // namespace

namespace {

std::string Chosen() {
    for (const std::string& t : UIDriver::VisibleTexts())
        if (t.rfind("选择站点：", 0) == 0) return t;
    return "";
}

// The editor's entries: an entry picks its stop on the map among the stops
// that fit it (terminals for the start and the end, middle stops for a
// middle entry, none used twice), and its own stop picked again clears it.
TEST_F(BusLineScene, AnEditorEntryPicksOnlyTheStopsThatFitIt) {
    LoadMenu();
    for (const char* text : {"公交线路", "新建线路", "终点站：选择站点"}) {
        ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
        Seconds(0.5);
    }
    EXPECT_FALSE(UIDriver::TapText("东单")) << "a middle stop cannot end the line";
    ASSERT_TRUE(UIDriver::TapText("北京站")) << UIDriver::lastError();
    Seconds(0.5);
    EXPECT_EQ(Chosen(), "选择站点：北京站");
    ASSERT_TRUE(UIDriver::TapText("始发站：选择站点")) << UIDriver::lastError();
    Seconds(0.5);
    EXPECT_FALSE(UIDriver::TapText("北京站")) << "the end stop is not offered as the start";
    ASSERT_TRUE(UIDriver::TapText("天安门东")) << UIDriver::lastError();
    Seconds(0.5);
    for (const char* text : {"途径站1：点击添加", "王府井", "途径站2：点击添加"}) {
        ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
        Seconds(0.5);
    }
    EXPECT_FALSE(UIDriver::TapText("王府井")) << "a middle stop is used once";
    EXPECT_FALSE(UIDriver::TapText("天安门东")) << "terminals are not offered as middle stops";
    ASSERT_TRUE(UIDriver::TapText("东单")) << UIDriver::lastError();
    Seconds(0.5);
    EXPECT_EQ(Chosen(), "选择站点：天安门东 → 王府井 → 东单 → 北京站");
    // The first middle stop picked again leaves the line.
    for (const char* text : {"途径站1：王府井", "王府井"}) {
        ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
        Seconds(0.5);
    }
    EXPECT_EQ(Chosen(), "选择站点：天安门东 → 东单 → 北京站");
    // A cleared start is asked for when the line is saved.
    for (const char* text : {"始发站：天安门东", "天安门东", "保存线路"}) {
        ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
        Seconds(0.5);
    }
    const auto texts = UIDriver::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "未选择始发站"), texts.end());
}

}  // namespace

// The level mode: its authored table, the parking rule of a checkpoint, the
// stars and unlocks a win keeps, the time limit, and the level scene
// played from its list.
#include <gtest/gtest.h>

#include "bus/level_mode.h"
#include "framework/templates/event_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "scenes/level_mode_scenes.h"
#include "support/menu_scene_fixture.h"

namespace {

using Platform::GameObject;

// The fifth field is the list position: row 1 holds 0 and row 2 holds 1, so they come out in the
// reverse of the text order. The other four rows are dropped whole, for check point type 7, an
// empty check point list, a position that is not a number, and too few fields.
TEST(LevelTable, RowsAreReadInListOrderAndBrokenRowsSkipped) {
    const auto levels = LevelData::ReadTable(
        "2;第二关;SceneB;提示二;1;1;180;1:0:28:0:3,2:0:56:0:0\n"
        "1;第一关;SceneA;提示一;0;0;0;1:1.5:28:90:2\n"
        "3;坏的类型;SceneC;;2;0;0;7:0:28:0:1\n"
        "4;没有站点;SceneD;;3;0;0;\n"
        "5;坏的位置;SceneE;;x;0;0;0:0:10:0:0\n"
        "6;太短;SceneF\n");
    // Fatal on a mismatch, since the lines below index both levels.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].id, "1");
    EXPECT_EQ(levels[0].sceneName, "SceneA");
    ASSERT_EQ(levels[0].checkPoints.size(), 1u);
    // Row 1 ends in 1:1.5:28:90:2, where 1.5 is x, 90 the heading and the last 2 the passengers.
    EXPECT_FLOAT_EQ(levels[0].checkPoints[0].x, 1.5f);
    EXPECT_FLOAT_EQ(levels[0].checkPoints[0].heading, 90.0f);
    EXPECT_EQ(levels[0].checkPoints[0].passengers, 2);
    EXPECT_EQ(levels[1].missionType, 1);
    EXPECT_FLOAT_EQ(levels[1].missionTime, 180.0f);
    EXPECT_EQ(levels[1].checkPoints[1].type, 2);
}

TEST(LevelTable, TheShippedLevelsReadWhole) {
    auto text = Platform::Resources::LoadText("bus/levels");
    ASSERT_TRUE(text);
    const auto levels = LevelData::ReadTable(text->text);
    ASSERT_GE(levels.size(), 2u);
    for (size_t i = 0; i < levels.size(); ++i) {
        // Holds only while the positions run 0, 1, 2 and on with no gap or duplicate, so a row
        // skipped anywhere but at the end shows up here.
        EXPECT_EQ(levels[i].location, static_cast<int>(i));
        EXPECT_TRUE(levels[i].sceneName == Scenes::LevelTownSceneName ||
                    levels[i].sceneName == Scenes::LevelHarbourSceneName)
            << levels[i].sceneName;
    }
}

// The three limits are strict: speed below 1, distance below 5 and heading less than 20 degrees
// off to either side, and the in-range flag is needed as well. The heading counts after wrapping,
// so 350 becomes -10 and -345 becomes 15, both parked, while 180 stays far outside.
TEST(CheckPointParking, InRangeSlowCloseAndStraight) {
    struct Case {
        bool inRange;
        float speed, distance, heading;
        bool parked;
    } cases[] = {
        {true, 0.0f, 0.0f, 0.0f, true},     {false, 0.0f, 0.0f, 0.0f, false}, {true, 0.99f, 4.9f, 19.9f, true},
        {true, 1.0f, 0.0f, 0.0f, false},    {true, 0.0f, 5.0f, 0.0f, false},  {true, 0.0f, 0.0f, 20.0f, false},
        {true, 0.0f, 0.0f, -20.0f, false},  {true, 0.0f, 0.0f, 350.0f, true},  // wraps to -10
        {true, 0.0f, 0.0f, -345.0f, true},  {true, 0.0f, 0.0f, 180.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPoint::IsParked(c.inRange, c.speed, c.distance, c.heading), c.parked)
            << c.inRange << " " << c.speed << " " << c.distance << " " << c.heading;
}

class LevelModeScene : public TestSupport::MenuSceneTest {
protected:
    void TearDown() override {
        // The chosen level is static and would otherwise carry over into the next test.
        LevelProgress::currentLevelID.clear();
        MenuSceneTest::TearDown();
    }
    // A level manager with its finish page (win and fail panels).
    LevelManager* Manager(const LevelData* level) {
        GameObject* go = GameObject::Create("LevelManager");
        auto* manager = go->AddComponent<LevelManager>();
        // The tests pass a pointer into the config's levelDatas, so that vector must not grow or
        // be replaced while the manager uses it.
        manager->level = level;
        GameObject* f = GameObject::Create("Finish");
        auto* finish = f->AddComponent<FinishController>();
        finish->winPanel = GameObject::Create("Win", f->transform());
        finish->failPanel = GameObject::Create("Fail", f->transform());
        finish->failureReason = GameObject::Create("Reason", f->transform())->AddComponent<Platform::Text>();
        f->SetActive(false);
        manager->finish = finish;
        return manager;
    }
    LevelConfig* Config() {
        auto* config = GameObject::Create("LevelConfig")->AddComponent<LevelConfig>();
        // Row a is timed, with mission type 1 and 2 seconds; row b, next in the list, has type 0
        // and no time.
        config->levelDatas = LevelData::ReadTable("a;一;S;;0;1;2;0:0:10:0:0\nb;二;S;;1;0;0;0:0:10:0:0\n");
        return config;
    }
};

TEST_F(LevelModeScene, OnlyTheFirstLevelIsOpenForANewPlayer) {
    LevelConfig* config = Config();
    EXPECT_TRUE(LevelProgress::IsMissionUnlock(config->levelDatas[0]));
    EXPECT_FALSE(LevelProgress::IsMissionUnlock(config->levelDatas[1]));
    EXPECT_EQ(LevelProgress::GetMissionStar("a"), 0);
    // A locked cell does nothing outside debug mode.
    auto* list = GameObject::Create("List")->AddComponent<LevelSelectionController>();
    // Row b stays locked while a has no stars, so the chosen id must remain empty.
    list->OnCellClick(1);
    EXPECT_EQ(LevelProgress::currentLevelID, "");
    list->OnCellClick(0);
    EXPECT_EQ(LevelProgress::currentLevelID, "a");
}

TEST_F(LevelModeScene, ATimedLevelFailsWhenItsTimeRunsOutAndKeepsNothing) {
    LevelConfig* config = Config();
    LevelProgress::currentLevelID = "a";
    LevelManager* manager = Manager(&config->levelDatas[0]);
    Seconds(1.0);
    EXPECT_FALSE(manager->isMissionEnd);
    // Now 2.5 seconds in total, past the 2 second limit of row a.
    Seconds(1.5);
    ASSERT_TRUE(manager->isMissionEnd);
    EXPECT_TRUE(manager->finish->failPanel->activeSelf());
    EXPECT_EQ(manager->finish->failureReason->text(), "失败原因：任务超时");
    // A later finish is ignored.
    manager->OnLevelFinish();
    EXPECT_FALSE(manager->finish->isWin);
    EXPECT_FALSE(LevelProgress::IsMissionUnlock(config->levelDatas[1]));
    // The key itself is checked, because GetMissionStar also gives 0 for a level that was never
    // won.
    EXPECT_FALSE(Platform::SaveStore::KeyExists("MissionStar_a"));
}

TEST_F(LevelModeScene, AnUntimedLevelNeverFailsAndAWinKeepsThreeStarsAndOpensTheNext) {
    LevelConfig* config = Config();
    LevelProgress::currentLevelID = "a";
    // The row keeps its 2 seconds, so the type alone turns the limit off.
    config->levelDatas[0].missionType = 0;
    LevelManager* manager = Manager(&config->levelDatas[0]);
    Seconds(5.0);
    EXPECT_FALSE(manager->isMissionEnd);
    // The win arrives as a named event here, so this also covers the manager's subscription, which
    // a direct call to OnLevelFinish would pass by.
    Tarn::Utility::EventHandler::ExecuteEvent("OnLevelFinish");
    ASSERT_TRUE(manager->isMissionEnd);
    EXPECT_TRUE(manager->finish->winPanel->activeSelf());
    EXPECT_EQ(LevelProgress::GetMissionStar("a"), 3);
    EXPECT_TRUE(LevelProgress::IsMissionUnlock(config->levelDatas[1]));
}

}  // namespace

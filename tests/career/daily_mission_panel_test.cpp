/*
 * Checks the daily mission panel and its reward tier widget against a hub with a small mission
 * table of its own. The panel is built by hand from bare objects, and the first Frame lets it copy
 * the row template once for each mission. From then on the tests press the buttons by calling
 * their handlers, then read the texts, the active flags, the recorded steps and the player's
 * money. Mission counts live in static data outside the panel, so a change to them shows only
 * after a refresh.
 */
#include "career/screens/daily_mission_panel.h"

#include <gtest/gtest.h>

#include "career_hub_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

using namespace TestSupport;
using Platform::GameObject;
using Platform::Text;

namespace {

// The first field is the mission's type, which the row shows as its title; the third is the count
// to reach and also fills the {0} of the description.
const char* kMissions =
    "签到;每天登录;1;每日登陆;10;100;10\n"
    "抽奖;抽奖{0}次;2;抽奖达人;10;100;20\n"
    "里程;行驶{0}公里;50;行驶里程;10;100;30\n";

class DailyMissionPanelTest : public CareerTest {
protected:
    // A mission row template with its title, bar, buttons and cover.
    DailyMissionUnitPane* MakeRowTemplate(Platform::Transform* parent) {
        GameObject* row = GameObject::Create("Row", parent);
        auto* pane = row->AddComponent<DailyMissionUnitPane>();
        pane->titleText = GameObject::Create("Title", row->transform())->AddComponent<Text>();
        pane->processText = GameObject::Create("Process", row->transform())->AddComponent<Text>();
        pane->bar = GameObject::Create("Bar", row->transform())->AddComponent<Platform::Image>();
        pane->goButton = GameObject::Create("Go", row->transform());
        pane->getButton = GameObject::Create("Get", row->transform());
        pane->finishCover = GameObject::Create("Cover", row->transform());
        return pane;
    }
    DailyMissionPanel* MakePanel() {
        Platform::Engine::BuildScope scope;
        GameObject* root = GameObject::Create("DailyMissionPanel");
        auto* panel = root->AddComponent<DailyMissionPanel>();
        GameObject* list = GameObject::Create("Missions", root->transform());
        auto* show = list->AddComponent<DailyMissionShowPane>();
        show->layout = GameObject::Create("Layout", list->transform())->AddComponent<Platform::VerticalLayoutGroup>();
        // The template hangs under the list and not under the layout, so Order, which walks the
        // layout's children, meets only the copies.
        show->unitClone = MakeRowTemplate(list->transform());
        panel->missionPane = show;
        return panel;
    }
    // Reads the order on screen from the layout's children. unitList is no help for this: it keeps
    // the order of the table however the rows are sorted.
    static std::vector<std::string> Order(DailyMissionShowPane* pane) {
        std::vector<std::string> names;
        for (Platform::Transform* child : pane->layout->transform()->children())
            names.push_back(child->GetComponent<DailyMissionUnitPane>()->titleText->text());
        return names;
    }
    // The names of the active parts are joined, so a row that showed two of them at once would
    // give "goget" and fail the comparison.
    static std::string Buttons(DailyMissionUnitPane* row) {
        return std::string(row->goButton->activeSelf() ? "go" : "") + (row->getButton->activeSelf() ? "get" : "") +
               (row->finishCover->activeSelf() ? "done" : "");
    }
};

TEST_F(DailyMissionPanelTest, ClaimableRowsComeFirstAndClaimedOnesLast) {
    [[maybe_unused]] CareerHub h = BuildCareerHub({.dailyMissions = kMissions});
    DailyMissionPanel* panel = MakePanel();
    // The rows do not exist before this frame; unitList may be indexed only after it.
    Frame();
    DailyMissionShowPane* list = panel->missionPane;
    ASSERT_EQ(list->unitList.size(), 3u);
    // The template itself must be hidden, or an empty row would show beside the three copies.
    EXPECT_FALSE(list->unitClone->gameObject()->activeSelf());
    // Only the login is reached (1/1).
    EXPECT_EQ(Order(list), (std::vector<std::string>{"签到", "抽奖", "里程"}));
    EXPECT_EQ(Buttons(list->unitList[0]), "get");
    EXPECT_EQ(Buttons(list->unitList[1]), "go");
    EXPECT_EQ(list->unitList[2]->processText->text(), "0/50");

    // 80 km pass the goal of 50, but the rows still show the old count until the claim on the next
    // line refreshes them.
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::Distance, 80);
    list->unitList[0]->GetButton();  // claims and refreshes the panel
    // The distance row can now be claimed and moves to the top, the luck draw is still running,
    // and the claimed login sinks to the bottom.
    EXPECT_EQ(Order(list), (std::vector<std::string>{"里程", "抽奖", "签到"}));
    // Still index 0, since only the rows on screen were moved.
    EXPECT_EQ(Buttons(list->unitList[0]), "done");
    // The text gives the true count beyond the goal, while the bar stops at full: 80 / 50 = 1.6 is
    // shown as 1.
    EXPECT_EQ(list->unitList[2]->processText->text(), "80/50");
    EXPECT_FLOAT_EQ(list->unitList[2]->bar->fillAmount(), 1.0f);
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics DailyMissionFinishType 签到"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("Analytics DailyMissionFinishTypeHours 签到:0"));
}

TEST_F(DailyMissionPanelTest, GoLeavesForTheTaskMapExceptFromTheLuckDraw) {
    [[maybe_unused]] CareerHub h = BuildCareerHub({.dailyMissions = kMissions});
    DailyMissionPanel* panel = MakePanel();
    Frame();
    panel->missionPane->unitList[1]->GoButton();  // the luck draw
    panel->missionPane->unitList[2]->GoButton();
    // The luck draw only closes the panel; the distance mission closes it and then starts. The
    // steps are recorded in the order of the calls above.
    EXPECT_EQ(neighbours.steps, (std::vector<std::string>{"CloseDailyMission", "CloseDailyMissionThenStart"}));
}

TEST_F(DailyMissionPanelTest, TierWidgetStates) {
    // Each tier is the points needed, the kind of reward and its amount: 10 points pay 500 in
    // money, 20 points pay 5 gold bars.
    CareerHub h = BuildCareerHub({.dailyMissions = kMissions, .dailyMissionRewards = "10;金钱;500\n20;金条;5\n"});
    GameObject* object = GameObject::Create("Tier");
    auto* widget = object->AddComponent<DailyMissionActiveRewardUnit>();
    widget->finishCover = GameObject::Create("Cover", object->transform());
    widget->valueText = GameObject::Create("Value", object->transform())->AddComponent<Text>();
    // A reference to the hub's own entry, because Init receives its address; with a copy the
    // widget would not be working on the hub's tier.
    auto& tier = h.missions->missionActiveRewardList[0];
    widget->Init(&tier);
    EXPECT_FALSE(widget->canGet);
    EXPECT_EQ(widget->valueText->text(), "10");
    // The handler checks for itself whether the tier is reached, so a press that comes too early
    // pays nothing.
    widget->GetButton();  // not reached: nothing
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);

    h.missions->missionList[0].GetReward();  // 10 points
    // The mission was claimed directly and not through the panel, so the widget has to be told to
    // look again.
    widget->ReflashUI();
    EXPECT_TRUE(widget->canGet);
    widget->GetButton();
    // 5000 at the start, 100 from the login mission and 500 from the tier.
    EXPECT_EQ(CNPlayerDataManager::Money(), 5100 + 500);
    // The claim updates the widget by itself, without another ReflashUI, so a second press finds
    // nothing to take.
    EXPECT_FALSE(widget->canGet);
    EXPECT_TRUE(widget->finishCover->activeSelf());
}

}  // namespace

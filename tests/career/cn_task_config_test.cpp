// The task generation tables: weighted picks, bands, star rewards and the
// refresh rows by company level.
#include "career/data/cn_task_config.h"

#include <gtest/gtest.h>

#include "career/career_hub_fixture.h"

namespace cn_task_config_test {

using namespace TestSupport;

class TaskConfigTest : public CareerTest {
protected:
    // Wraps a text as an asset, so each table can be written next to the values expected from it.
    static std::shared_ptr<Platform::TextAsset> Text(const std::string& text) {
        auto asset = std::make_shared<Platform::TextAsset>();
        asset->text = text;
        return asset;
    }
};

TEST_F(TaskConfigTest, TablesReadAsTheirColumnsSay) {
    // The weights add up to 0.2, 0.4 and 1.0. 0.5 lies past the first two sums and picks index 2,
    // and 0 picks the first.
    EXPECT_EQ(WeightedPick({0.2f, 0.2f, 0.6f}, 0.5f), 2);
    EXPECT_EQ(WeightedPick({0.2f, 0.2f, 0.6f}, 0.0f), 0);

    Platform::Engine::BuildScope scope;
    auto* go = Platform::GameObject::Create("Tasks");
    auto* config = go->AddComponent<CNTaskConfig>();
    config->taskDifficultyStarConditionFile = Text("0;2;3;10%;20%\n5;9;1;0.3;0.1\n");
    config->taskStarRewardFile = Text("金钱;10;20;30;40\n");
    config->ReadData();
    // 7 lies in the band from 5 to 9, the second row, and the ID is the row's position. 4 falls
    // between the bands and gets the first row.
    EXPECT_EQ(config->GetDifficultyStarConditionUnitByScore(7)->ID, 1);
    EXPECT_EQ(config->GetDifficultyStarConditionUnitByScore(4)->ID, 0);  // outside every band
    const auto* reward = config->GetTaskStarRewardUnit(3);
    ASSERT_TRUE(reward);
    // Rewards start at two stars: 0 and 1 earn nothing, and 2 to 5 earn the four columns in order.
    const float want[] = {0, 0, 10, 20, 30, 40};
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(reward->GetRewardValue(s), want[s]) << s;
    EXPECT_EQ(reward->BestCount(), 40.0f);
    EXPECT_EQ(config->GetStarCondition(50)->peccancyTime, 3);  // the shipped table's last level

    auto* reflash = go->AddComponent<CNTaskReflashDataManager>();
    reflash->reflashDataFile = Text("0;10,20:50%+30:0+:40%;50-100:1+0-0:50%\n1;5:1;10-20:1\n");
    reflash->ReadReflashData();
    ASSERT_EQ(reflash->taskReflshDataUnitList.size(), 2u);
    // The entry of probability 0 and the one without weights are dropped.
    EXPECT_EQ(reflash->taskReflshDataUnitList[0].weightList.size(), 1u);
    EXPECT_EQ(reflash->taskReflshDataUnitList[0].distanceList.size(), 1u);
    // Level 7 is past the last row, so row 1 answers. Its single weight, 5, makes the random pick
    // below certain.
    CNPlayerDataManager::SetCompanyLevel(7);
    EXPECT_EQ(reflash->CurrentTaskReflashData()->companyLevel, 1);
    EXPECT_EQ(reflash->CurrentTaskReflashData()->GetRandomWeight(), 5);
}

}  // namespace cn_task_config_test

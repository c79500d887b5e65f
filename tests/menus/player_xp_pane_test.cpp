/*
 * Checks how the experience pane turns total experience into a level, a progress text and a bar
 * fill. The pane is built by hand with its three widgets. It first runs without an experience
 * manager and must leave them alone, then with a small level table, where each new total shows
 * after one frame.
 */
#include "menus/player_xp_pane.h"

#include <gtest/gtest.h>

#include "career/data/player_xp_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

class PlayerXPPaneTest : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-xp-"};
    PlayerXPPane* pane = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        PlayerXPManager::SetPlayerXP(0);
        auto* go = Platform::GameObject::Create("XP");
        pane = go->AddComponent<PlayerXPPane>();
        pane->xpBar = Platform::GameObject::Create("Bar", go->transform())->AddComponent<Platform::Image>();
        pane->levelText = Platform::GameObject::Create("Level", go->transform())->AddComponent<Platform::Text>();
        pane->barText = Platform::GameObject::Create("Value", go->transform())->AddComponent<Platform::Text>();
        // A text the pane would not write itself, so an untouched label can be told from a redrawn
        // one.
        pane->levelText->SetText("-");
    }
};

TEST_F(PlayerXPPaneTest, BarFollowsTheCurrentLevelEveryFrame) {
    Frame();  // no experience manager: unchanged
    EXPECT_EQ(pane->levelText->text(), "-");
    EXPECT_FLOAT_EQ(pane->xpBar->fillAmount(), 1.0f);

    {
        Platform::Engine::BuildScope scope;
        auto* xp = Platform::GameObject::Create("Levels")->AddComponent<PlayerXPManager>();
        auto table = std::make_shared<Platform::TextAsset>();
        // The second column is the experience each level needs on its own, not a running total:
        // 250 is past the first 100 and stands at 150 of 300.
        table->text = "1;100;1\n2;300;2\n3;600;3\n";
        xp->xpDataAsset = table;
    }
    struct Case {
        float xp;
        const char* level;
        const char* bar;
        float fill;
    } cases[] = {
        {0, "0", "0/100", 0.0f},
        {50.9f, "0", "50/100", 0.509f},
        {250, "1", "150/300", 0.5f},
        {999.5f, "2", "599/600", 599.5f / 600.0f},
    };
    for (const auto& c : cases) {
        PlayerXPManager::SetPlayerXP(c.xp);
        Frame();
        EXPECT_EQ(pane->levelText->text(), c.level) << c.xp;
        EXPECT_EQ(pane->barText->text(), c.bar) << c.xp;
        EXPECT_NEAR(pane->xpBar->fillAmount(), c.fill, 1e-5) << c.xp;
    }
}

}  // namespace

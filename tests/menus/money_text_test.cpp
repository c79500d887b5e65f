/*
 * Checks that money and coin labels show the profile's balances. Each test starts from 5,000 money
 * and 20 diamonds, and a label takes its first text on the frame after it is made. From then on
 * the profile's setters redraw the live labels directly, so the checks after a change need no
 * frame.
 */
#include "menus/money_text.h"

#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "menus/career_menu_links.h"
#include "menus/coin_text.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

class MoneyTextTest : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir{"tg-money-"};
    void SetUp() override {
        EngineTest::SetUp();
        // The profile's setters redraw the labels through the menus' shops.
        Platform::Bindings::Bind<CareerShops>(&CareerMenuLinks::Away());
        Platform::PlayerPrefs::Reload();
        CNPlayerDataManager::SetMoney(5000);
        CNPlayerDataManager::SetDiamonds(20);
    }
    template <class Label>
    static Platform::Text* MakeLabel() {
        auto* go = Platform::GameObject::Create("Label");
        auto* text = go->AddComponent<Platform::Text>();
        // The label component goes on the object that already holds the text, and the returned
        // text is what the tests read.
        go->AddComponent<Label>();
        return text;
    }
};

TEST_F(MoneyTextTest, EveryLiveLabelFollowsTheProfile) {
    Platform::Text* money[] = {MakeLabel<MoneyText>(), MakeLabel<MoneyText>()};
    Platform::Text* coins = MakeLabel<CoinText>();
    Frame();  // start: the current values
    EXPECT_EQ(money[0]->text(), "5,000");
    EXPECT_EQ(coins->text(), "20");

    CNPlayerDataManager::AddMoney(1234567);
    // The balance may go below zero: 20 - 25 is shown as -5.
    CNPlayerDataManager::AddDiamond(-25);
    for (auto* label : money) EXPECT_EQ(label->text(), "1,239,567");  // at once, no frame
    EXPECT_EQ(coins->text(), "-5");

    // 1,239,567 - 239,567 leaves exactly 1,000,000, which checks both separators.
    CNPlayerDataManager::CheckAndPayMoney(239567);
    EXPECT_EQ(money[1]->text(), "1,000,000");

    // A label made later starts with the current value; a destroyed one is
    // no longer redrawn.
    Platform::Object::DestroyImmediate(money[0]->gameObject());
    Platform::Text* late = MakeLabel<MoneyText>();
    Frame();
    EXPECT_EQ(late->text(), "1,000,000");
    CNPlayerDataManager::SetMoney(-1500);
    EXPECT_EQ(late->text(), "-1,500");
    // Three money labels were made and one destroyed, so two stay listed.
    EXPECT_EQ(MoneyText::All().size(), 2u);
}

}  // namespace

/*
 * Checks the shared tables of sprites and colours and a few small selection widgets, on objects
 * built in code with no menu scene loaded. The config fills its lists and makes itself the shared
 * instance as soon as it is added, so the tests read both without running a frame. Work that the
 * widgets put off, such as hooking up a click or removing an object, is checked after Frame().
 */
#include "career/screens/ui_resources_config.h"

#include <gtest/gtest.h>

#include "career/screens/select_tip_unit.h"
#include "menus/destroy_on_awake.h"
#include "menus/select_button.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "support/engine_fixture.h"

using Platform::GameObject;
using Platform::Sprite;

namespace {

class UIResourcesConfigTest : public TestSupport::EngineTest {};

TEST_F(UIResourcesConfigTest, HeadsAreOneRunOfMaleThenFemale) {
    auto* config = GameObject::Create("Res")->AddComponent<UIResourcesConfig>();
    EXPECT_EQ(UIResourcesConfig::Instance(), config);
    EXPECT_EQ(config->staffStageSpriteList.size(), 6u);
    EXPECT_EQ(config->staffLevelColorList.size(), 4u);
    EXPECT_EQ(config->goodsTypeMarkList.size(), 7u);
    EXPECT_EQ(config->rewardMarkSpriteList.size(), 9u);
    auto m0 = Sprite::Create("m0", 64, 64), m1 = Sprite::Create("m1", 64, 64), f0 = Sprite::Create("f0", 64, 64);
    config->maleHeadList = {m0, m1};
    config->femaleHeadList = {f0};
    // Head ids count through the male list and go on into the female one. With two male heads, id
    // 2 is female head 2 - 2 = 0, while GetFemaleHead takes its own index from 0. Ids past the end
    // and negative ids give null.
    struct Case {
        int id;
        std::shared_ptr<Sprite> male, female, head;
    } cases[] = {
        {0, m0, f0, m0}, {1, m1, nullptr, m1}, {2, nullptr, nullptr, f0}, {3, nullptr, nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(config->GetMaleHead(c.id), c.male) << c.id;
        EXPECT_EQ(config->GetFemaleHead(c.id), c.female) << c.id;
        EXPECT_EQ(config->GetHeadSprite(c.id), c.head) << c.id;
    }
    // The last one to wake is the shared one.
    auto* later = GameObject::Create("Res2")->AddComponent<UIResourcesConfig>();
    EXPECT_EQ(UIResourcesConfig::Instance(), later);
}

TEST_F(UIResourcesConfigTest, SelectionWidgetsAndSelfRemoval) {
    auto* root = GameObject::Create("Tab");
    auto* tab = root->AddComponent<SelectTipUnit>();
    tab->selectObj = GameObject::Create("On", root->transform());
    tab->unselectObj = GameObject::Create("Off", root->transform());
    for (bool on : {true, false}) {
        tab->SetSelect(on);
        EXPECT_EQ(tab->selectObj->activeSelf(), on);
        EXPECT_EQ(tab->unselectObj->activeSelf(), !on);
    }

    auto* buttonObject = GameObject::Create("Head");
    auto* button = buttonObject->AddComponent<SelectButton>();
    button->seleImage = GameObject::Create("Mark", buttonObject->transform());
    button->selectImage1 = GameObject::Create("Mark1", buttonObject->transform());
    // The button must be assigned before the first frame, when the click listener is added; the
    // count of 1 shows it is added once.
    button->headBtn = buttonObject->AddComponent<Platform::Button>();
    button->SetSelect(false);
    EXPECT_FALSE(button->seleImage->activeSelf());
    EXPECT_FALSE(button->selectImage1->activeSelf());
    Frame();
    EXPECT_EQ(button->headBtn->onClick.count(), 1u);

    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<DestroyOnAwake>();
    // A Ref turns false once its object is destroyed, whereas the raw pointer could not be tested
    // afterwards.
    Platform::Ref<GameObject> ref(doomed);
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace

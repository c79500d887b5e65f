/*
 * Checks components that replace a label's text, choose a picture or hide an object according to
 * the current language. Each test sets up the table or the language, builds the objects and
 * advances frames before it reads the result. The text a label was authored with is its key in the
 * table, looked up under the language name.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/localization/auto_localization.h"
#include "framework/localization/auto_localization_image.h"
#include "framework/localization/english_hide.h"
#include "framework/localization/localization_table.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace localization_test {

class Localization : public TestSupport::EngineTest {
protected:
    // The text is set before AutoLocalization is added, because the authored text is the lookup
    // key. isUpdate is set before the caller advances the first frame.
    Text* Label(const std::string& authored, bool isUpdate) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Label");
        auto* text = go->AddComponent<Text>();
        text->SetText(authored);
        go->AddComponent<AutoLocalization>()->isUpdate = isUpdate;
        return text;
    }
};

TEST_F(Localization, LabelsShowTheTableTextOrKeepTheirOwn) {
    // No test step sets a language here, so this entry is found because Chinese is the one in
    // force at the start.
    LocalizationTable::SetText("Chinese", "开始", "开始游戏");
    Text* translated = Label("开始", false);
    Text* untranslated = Label("设置", false);
    Frame();
    EXPECT_EQ(translated->text(), "开始游戏");
    EXPECT_EQ(untranslated->text(), "设置");
    // Labels enter the list whether or not the table has a text for them.
    EXPECT_EQ(AutoLocalization::All().size(), 2u);
}

TEST_F(Localization, UpdatingLabelsFollowALanguageChangeOnGameTime) {
    LocalizationTable::SetText("English", "开始", "Start");
    Text* updating = Label("开始", true);
    Text* fixed = Label("开始", false);
    Frame(3);  // past the second refresh 0.01 s after start
    LocalizationTable::SetLanguage("English");
    // At this scale a full second adds just 0.00001 s of game time, too little for the next
    // refresh to fall due.
    Time::SetTimeScale(1e-5f);
    Seconds(1.0);
    EXPECT_EQ(updating->text(), "开始") << "no refresh while time stands nearly still";
    Time::SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_EQ(updating->text(), "Start");
    EXPECT_EQ(fixed->text(), "开始");
}

TEST_F(Localization, WithoutALabelTheComponentRemovesItself) {
    GameObject* go = GameObject::Create("NoLabel");
    // A Ref turns false once its target is destroyed, which a raw pointer could not show.
    Ref<AutoLocalization> localization = go->AddComponent<AutoLocalization>();
    Frame(2);
    EXPECT_FALSE(localization);
    EXPECT_TRUE(AutoLocalization::All().empty());
}

TEST_F(Localization, ChineseOnlyObjectsAndPicturesFollowTheLanguage) {
    struct Case {
        const char* language;
        bool shown;
        bool english;
    };
    // The empty language separates the two rules: the object is shown for Chinese alone, while the
    // picture changes for English alone and otherwise stays Chinese.
    for (Case c : {Case{"Chinese", true, false}, Case{"English", false, true}, Case{"", false, false}}) {
        LocalizationTable::SetLanguage(c.language);
        GameObject* hide = GameObject::Create("ChineseOnly");
        hide->AddComponent<EnglishHide>();
        GameObject* picture = GameObject::CreateWith<RectTransform>("Logo");
        auto* image = picture->AddComponent<Image>();
        auto* pick = picture->AddComponent<AutoLocalizationImage>();
        // Both sprites must be in place before the frame in which the component picks one.
        pick->cnSprite = Sprite::Create("logo_cn", 8, 8);
        pick->enSprite = Sprite::Create("logo_en", 8, 8);
        Frame();
        EXPECT_EQ(hide->activeSelf(), c.shown) << "language '" << c.language << "'";
        EXPECT_EQ(image->sprite(), c.english ? pick->enSprite : pick->cnSprite) << "language '" << c.language << "'";
    }
}

}  // namespace localization_test

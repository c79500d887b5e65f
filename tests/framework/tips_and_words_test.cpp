/*
 * Checks the floating tips that the shared canvas copies from a hidden template, and the search
 * for listed words in a text. The tip test follows one tip through fade in, hold, fade out and
 * removal, at normal speed and again with game time almost stopped. The word tests build a checker
 * from a list and then ask through a static call, so the answer comes from whichever checker is
 * current; that is why the table test destroys one before building the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/popups/public_canvas.h"
#include "framework/popups/shielding_words_checker.h"
#include "framework/popups/tips_unit.h"
#include "platform/ui/ui.h"
#include "scenes/public_canvas_prefab.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace tips_and_words_test {

class FloatingTip : public TestSupport::EngineTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ::Scenes::BuildPublicCanvas();
        Frame();
    }
    std::vector<TipsUnit*> Tips() const { return FindObjectsOfType<TipsUnit>(); }
    PublicCanvas* canvas = nullptr;
};

// Fades follow real time, the drift follows the game's time.
TEST_P(FloatingTip, FadesOnRealTimeAndDriftsOnGameTime) {
    const float timeScale = GetParam();
    // The template's own height is the baseline for the drift, read before a tip exists.
    const float startY = RectTransform::Of(canvas->tipPrefab.get())->anchoredPosition().y;
    Time::SetTimeScale(timeScale);
    PublicCanvas::CreateTip("保存成功");
    PublicCanvas::CreateTip("已领取");
    ASSERT_EQ(Tips().size(), 2u) << "each tip is its own copy of the template";
    TipsUnit* tip = Tips().front();
    // The Ref turns false once the object is destroyed, so the end of the test can ask about it;
    // the raw tip pointer must not be used after that.
    Ref<GameObject> tipObject = tip->gameObject();
    EXPECT_FALSE(tip->markImage->gameObject()->activeSelf()) << "no mark sprite: the mark hides";
    EXPECT_EQ(tip->transform()->parent(), canvas->transform());
    EXPECT_FALSE(canvas->tipPrefab->activeSelf()) << "the template stays hidden";

    // The alpha samples bracket the fade in: partway at 0.25 s, full by 0.55 s.
    Seconds(0.25);
    EXPECT_GT(tip->canvasGroup->alpha(), 0.1f);
    EXPECT_LT(tip->canvasGroup->alpha(), 0.9f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(tip->canvasGroup->alpha(), 1.0f);
    Seconds(1.0);  // 1.55 s
    float drift = tip->rect->anchoredPosition().y - startY;
    // At a scale of 1e-5, 1.55 real seconds are 0.0000155 game seconds, so even a drift of 100
    // units per second would move the tip 0.00155 units, under the limit.
    if (timeScale == 1.0f)
        EXPECT_GT(drift, 60.0f);
    else
        EXPECT_LT(drift, 0.01f) << "barely moves while time is slowed";
    Seconds(0.95);  // 2.5 s: still fully shown
    EXPECT_FLOAT_EQ(tip->canvasGroup->alpha(), 1.0f);
    Seconds(0.3);  // 2.8 s: fading out
    EXPECT_LT(tip->canvasGroup->alpha(), 0.9f);
    EXPECT_TRUE(tipObject);
    Seconds(0.3);  // 3.1 s: gone
    EXPECT_FALSE(tipObject);
    // The second tip has gone too, though its fade was not followed.
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(canvas->tipPrefab) << "the template outlives its tips";
}

INSTANTIATE_TEST_SUITE_P(TimeScale, FloatingTip, ::testing::Values(1.0f, 1e-5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // A test name may hold only letters, digits and underscores, so a
                             // float such as 1e-05 cannot serve as the suffix.
                             return info.param == 1.0f ? std::string("Normal") : std::string("Slowed");
                         });

class WordFilter : public TestSupport::EngineTest {
protected:
    // The object is switched off before the component is added, so the checker wakes at
    // SetActive(true) with its list already in place.
    ShieldingWordsChecker* Checker(const std::string& list) {
        GameObject* go = GameObject::Create("ShieldingWordsChecker");
        go->SetActive(false);
        auto* checker = go->AddComponent<ShieldingWordsChecker>();
        checker->data = std::make_shared<TextAsset>();
        checker->data->text = list;
        go->SetActive(true);
        return checker;
    }
};

TEST_F(WordFilter, ListSplitsAtLineBreaksAndFindsTheFirstListedWord) {
    struct Case {
        const char* list;
        std::vector<std::string> words;
        const char* text;
        const char* hit;
    };
    // The order of the list decides the hit, not the position in the text: 毒品 comes first in its
    // text, yet the earlier listed 赌博 is returned. A trailing line break leaves an empty last
    // entry, and case must match.
    const std::vector<Case> cases{
        {"a\r\nb", {"a", "b"}, "xbx", "b"},
        // Blank entries stay in the list but never match, nor end the search.
        {"a\n\n\nb", {"a", "", "b"}, "only b here", "b"},
        {"a\nb\n", {"a", "b", ""}, "nothing", ""},
        {"a\n  \nb", {"a", "  ", "b"}, "x  b", "b"},
        {"\n", {"", ""}, "anything", ""},
        {"赌博\n毒品", {"赌博", "毒品"}, "毒品和赌博", "赌博"},
        {"Ab", {"Ab"}, "ab", ""},
    };
    for (const Case& c : cases) {
        ShieldingWordsChecker* checker = Checker(c.list);
        EXPECT_EQ(checker->wordList, c.words) << c.list;
        EXPECT_EQ(ShieldingWordsChecker::CheckShieldingWord(c.text), c.hit) << c.list << " / " << c.text;
        // Destroyed at once, not at the end of the frame, so the next row's checker does not meet
        // this one while the static call is in use.
        Object::DestroyImmediate(checker->gameObject());
    }
}

TEST_F(WordFilter, WithoutACheckerEveryTextPasses) {
    EXPECT_EQ(ShieldingWordsChecker::CheckShieldingWord("赌博"), "");
    ShieldingWordsChecker* checker = Checker("赌博");
    checker->data.reset();
    // Reading again with no asset empties the list instead of keeping the old words, so the word
    // passes afterwards.
    checker->ReadData();
    EXPECT_TRUE(checker->wordList.empty());
    EXPECT_EQ(ShieldingWordsChecker::CheckShieldingWord("赌博"), "");
}

TEST_F(WordFilter, TheSharedCanvasCarriesTheShippedList) {
    ::Scenes::BuildPublicCanvas();
    ASSERT_NE(ShieldingWordsChecker::Instance.get(), nullptr);
    EXPECT_FALSE(ShieldingWordsChecker::Instance->wordList.empty());
    // A hit inside longer text returns the listed word, not the whole text.
    EXPECT_EQ(ShieldingWordsChecker::CheckShieldingWord("快乐赌博物流"), "赌博");
    EXPECT_EQ(ShieldingWordsChecker::CheckShieldingWord("顺风物流"), "");
}

}  // namespace tips_and_words_test

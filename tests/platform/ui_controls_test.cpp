// The controls: slider and toggle values with and without notification, a
// toggle group, a scroll view dragged by a real pointer, a drop-down list
// and typing into an input field.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class UIControlsTest : public TestSupport::EngineTest {
protected:
    Transform* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        canvas = go->transform();
    }
    GameObject* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 pos = Vector2::zero) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        RectTransform::Of(go)->SetSizeDelta(size);
        RectTransform::Of(go)->SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go;
    }
    Text* Label(Transform* parent, const std::string& text) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Label", parent);
        RectTransform::Of(go)->Stretch();
        auto* t = go->AddComponent<Text>();
        t->SetText(text);
        return t;
    }
};

TEST_F(UIControlsTest, SliderClampsRoundsNotifiesAndFollowsThePointer) {
    GameObject* go = Box("Volume", canvas, Vector2(400, 40));
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = GameObject::CreateWith<RectTransform>("Fill", go->transform());
    slider->fillRect = RectTransform::Of(fill);
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    slider->SetValueWithoutNotify(7);
    slider->SetValue(7);   // unchanged: no event
    slider->SetValue(25);  // clamped
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->anchorMax().x, 1.0f);

    // Pressing a quarter of the way along moves the value there at once.
    slider->SetWholeNumbers(false);
    EventSystem::PointerDown(0, Vector2(960 - 100, 540));
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    EventSystem::PointerMove(0, Vector2(960 + 100, 560));
    EventSystem::PointerUp(0, Vector2(960 + 100, 560));
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(RectTransform::Of(fill)->anchorMax().x, 0.75f, 1e-4f);
}

TEST_F(UIControlsTest, TogglesWithoutNotifyAndInAGroup) {
    auto* groupHost = GameObject::CreateWith<RectTransform>("Tabs", canvas);
    auto* group = groupHost->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box("Tab" + std::to_string(i), groupHost->transform(), Vector2(100, 50), Vector2(-200.0f + 200 * i, 0));
        auto* t = go->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    Frame();  // the group's start keeps exactly one on

    tabs[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[2]}));

    // The only toggle on cannot be switched off in a group without switch-off.
    log.clear();
    ASSERT_TRUE(UIDriver::Tap(tabs[2]->gameObject()));
    EXPECT_TRUE(tabs[2]->isOn());
    ASSERT_TRUE(UIDriver::Tap(tabs[1]->gameObject()));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[2]->isOn());

    // A check mark is shown only when on.
    GameObject* mark = Box("Checkmark", tabs[0]->transform(), Vector2(20, 20));
    tabs[0]->graphic = mark->GetComponent<Image>();
    tabs[0]->SetIsOn(true);
    EXPECT_TRUE(mark->GetComponent<Image>()->IsVisible());
    tabs[1]->SetIsOn(true);
    EXPECT_FALSE(mark->GetComponent<Image>()->IsVisible());
}

TEST_F(UIControlsTest, DraggingAScrollViewMovesItsContentAndSpringsBack) {
    GameObject* view = Box("Scroll View", canvas, Vector2(300, 300));
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Of(GameObject::CreateWith<RectTransform>("Content", view->transform()));
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 1000));
    scroll->content = content;
    scroll->horizontal = false;
    int clicks = 0;
    GameObject* row = Box("Row", content, Vector2(300, 100), Vector2(0, -50));
    row->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Up by 200 px in steps of 40: the drag begins at the first step, so the
    // content follows the last 160 px. The row under the finger is not clicked.
    ASSERT_TRUE(UIDriver::Drag(view, Vector2(30, 200), 5));
    EXPECT_NEAR(content->anchoredPosition().y, 160, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 160.0f / 700.0f, 1e-4f);

    // Pulled past the top, it stretches less than the finger moved, then
    // springs back once released.
    ASSERT_TRUE(UIDriver::Drag(view, Vector2(0, -400), 4));
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, 160.0f - 300.0f);
    Seconds(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // Clamped content stops at the bottom edge.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    ASSERT_TRUE(UIDriver::Drag(view, Vector2(0, 1200), 6));
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(UIDriver::Tap(view));
}

TEST_F(UIControlsTest, DropdownOpensAListAndTakesTheTappedOption) {
    GameObject* go = Box("Quality", canvas, Vector2(300, 40));
    auto* dropdown = go->AddComponent<Dropdown>();
    dropdown->captionText = Label(go->transform(), "");
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    std::vector<int> seen;
    dropdown->onValueChanged.Add([&](int v) { seen.push_back(v); });
    EXPECT_EQ(dropdown->captionText->text(), "Low");

    ASSERT_TRUE(UIDriver::TapText("Low"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The caption still shows "Low" but the list covers it: the list's item wins.
    ASSERT_TRUE(UIDriver::TapText("High")) << UIDriver::lastError();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text(), "High");
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // A tap outside the open list closes it without a choice.
    ASSERT_TRUE(UIDriver::TapText("High"));
    UIDriver::TapAt(Vector2(50, 50));
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText->text(), "Low");
}

TEST_F(UIControlsTest, InputFieldTypingHonoursLimitAndContentType) {
    GameObject* go = Box("Plate", canvas, Vector2(300, 40));
    auto* field = go->AddComponent<InputField>();
    field->textComponent = Label(go->transform(), "");
    GameObject* hint = Box("Placeholder", go->transform(), Vector2(300, 40));
    field->placeholder = hint->GetComponent<Image>();
    field->SetCharacterLimit(6);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> changes, ended;
    field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });

    ASSERT_TRUE(UIDriver::TypeInto("Canvas/Plate", "12a34-5678"));
    EXPECT_EQ(field->text(), "123456");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "123", "1234", "12345", "123456"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"123456"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->textComponent->text(), "123456");
    EXPECT_FALSE(hint->GetComponent<Image>()->enabled());

    // A tap focuses the field; tapping elsewhere ends the edit.
    ASSERT_TRUE(UIDriver::Tap(go));
    EXPECT_TRUE(field->isFocused());
    field->Backspace(2);
    UIDriver::TapAt(Vector2(10, 10));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "1234");

    field->SetContentType(InputField::ContentType::Standard);
    field->SetText("");
    EXPECT_TRUE(hint->GetComponent<Image>()->enabled());
    field->SetTextWithoutNotify("京A12345");  // cut to six characters
    EXPECT_EQ(field->text(), "京A1234");
    EXPECT_EQ(changes.back(), "");
}

}  // namespace

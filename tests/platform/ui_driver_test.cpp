// The UI driver: real taps by text or path (reaching onClick only through
// the event system), the reasons it refuses, and the printed visible UI.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// Builds small canvases in code, taps them through UIDriver and checks the returned bool together
// with the effect on click counters or toggle state. The helpers nest: a button is a node with an
// image and a stretched label inside it, so a tap aimed at the text has to reach the button around
// it. Where the reason for a refusal matters, lastError() is read right after the refused call.
// The last two tests compare the printed tree with an exact string and tap a row cloned from a
// prefab.
class UIDriverTest : public TestSupport::EngineTest {
protected:
    // The raycaster is needed for taps: without an enabled one the canvas takes no hits, whatever
    // is drawn on it.
    Canvas* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        return c;
    }
    // A null parent gives a root object, which is how the Row prefab below is made. A caller that
    // wants to fill the parent calls Stretch() on the result, as Label() does.
    GameObject* Node(const std::string& name, Transform* parent, Vector2 size = Vector2(100, 100),
                     Vector2 pos = Vector2::zero) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        RectTransform::Of(go)->SetSizeDelta(size);
        RectTransform::Of(go)->SetAnchoredPosition(pos);
        return go;
    }
    Text* Label(const std::string& name, Transform* parent, const std::string& text) {
        GameObject* go = Node(name, parent);
        RectTransform::Of(go)->Stretch();
        auto* t = go->AddComponent<Text>();
        t->SetText(text);
        return t;
    }
    // The stretched label lies over the whole button, so a tap usually lands on the text and has
    // to go up to the button.
    Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vector2 pos, int* clicks) {
        GameObject* go = Node(name, parent, Vector2(200, 80), pos);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        Label("Label", go->transform(), label);
        // The lambda keeps the raw pointer, so the counter must live as long as the button can be
        // clicked; the tests pass locals of their own body.
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(UIDriverTest, TapTextClicksTheOneInteractableControlShowingIt) {
    Canvas* canvas = MakeCanvas("Main", 0);
    int play = 0, quit = 0;
    // The tags are there on purpose: TapText("Play") must match the text as shown, not as written.
    // The buttons are 80 high at y 100 and -100, so they span 60 to 140 and -140 to -60 and never
    // cover each other.
    Button* playButton = MakeButton("PlayButton", canvas->transform(), "<b>Play</b>", Vector2(0, 100), &play);
    MakeButton("QuitButton", canvas->transform(), "Quit", Vector2(0, -100), &quit);

    ASSERT_TRUE(UIDriver::TapText("Play")) << UIDriver::lastError();
    EXPECT_EQ(play, 1);
    EXPECT_EQ(quit, 0);
    ASSERT_TRUE(UIDriver::TapPath("Main/QuitButton"));
    EXPECT_EQ(quit, 1);

    // Not interactable: TapText refuses; a real tap lands but runs nothing.
    playButton->SetInteractable(false);
    EXPECT_FALSE(UIDriver::TapText("Play"));
    EXPECT_NE(UIDriver::lastError().find("non-interactable"), std::string::npos) << UIDriver::lastError();
    // True means only that the tap landed on the object. Whether onClick ran shows in the counter,
    // which stays at 1.
    ASSERT_TRUE(UIDriver::TapPath("Main/PlayButton"));
    EXPECT_EQ(play, 1);
    // A canvas group that is not interactable disables the controls below.
    playButton->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ASSERT_TRUE(UIDriver::TapPath("Main/PlayButton"));
    EXPECT_EQ(play, 1);
    group->SetInteractable(true);

    // Texts that are not on a control, or on several, or nowhere.
    Label("Title", canvas->transform(), "Truck Driver")->SetRaycastTarget(false);
    // The title is stretched over the canvas and drawn after the buttons, so as a raycast target
    // it would take the taps meant for them. It is found by its text but has no control above it.
    EXPECT_FALSE(UIDriver::TapText("Truck Driver"));
    EXPECT_NE(UIDriver::lastError().find("not on a control"), std::string::npos);
    // At x 400 and 200 wide it spans 300 to 500, clear of the first Quit button at -100 to 100.
    // Neither hides the other, so the text alone cannot choose between them.
    MakeButton("QuitAgain", canvas->transform(), "Quit", Vector2(400, 0), &quit);
    EXPECT_FALSE(UIDriver::TapText("Quit"));
    EXPECT_NE(UIDriver::lastError().find("2 controls"), std::string::npos) << UIDriver::lastError();
    EXPECT_FALSE(UIDriver::TapText("Settings"));
    EXPECT_FALSE(UIDriver::TapPath("Main/Missing"));
    // Still the one click from TapPath above: both Quit buttons share this counter, so a refused
    // tap that clicked either would show here.
    EXPECT_EQ(quit, 1);
}

TEST_F(UIDriverTest, ACoveredControlIsNotTappedAndAPopupWinsBetweenEqualLabels) {
    Canvas* page = MakeCanvas("Page", 0);
    int pageOk = 0, popupOk = 0;
    MakeButton("Ok", page->transform(), "OK", Vector2::zero, &pageOk);
    Canvas* popupCanvas = MakeCanvas("Popup", 10);
    GameObject* blocker = Node("Blocker", popupCanvas->transform());
    // Stretched over the whole popup canvas, whose order 10 puts it above the page's 0. Being half
    // transparent does not let taps through.
    RectTransform::Of(blocker)->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));

    EXPECT_FALSE(UIDriver::TapPath("Page/Ok"));
    EXPECT_NE(UIDriver::lastError().find("covered by Popup/Blocker"), std::string::npos) << UIDriver::lastError();
    // Only one control shows "OK" at this point, so the refusal comes from the cover and not from
    // a choice between two.
    EXPECT_FALSE(UIDriver::TapText("OK"));

    // As a child of the blocker it is drawn over it. The page's button with the same label is
    // still covered, so this is no tie like the two Quit buttons in the test above.
    MakeButton("Ok", blocker->transform(), "OK", Vector2(0, -200), &popupOk);
    ASSERT_TRUE(UIDriver::TapText("OK")) << UIDriver::lastError();
    EXPECT_EQ(popupOk, 1);
    EXPECT_EQ(pageOk, 0);

    // Takes the blocker away with the canvas, which uncovers the page's button.
    popupCanvas->gameObject()->SetActive(false);
    ASSERT_TRUE(UIDriver::TapText("OK"));
    EXPECT_EQ(pageOk, 1);
}

TEST_F(UIDriverTest, PrintVisibleUIShowsTheVisibleTreeByCanvasOrder) {
    // Created before Main on purpose: the output must list Main first because its order is 0, not
    // because of creation order.
    Canvas* popup = MakeCanvas("Popup", 10);
    Label("Message", popup->transform(), "Saved");
    Canvas* main = MakeCanvas("Main", 0);
    GameObject* panel = Node("Panel", main->transform());
    Label("Title", panel->transform(), "<color=#FF0000>Hello</color> <size=30>world</size>");
    int clicks = 0;
    MakeButton("PlayButton", panel->transform(), "Play", Vector2::zero, &clicks)->SetInteractable(false);
    GameObject* sound = Node("Sound", panel->transform());
    sound->AddComponent<Image>();
    sound->AddComponent<Toggle>()->SetIsOn(true);
    GameObject* bar = Node("Fuel", panel->transform());
    auto* fill = bar->AddComponent<Image>();
    // Only a filled image prints its fill amount; the plain images of the button and the toggle
    // add nothing to their lines.
    fill->SetType(Image::Type::Filled);
    fill->SetFillAmount(0.25f);
    GameObject* hidden = Node("Hidden", panel->transform());
    Label("Secret", hidden->transform(), "not shown");
    hidden->SetActive(false);
    GameObject* faded = Node("Faded", panel->transform());
    // The object stays active; the group's zero alpha alone must drop it and the text below it
    // from the output.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Label("Ghost", faded->transform(), "also not shown");
    // Has nothing to show and no children, so it is left out. Panel has no graphic either, but is
    // printed because visible objects hang below it.
    Node("EmptyContainer", panel->transform());
    Frame();

    EXPECT_EQ(UIDriver::PrintVisibleUI(),
              "Main [canvas 0]\n"
              "  Panel\n"
              "    Title \"Hello world\"\n"
              "    PlayButton [button, disabled]\n"
              "      Label \"Play\"\n"
              "    Sound [toggle on]\n"
              "    Fuel [fill 0.25]\n"
              "Popup [canvas 10]\n"
              "  Message \"Saved\"\n");
    EXPECT_EQ(UIDriver::VisibleTexts(), (std::vector<std::string>{"Hello world", "Play", "Saved"}));
}

TEST_F(UIDriverTest, InstantiatedRowsKeepTheirWiringAndAreLaidOut) {
    Canvas* canvas = MakeCanvas("Main", 0);
    GameObject* list = Node("List", canvas->transform(), Vector2(300, 600));
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // With both height options off the rows keep the prefab's height of 80, which the position
    // check at the end relies on.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    GameObject* prefab = Node("Row", nullptr, Vector2(300, 80));
    prefab->AddComponent<Image>();
    auto* toggle = prefab->AddComponent<Toggle>();
    GameObject* mark = Node("Mark", prefab->transform(), Vector2(20, 20));
    mark->AddComponent<Image>();
    // A reference from the prefab's root to its own child; cloning has to point it at the clone's
    // child.
    toggle->graphic = mark->GetComponent<Image>();
    Label("Label", prefab->transform(), "");
    // Keeps the prefab itself out of the taps; each clone is switched on once its name and text
    // are set.
    prefab->SetActive(false);

    for (int i = 0; i < 3; ++i) {
        GameObject* row = Object::Instantiate(prefab, list->transform());
        row->SetName("Row" + std::to_string(i));
        row->transform()->Find("Label")->GetComponent<Text>()->SetText("Route " + std::to_string(i));
        row->SetActive(true);
    }
    // The test runs no frame of its own before this tap, yet the row is expected at its laid-out
    // place below.
    ASSERT_TRUE(UIDriver::TapText("Route 2")) << UIDriver::lastError();
    GameObject* row2 = UIDriver::FindByPath("Main/List/Row2");
    ASSERT_NE(row2, nullptr);
    auto* t2 = row2->GetComponent<Toggle>();
    EXPECT_TRUE(t2->isOn());
    // The clone's check mark is its own, not the prefab's.
    EXPECT_EQ(t2->graphic.get(), row2->transform()->Find("Mark")->GetComponent<Image>());
    // Two rows of 80 above it plus half of its own 80, as the position is taken at the row's
    // middle: -(160 + 40) = -200.
    EXPECT_FLOAT_EQ(RectTransform::Of(row2)->anchoredPosition().y, -(2 * 80 + 40));
}

}  // namespace

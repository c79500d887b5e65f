// Hit testing across canvases and inside one, raycast filters (canvas
// groups, masks), and the pointer event sequence: enter/exit, down/up,
// click on the pressed object, drag after the threshold, bubbling.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

// Sends pointers to fixed screen positions and checks which object is hit and which events follow.
// The recorder behaviours append strings such as "Card:down#1" to the one list held here, so a
// test can compare a whole sequence across objects and pointers. The list is static and outlives a
// test, which is why SetUp empties it. The recorders differ in the handler interfaces they
// implement, since that decides which object on the way up from the hit one receives an event.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Takes presses, hovering and drags alike, so an object with it handles a drag itself and does not
// leave it to a parent.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override { Log("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }

private:
    void Log(const char* what, PointerEventData& e) {
        // The id is added only above 0: pointer 1 logs "Card:down#1", pointer 0 just "Card:down".
        Events().push_back(name() + ":" + what + (e.pointerId > 0 ? "#" + std::to_string(e.pointerId) : ""));
    }
};

// Has no drag handlers, so a drag that starts on it goes up to a parent that has them. It has no
// enter and exit either, which keeps the expected sequence short.
class ClickRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }

private:
    void Log(const char* what, PointerEventData& e) { Events().push_back(name() + ":" + what + "#" + std::to_string(e.pointerId)); }
};

// The counterpart of ClickRecorder: it logs no presses, so a press on its child leaves no entry
// under its own name.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override { Log("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }

private:
    void Log(const char* what, PointerEventData& e) { Events().push_back(name() + ":" + what + "#" + std::to_string(e.pointerId)); }
};

class UIEventTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
    }
    Canvas* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        return c;
    }
    // The image is what makes a box take hits; an object created without one, like Dim below, is
    // never hit itself.
    GameObject* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 pos = Vector2::zero) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        RectTransform::Of(go)->SetSizeDelta(size);
        RectTransform::Of(go)->SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go;
    }
    // Hits come topmost first. An empty result gives "-", so a miss can be compared like a name
    // and front() is not called on an empty list.
    static std::string TopAt(Vector2 p) {
        auto hits = EventSystem::RaycastAll(p);
        return hits.empty() ? "-" : hits.front().gameObject->name();
    }
    // The middle of a 1920 by 1080 screen, where a box with no offset is centred.
    const Vector2 centre{960, 540};
};

TEST_F(UIEventTest, HitTestingOrdersCanvasesThenDrawingOrderAndHonoursFilters) {
    Canvas* back = MakeCanvas("Back", 0);
    // Covers the full screen, so it is what remains whenever something in front stops taking hits.
    Box("Page", back->transform(), Vector2(1920, 1080));
    Canvas* front = MakeCanvas("Front", 5);
    // Has no graphic on purpose: it carries the canvas group and is switched off later, to show
    // that both act on the popup below it.
    GameObject* dim = GameObject::CreateWith<RectTransform>("Dim", front->transform());
    GameObject* popup = Box("Popup", dim->transform(), Vector2(200, 200));
    GameObject* label = Box("Label", popup->transform(), Vector2(50, 50));

    EXPECT_EQ(TopAt(centre), "Label");                     // later drawn, same canvas
    // Label reaches 25 px from the centre and Popup 100, so 80 px to the side is off the first and
    // still on the second.
    EXPECT_EQ(TopAt(centre + Vector2(80, 0)), "Popup");
    EXPECT_EQ(TopAt(Vector2(100, 100)), "Page");           // outside the popup
    // Label, Popup and Page; Dim has no image and does not count.
    EXPECT_EQ(EventSystem::RaycastAll(centre).size(), 3u);

    // Stays off for the rest of the test, so from here Popup is the topmost hit when nothing
    // filters it.
    label->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(centre), "Popup");

    // A higher sorting order wins over creation order.
    back->SetSortingOrder(10);
    EXPECT_EQ(TopAt(centre), "Page");
    back->SetSortingOrder(0);

    // A group that lets raycasts through, on a parent of the popup.
    auto* group = dim->AddComponent<CanvasGroup>();
    // The flag is set on Dim but has to reach Popup, a child with no group of its own.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(centre), "Page");
    group->SetBlocksRaycasts(true);
    // Fully transparent still blocks (an invisible blocker is a blocker).
    group->SetAlpha(0.0f);
    EXPECT_EQ(TopAt(centre), "Popup");

    // An inactive object or a disabled graphic takes no hits.
    popup->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopAt(centre), "Page");
    popup->GetComponent<Image>()->SetEnabled(true);
    dim->SetActive(false);
    EXPECT_EQ(TopAt(centre), "Page");
    dim->SetActive(true);

    // A canvas without a raycaster takes no taps.
    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopAt(centre), "Page");
}

TEST_F(UIEventTest, MasksClipHitsToTheirRect) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    // Clips to 100 px on each side of the centre; the offsets tested below are chosen around that
    // edge.
    GameObject* viewport = Box("Viewport", canvas->transform(), Vector2(200, 200));
    viewport->AddComponent<Mask>();
    Box("Inside", viewport->transform(), Vector2(100, 100));
    // Spans x 250 to 350, wholly to the right of the viewport's edge at 100.
    GameObject* overflow = Box("Overflow", viewport->transform(), Vector2(100, 400), Vector2(300, 0));
    // Reaches 300 px up and down, of which only the middle 200 px lie inside the viewport.
    GameObject* tall = Box("Tall", viewport->transform(), Vector2(50, 600));

    EXPECT_EQ(TopAt(centre + Vector2(300, 0)), "-");         // right of the mask
    EXPECT_EQ(TopAt(centre + Vector2(0, 250)), "-");         // Tall sticks out above
    // Inside the mask's 100 px but above Inside, which ends at 50, so Tall must be the one hit.
    EXPECT_EQ(TopAt(centre + Vector2(0, 90)), "Tall");
    viewport->GetComponent<Mask>()->SetEnabled(false);
    // The same point as the miss above: with the mask off Tall is hit there, so it was the mask
    // that stopped it.
    EXPECT_EQ(TopAt(centre + Vector2(0, 250)), "Tall");
    viewport->GetComponent<Mask>()->SetEnabled(true);
    viewport->AddComponent<RectMask2D>();
    // With Mask off again, the miss below can only come from RectMask2D.
    viewport->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(TopAt(centre + Vector2(0, 250)), "-");
    // Clipped away entirely is not shown; partly inside is.
    EXPECT_FALSE(overflow->GetComponent<Image>()->IsVisible());
    EXPECT_TRUE(tall->GetComponent<Image>()->IsVisible());
}

TEST_F(UIEventTest, ClickNeedsUpOverThePressedObjectAndBubblesToTheHandler) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* card = Box("Card", canvas->transform(), Vector2(300, 300));
    card->AddComponent<PointerRecorder>();
    Box("Icon", card->transform(), Vector2(100, 100));  // no handler: events go up to Card
    GameObject* other = Box("Other", canvas->transform(), Vector2(100, 100), Vector2(500, 0));
    other->AddComponent<PointerRecorder>();

    EventSystem::PointerDown(1, centre);
    EventSystem::PointerUp(1, centre + Vector2(5, 0));  // below the drag threshold
    // Icon is the object hit, yet the entries bear Card's name. The exit comes last because
    // lifting the pointer also ends its hover.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Card:enter#1", "Card:down#1", "Card:up#1", "Card:click#1",
                                                   "Card:exit#1"}));

    // Released over another object: up for the pressed one, no click.
    Events().clear();
    EventSystem::PointerDown(1, centre);
    // Lands on Other, which spans 450 to 550 to the right. The checks count single entries instead
    // of comparing the list, so what the long move itself logs for either object does not matter.
    EventSystem::PointerUp(1, centre + Vector2(500, 0));
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Card:click#1"), 0);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Other:click#1"), 0);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Card:up#1"), 1);

    // Two quick presses on the same object count as a double click.
    Seconds(1.0);
    // The second waited above keeps the earlier presses out of the count, which has to start again
    // at 1.
    EventSystem::PointerDown(1, centre);
    EventSystem::PointerUp(1, centre);
    EXPECT_EQ(EventSystem::current()->pointer(1)->clickCount, 1);
    EventSystem::PointerDown(1, centre);
    // Counted at the press: it is 2 already before this second press is released.
    EXPECT_EQ(EventSystem::current()->pointer(1)->clickCount, 2);
    EventSystem::PointerUp(1, centre);
}

TEST_F(UIEventTest, DragStartsPastTheThresholdCancelsTheClickAndTracksPointersApart) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    // A list that drags, holding an item that clicks; a separate button.
    GameObject* list = Box("List", canvas->transform(), Vector2(400, 400), Vector2(-400, 0));
    list->AddComponent<DragRecorder>();
    GameObject* item = Box("Item", list->transform(), Vector2(200, 200));
    item->AddComponent<ClickRecorder>();
    GameObject* button = Box("Button", canvas->transform(), Vector2(200, 200), Vector2(400, 0));
    button->AddComponent<ClickRecorder>();
    Vector2 l = centre + Vector2(-400, 0), r = centre + Vector2(400, 0);

    EventSystem::PointerDown(1, l);
    EventSystem::PointerDown(2, r);
    EventSystem::PointerMove(1, l + Vector2(0, 9));  // under 10 px: no drag yet
    EventSystem::PointerMove(2, r + Vector2(4, 0));
    // Exactly 10 px starts the drag. The distance is taken from the press position, since the step
    // from the last move is only 1 px.
    EventSystem::PointerMove(1, l + Vector2(0, 10));
    // Moved 4 px in all, so this one is still a click, while pointer 1 is in the middle of its
    // drag.
    EventSystem::PointerUp(2, r + Vector2(4, 0));
    // Still over Item, which reaches 100 px from its centre, so the missing click is due to the
    // drag and not to the place of release. The new position also gives one last drag before the
    // end.
    EventSystem::PointerUp(1, l + Vector2(0, 30));
    // The order across both pointers is part of the check. List gets the drag because Item has no
    // drag handlers, and Item's up arrives between List's begin and its first drag.
    std::vector<std::string> expected{
        "Item:down#1", "Button:down#2",
        "List:begin#1", "Item:up#1", "List:drag#1",  // the drag ends the item's press
        "Button:up#2", "Button:click#2",
        "List:drag#1", "List:end#1",                 // released: no click on the item
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(EventSystem::current()->isPointerDown(1));
}

}  // namespace

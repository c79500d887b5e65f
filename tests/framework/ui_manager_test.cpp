// The navigation-controller stack: push, pop and pop-to-root with their
// slides and view hooks, overlays, modal present and dismiss.
#include "framework/ui_stack/ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui_stack/base_controller.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace ui_manager_test {

// One log for all pages keeps the order of hooks between pages, not just within one. It is static
// and outlives a test, so SetUp clears it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Writes its hooks to the log as name:hook, with (instant) added when the call was not animated,
// for example Root:WillAppear(instant).
class Page : public BaseController {
public:
    void ViewWillAppear(bool animated) override { Record("WillAppear", animated); }
    void ViewDidAppear(bool animated) override { Record("DidAppear", animated); }
    void ViewWillDisappear(bool animated) override { Record("WillDisappear", animated); }
    void ViewDidDisappear(bool animated) override { Record("DidDisappear", animated); }

private:
    void Record(const char* hook, bool animated) {
        Log().push_back(name() + ":" + hook + (animated ? "" : "(instant)"));
    }
};
// The manager finds pages by exact type, so each page in the tests needs a class of its own, even
// an empty one. SubPageA derives from PageA to show that a base type does not find it.
class RootPage : public Page {};
class PageA : public Page {};
class PageB : public Page {};
class SubPageA : public PageA {};
class OverlayPage : public Page {};
class OtherOverlay : public Page {};
class ModalPage : public Page {};

using Lines = std::vector<std::string>;

class UIManagerTest : public TestSupport::EngineTest {
protected:
    UIManager* manager = nullptr;
    RootPage* root = nullptr;
    PageA* a = nullptr;
    PageB* b = nullptr;
    OverlayPage* overlay = nullptr;
    OtherOverlay* other = nullptr;
    ModalPage* modal = nullptr;

    // The pages and rootController must be in place before Frame(), because the manager puts the
    // root on the stack when it starts. The root's two appear hooks are then already in the log,
    // so tests that compare hooks take them out first.
    void SetUp() override {
        EngineTest::SetUp();
        Log().clear();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        manager = canvas->AddComponent<UIManager>();
        root = Make<RootPage>("Root", true);
        a = Make<PageA>("A");
        b = Make<PageB>("B");
        overlay = Make<OverlayPage>("Overlay");
        other = Make<OtherOverlay>("Other");
        modal = Make<ModalPage>("Modal");
        manager->rootController = root;
        Frame();
    }
    template <class T>
    T* Make(const std::string& name, bool active = false) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, manager->transform());
        // Switched off before the component is added; the other way round, the page would wake
        // here instead of on its first showing.
        go->SetActive(active);
        T* page = go->AddComponent<T>();
        // Pushes and shows look the page up in this list, so a page left out of it could not be
        // found.
        manager->controllers.emplace_back(page);
        return page;
    }
    // The hooks recorded since the last call.
    Lines Take() {
        Lines out;
        out.swap(Log());
        return out;
    }
    static Vector2 Pos(BaseController* c) { return RectTransform::Of(c)->anchoredPosition(); }
    // Names from the bottom of the stack to the top; a destroyed entry would read as null.
    Lines Stack() const {
        Lines out;
        for (auto& c : manager->list) out.push_back(c ? c->name() : "null");
        return out;
    }
};

TEST_F(UIManagerTest, StartPutsTheRootOnTheStackWithoutAnimation) {
    EXPECT_EQ(UIManager::defaultManager.get(), manager);
    // The slides are measured by this size: a pushed page starts at x = 1920, a presented one at y
    // = -1080.
    EXPECT_EQ(manager->screenSize, Vector2(1920, 1080));
    EXPECT_EQ(Stack(), Lines({"Root"}));
    EXPECT_EQ(Take(), Lines({"Root:WillAppear(instant)", "Root:DidAppear(instant)"}));
    EXPECT_EQ(a->manager.get(), nullptr);  // not awake until it first comes on screen
}

TEST_F(UIManagerTest, AnimatedPushSlidesInFromTheRightAndDropsPushesMeanwhile) {
    Take();
    manager->Push<PageA>(true);
    // On the stack at once; the hooks wait for the tween library's update.
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));
    // The lock is taken by the call itself, before the slide has begun, so a second push in the
    // same frame would already meet it.
    EXPECT_TRUE(manager->isTransition);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(a->gameObject()->activeSelf());

    Frame();
    EXPECT_EQ(Take(), Lines({"Root:WillDisappear", "A:WillAppear"}));
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(Pos(a), Vector2(1920, 0));

    // Partway through the slide, which is over by the sample at 0.35 s.
    Seconds(0.15);
    EXPECT_GT(Pos(a).x, 0.0f);
    EXPECT_LT(Pos(a).x, 1920.0f);
    manager->Push<PageB>(true);  // dropped, not queued
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));

    Seconds(0.2);
    EXPECT_EQ(Pos(a), Vector2(0, 0));
    EXPECT_FALSE(manager->isTransition);
    EXPECT_EQ(Take(), Lines({"Root:DidDisappear", "A:DidAppear"}));
    EXPECT_TRUE(root->gameObject()->activeSelf());  // the root is never switched off
    EXPECT_EQ(manager->currentContrller(), a);

    // Now accepted; the page it covers goes off once the slide is over.
    manager->Push<PageB>(true);
    Seconds(0.4);
    EXPECT_EQ(Stack(), Lines({"Root", "A", "B"}));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // The link to the manager, null before the page's first showing, is now set.
    EXPECT_EQ(a->manager.get(), manager);
}

TEST_F(UIManagerTest, PushingThePageOnTopChangesNothing) {
    manager->Push<PageA>(false);
    Frame();
    Take();
    manager->Push<PageA>(true);
    // Taking the lock here would be fatal: with nothing to slide, no slide end would release it,
    // and the push of B below would be dropped.
    EXPECT_FALSE(manager->isTransition);
    Frame();
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));
    EXPECT_TRUE(Take().empty());
    manager->Push<PageB>(false);
    Frame();
    EXPECT_EQ(Stack(), Lines({"Root", "A", "B"}));
    // Without animation the page keeps its anchored position.
    EXPECT_EQ(Pos(b), Vector2(0, 0));
}

TEST_F(UIManagerTest, AnimatedPopSlidesTheTopPageOutToTheRight) {
    manager->Push<PageA>(false);
    Frame();
    Take();
    manager->Pop(true);
    // Not deferred: the stack and the first hooks change at once.
    EXPECT_EQ(Stack(), Lines({"Root"}));
    EXPECT_EQ(Take(), Lines({"A:WillDisappear", "Root:WillAppear"}));
    Seconds(0.15);
    // The leaving page stays active while it slides, or it would vanish at the start of the
    // motion.
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Seconds(0.25);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(Pos(a), Vector2(1920, 0));
    EXPECT_EQ(Take(), Lines({"A:DidDisappear", "Root:DidAppear"}));
    EXPECT_FALSE(manager->isTransition);
}

TEST_F(UIManagerTest, PopWithOnlyTheRootDoesNothingAndLeavesTheStackUsable) {
    Take();
    manager->Pop(true);
    manager->Pop(false);
    manager->PopToRootController(true);
    manager->PopToRootController(false);
    // The same request made through the page, which passes it to its manager.
    root->Pop();
    Seconds(0.5);
    EXPECT_EQ(Stack(), Lines({"Root"}));
    EXPECT_FALSE(manager->isTransition);
    EXPECT_TRUE(Take().empty());

    // An accepted push proves that none of the refused pops left the transition lock behind.
    manager->Push<PageA>(false);
    Frame();
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));
}

TEST_F(UIManagerTest, AnimatedPopToRootPopsOneAfterAnotherAndEnds) {
    manager->Push<PageA>(false);
    Frame();
    manager->Push<PageB>(false);
    Frame();
    Take();

    manager->PopToRootController(true);
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));
    // The first pop took B off at once. Its slide still runs at 0.2 s and is over by 0.4 s, when A
    // has left the stack too; A's own slide then needs the further wait.
    Seconds(0.2);
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));  // the next pop waits for this one
    Seconds(0.2);
    EXPECT_EQ(Stack(), Lines({"Root"}));
    Seconds(0.4);
    EXPECT_FALSE(manager->isTransition);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // A gets its full pair of appear hooks before it starts to disappear, so the pops run as
    // complete steps and the page in between is not skipped.
    EXPECT_EQ(Take(), Lines({"B:WillDisappear", "A:WillAppear", "B:DidDisappear", "A:DidAppear", "A:WillDisappear",
                             "Root:WillAppear", "A:DidDisappear", "Root:DidAppear"}));

    // Once at the root it has ended: a new push works and stays.
    manager->Push<PageA>(true);
    Seconds(0.5);
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));
}

TEST_F(UIManagerTest, PopToRootWithoutAnimationAndAsARoutine) {
    manager->Push<PageA>(false);
    Frame();
    manager->Push<PageB>(false);
    Frame();
    // Without animation both pages leave within the one call, with no frame between them.
    manager->PopToRootController(false);
    EXPECT_EQ(Stack(), Lines({"Root"}));

    manager->Push<PageA>(false);
    Frame();
    manager->Push<PageB>(false);
    Frame();
    CoroutineHandle routine = manager->StartCoroutine(manager->PopToRoot());
    EXPECT_EQ(Stack(), Lines({"Root", "A"}));  // one pop at once, the next at the end of the frame
    Frame();
    EXPECT_EQ(Stack(), Lines({"Root"}));
    // One more frame lets the routine find nothing left to pop and finish.
    Frame();
    EXPECT_FALSE(routine.running());
}

TEST_F(UIManagerTest, OverlaysShowAndHideWithoutMotionOrStackLock) {
    manager->Push<PageA>(true);  // a running slide does not hold overlays
    manager->Show<OverlayPage>();
    manager->Show<OverlayPage>();
    manager->Show<OtherOverlay>();
    // Overlays are counted per Show call: OverlayPage twice and OtherOverlay once. They have a
    // list of their own, apart from the page stack.
    EXPECT_EQ(manager->showedList.size(), 3u);
    EXPECT_TRUE(manager->isShowingController());
    Frame();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(Pos(overlay), Vector2(0, 0));

    manager->Hide<ModalPage>();  // not shown: nothing
    EXPECT_EQ(manager->showedList.size(), 3u);
    manager->Hide<OverlayPage>();  // one of its two entries
    EXPECT_EQ(manager->showedList.size(), 2u);
    Seconds(0.5);
    // Discards the hooks of the push and of the showing, so what follows comes from HideAll alone.
    Take();

    manager->HideAll();
    EXPECT_TRUE(manager->showedList.empty());
    EXPECT_FALSE(manager->isShowingController());
    Frame();
    // With no motion to wait for, a page's Will and Did hooks come together before the next
    // page's, in the order of showing.
    EXPECT_EQ(Take(), Lines({"Overlay:WillDisappear", "Overlay:DidDisappear", "Other:WillDisappear",
                             "Other:DidDisappear"}));
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, PresentRisesFromBelowOnceAndDismissSendsItBack) {
    Take();
    root->Present<ModalPage>();
    // Both links are set by the call, before any frame. The presenter's presentingController is
    // the modal, and the modal's presentedController is the presenter, so the names are easily
    // taken the wrong way round.
    EXPECT_EQ(root->presentingController.get(), modal);
    EXPECT_EQ(modal->presentedController.get(), root);
    Frame();
    EXPECT_TRUE(modal->gameObject()->activeSelf());
    EXPECT_EQ(Pos(modal), Vector2(0, -1080));
    EXPECT_EQ(Take(), Lines({"Modal:WillAppear"}));
    Seconds(0.4);
    EXPECT_EQ(Pos(modal), Vector2(0, 0));
    // The root gets no disappear hooks, since it stays in place under the modal.
    EXPECT_EQ(Take(), Lines({"Modal:DidAppear"}));

    // One modal at a time: neither the presenter nor the presented page presents again.
    root->Present<PageA>();
    modal->Present<PageA>();
    modal->Dismiss();  // on the presented page itself: nothing
    Seconds(0.4);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(a->gameObject()->activeSelf());

    // Dismissing works from the presenter, which holds the link to the modal. Once the modal is
    // back below the screen both links are cleared, and with them the bar on presenting again.
    root->Dismiss();
    Seconds(0.4);
    EXPECT_EQ(Take(), Lines({"Modal:WillDisappear", "Modal:DidDisappear"}));
    EXPECT_FALSE(modal->gameObject()->activeSelf());
    EXPECT_EQ(Pos(modal), Vector2(0, -1080));
    EXPECT_EQ(root->presentingController.get(), nullptr);
    EXPECT_EQ(modal->presentedController.get(), nullptr);
    EXPECT_EQ(Stack(), Lines({"Root"}));
}

TEST_F(UIManagerTest, ControllersAreFoundByExactTypeOnly) {
    // Scene data holding a subclass in place of the asked type.
    GameObject* go = GameObject::CreateWith<RectTransform>("SubA", manager->transform());
    go->SetActive(false);
    go->AddComponent<SubPageA>();
    // The list is refilled by hand with just the root and the subclass, so no PageA entry is left
    // to find, although a SubPageA is also a PageA.
    manager->controllers.clear();
    manager->controllers.emplace_back(root);
    manager->controllers.emplace_back(go->GetComponent<SubPageA>());

    Debug::ClearHistory();
    EXPECT_EQ(manager->GetController<PageA>(), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("no controller of type"));
    EXPECT_NE(manager->GetController<SubPageA>(), nullptr);

    // A push of a missing type is refused and leaves the stack free.
    manager->Push<PageA>(true);
    // A lookup that fails after the lock was taken would block later pushes, as no slide would
    // come to release it.
    EXPECT_FALSE(manager->isTransition);
    EXPECT_EQ(Stack(), Lines({"Root"}));

    // GetAllControllers collects every page below, inactive ones included.
    manager->GetAllControllers();
    // The six pages from SetUp and SubA make 7. The list is rebuilt: adding seven to the two
    // entries already there would give 9.
    EXPECT_EQ(manager->controllers.size(), 7u);
}

}  // namespace ui_manager_test

/*
 * Drives the engine frame by frame and compares the hooks that ran with the exact order expected.
 * Recorder components and Holder write to one shared HookLog, which a test empties before the
 * stretch it wants to examine. The first group covers waking, starting, disabling and destroying,
 * along with time, transforms and lookups. The later groups copy object trees or build them from
 * registered prefabs, and check that handles and event handlers inside a copy point into that copy
 * before its Awake runs.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;
using TestSupport::HookLog;
using TestSupport::Recorder;

namespace {

// The log outlives a single test, so SetUp empties it after the base fixture is ready.
class Lifecycle : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HookLog().clear();
    }
    // Returns the log and empties it, so each expectation covers just the hooks run since the
    // previous Take.
    static std::vector<std::string> Take() {
        auto out = HookLog();
        HookLog().clear();
        return out;
    }
};

using Log = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, before any frame, while Start waits for the next
// frame and comes just ahead of the first Update. Enabling again repeats OnEnable but not Start.
TEST_F(Lifecycle, HooksOfAnObjectCreatedActive) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Update and LateUpdate enter the log only with this flag set; tests that leave it off see
    // just the one-time and enabling hooks.
    r->logUpdates = true;
    EXPECT_EQ(Take(), (Log{"A:Awake", "A:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"A:Start", "A:Update", "A:LateUpdate"}));
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Log{"A:OnDisable"}));
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"A:OnEnable", "A:Update", "A:LateUpdate"}));
    Object::Destroy(go);
    // Destroy only marks the object: nothing is logged yet, and the coming frame still updates it
    // before OnDisable and OnDestroy.
    EXPECT_EQ(Take(), Log{});
    Frame();
    EXPECT_EQ(Take(), (Log{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

// A component added to an inactive object stays asleep however many frames pass. The first
// activation runs Awake and OnEnable within SetActive itself, and Start follows in the next frame.
TEST_F(Lifecycle, HooksOfAnObjectCreatedInactive) {
    GameObject* go = GameObject::Create("B");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    Frame(3);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(r->updates, 0);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Log{"B:Awake", "B:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"B:Start"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Log{"B:OnDisable"}));
    go->SetActive(true);
    EXPECT_EQ(Take(), (Log{"B:OnEnable"}));  // Awake and Start run once
    Frame();
    EXPECT_EQ(Take(), Log{});
}

// Awake depends on the object being active, OnEnable and Start on the component being enabled as
// well. Hence activation logs Awake alone, and the other two wait for SetEnabled.
TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("C");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Log{"C:Awake"}));
    Frame();
    EXPECT_EQ(Take(), Log{});
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"C:OnEnable", "C:Start"}));
}

// An object is active in the hierarchy only if it and its parent are. Switching the parent off
// disables the child's components but leaves the child's own flag untouched.
TEST_F(Lifecycle, ChildOfInactiveParentFollowsTheParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("K", parent->transform());
    child->AddComponent<Recorder>();
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Log{"K:OnDisable"}));
    // With the child's own flag off as well, bringing the parent back wakes nothing; the child
    // needs its own SetActive.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), Log{});
    child->SetActive(true);
    EXPECT_EQ(Take(), (Log{"K:OnEnable"}));
}

// A Ref turns null by itself when its target dies, so holders need no notice. Destroy leaves it
// valid until the frame ends, DestroyImmediate clears it before returning.
TEST_F(Lifecycle, RefReadsNullAtTheEndOfTheFrameAndAtOnceAfterImmediateDestroy) {
    GameObject* a = GameObject::Create("A");
    Ref<Recorder> ra = a->AddComponent<Recorder>();
    Ref<GameObject> ga = a;
    Object::Destroy(a);
    EXPECT_TRUE(ra);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(ga);
    EXPECT_TRUE(ra == nullptr);

    GameObject* b = GameObject::Create("B");
    GameObject* child = GameObject::Create("BC", b->transform());
    Ref<Recorder> rb = child->AddComponent<Recorder>();
    // Destroying the parent takes the child and its components along, so a handle to the
    // grandchild component reads null at once and Find no longer sees the child.
    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(GameObject::Find("BC"), nullptr);
    Frame();  // memory goes at the end of the frame without trouble
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* a = GameObject::Create("A");
    Ref<Recorder> r = a->AddComponent<Recorder>();
    Take();
    Object::Destroy(r.get());
    Frame();
    EXPECT_FALSE(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(IsAlive(a));
    // The component had not started when it was marked, so the frame still runs its Start before
    // taking it away.
    EXPECT_EQ(Take(), (Log{"A:Start", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> ra = a;
    Object::Destroy(a, 1.0f);
    // 0.9 s falls short of the 1.0 s delay; the next 0.2 s bring the total to 1.1 s and pass it.
    Seconds(0.9);
    EXPECT_TRUE(ra);
    Seconds(0.2);
    EXPECT_FALSE(ra);
}

// OnDisable and OnDestroy answer an earlier OnEnable and Awake; a component that never woke gets
// neither.
TEST_F(Lifecycle, ObjectNeverWokenGetsNoDestroyHook) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    a->AddComponent<Recorder>();
    Object::DestroyImmediate(a);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Lifecycle, StartOrderFollowsCreationAndComesAfterEveryWake) {
    SceneManager::AddToBuild("Level", [](Scene) {
        for (const char* n : {"one", "two", "three"}) GameObject::Create(n)->AddComponent<Recorder>();
    });
    SceneManager::LoadScene("Level");
    // No frame has run yet, so LoadScene itself built the scene and woke its objects, each one's
    // Awake and OnEnable together in creation order.
    EXPECT_EQ(Take(), (Log{"one:Awake", "one:OnEnable", "two:Awake", "two:OnEnable", "three:Awake", "three:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"one:Start", "two:Start", "three:Start"}));
}

class Spawner : public Behaviour {
public:
    void Start() override { GameObject::Create("late")->AddComponent<Recorder>(); }
};

// The start pass also picks up components added while it runs: the object made in Spawner's Start
// wakes at once and starts in the same frame, not one later.
TEST_F(Lifecycle, ComponentAddedInStartStartsInTheSamePass) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(Take(), (Log{"late:Awake", "late:OnEnable", "late:Start"}));
}

// Fixed steps are 0.02 s of scaled time: one second gives 50, and at half speed the same real
// second gives 25. Unscaled time ignores the scale and sums to two seconds plus the first frame of
// 1/60.
TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    auto* r = GameObject::Create("f")->AddComponent<Recorder>();
    Frame();  // starts
    // Differences are taken because the starting frame may already have run a fixed step.
    int before = r->fixedUpdates;
    Seconds(1.0);
    EXPECT_EQ(r->fixedUpdates - before, 50);
    Time::SetTimeScale(0.5f);
    before = r->fixedUpdates;
    Seconds(1.0);
    EXPECT_EQ(r->fixedUpdates - before, 25);
    EXPECT_NEAR(Time::unscaledTime(), 2.0 + 1.0 / 60.0, 1e-9);
}

TEST_F(Lifecycle, SetParentKeepsWorldPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("C");
    child->transform()->SetPosition(Vector3(10, 0, 5));
    // By default the world placement is kept and the local values are worked out anew. Under a
    // parent scaled by 2 the child's local scale has to become 0.5 for its world scale to stay 1.
    child->transform()->SetParent(parent->transform());
    EXPECT_TRUE(child->transform()->position() == Vector3(10, 0, 5));
    EXPECT_TRUE(child->transform()->lossyScale() == Vector3(1, 1, 1));
    // Local placement: 5 ahead in world z is -2.5 along the parent's x.
    EXPECT_TRUE(child->transform()->localPosition() == Vector3(-2.5f, 0, 0));
    // Passing false keeps the local values instead, so with no parent left the local (-2.5, 0, 0)
    // is read as the world position.
    child->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(child->transform()->position() == Vector3(-2.5f, 0, 0));
}

TEST_F(Lifecycle, ChildrenKeepTheirOrderAndPathsResolve) {
    GameObject* root = GameObject::Create("root");
    GameObject* body = GameObject::Create("body", root->transform());
    GameObject::Create("wheel", body->transform());
    GameObject* second = GameObject::Create("second", root->transform());
    EXPECT_EQ(root->transform()->GetChild(1), second->transform());
    // Moving "second" to the front pushes "body" from index 0 to 1.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), second->transform());
    EXPECT_EQ(body->transform()->GetSiblingIndex(), 1);
    // Transform::Find takes a path below the transform it is called on, while GameObject::Find
    // takes one that starts at the root's name.
    ASSERT_NE(root->transform()->Find("body/wheel"), nullptr);
    EXPECT_EQ(GameObject::Find("root/body/wheel")->name(), "wheel");
    body->SetActive(false);
    EXPECT_EQ(GameObject::Find("wheel"), nullptr);  // only active objects are found
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// The thrower is created first, so its Update fails ahead of the recorder's in both frames. The
// recorder still reaches two updates, and the exception's text lands in the history.
TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Frame(2);
    EXPECT_EQ(r->updates, 2);
    EXPECT_TRUE(Debug::HistoryContains("boom"));
}

}  // namespace

namespace {

// Notes whether its handle was already set when Awake ran, which tells a tree woken whole from one
// woken while still being wired.
class Holder : public Behaviour {
public:
    Ref<GameObject> part;
    Ref<GameObject> outside;
    int value = 0;
    bool sawPartInAwake = false;
    void Awake() override {
        sawPartInAwake = static_cast<bool>(part);
        TestSupport::HookLog().push_back(name() + ":Awake");
    }
};

class Cloning : public TestSupport::EngineTest {};

// Copies an inactive template. The copy stays inactive and logs no hook until SetActive, by which
// time its handles already point into its own tree.
TEST_F(Cloning, CopiesTheTreeAndPointsInnerHandlesAtTheCopy) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* item = GameObject::Create("item");
    item->transform()->SetPosition(Vector3(1, 2, 3));
    GameObject* label = GameObject::Create("label", item->transform());
    GameObject* hidden = GameObject::Create("hidden", item->transform());
    hidden->SetActive(false);
    auto* h = item->AddComponent<Holder>();
    h->part = label;
    h->outside = outside;
    h->value = 7;
    item->SetActive(false);  // a template kept inactive
    // Adding Holder to the still active item has already logged an Awake, which must not be
    // counted as the copy's.
    TestSupport::HookLog().clear();

    GameObject* parent = GameObject::Create("list");
    GameObject* copy = Object::Instantiate(item, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "item");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(TestSupport::HookLog().size(), 0u);
    copy->SetActive(true);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_TRUE(ch->sawPartInAwake);
    // Handles to objects inside the copied tree are redirected to their counterparts: the copy's
    // part is its own label, not the template's.
    EXPECT_EQ(ch->part.get(), copy->transform()->Find("label")->gameObject());
    EXPECT_NE(ch->part.get(), label);
    EXPECT_EQ(ch->outside.get(), outside);  // handles out of the tree stay
    EXPECT_FALSE(copy->transform()->Find("hidden")->gameObject()->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(item->GetComponent<Holder>()->part.get(), label);

    // Given a component, Instantiate copies the whole object it sits on and returns the matching
    // component of the copy.
    Holder* second = Object::Instantiate(h);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, h);
    EXPECT_TRUE(second->transform()->position() == Vector3(1, 2, 3));
    Frame();
}

TEST_F(Cloning, CopyOfAnActiveObjectWakesAfterItIsWhole) {
    GameObject* item = GameObject::Create("item");
    GameObject::Create("label", item->transform());
    // On the original, Awake runs inside AddComponent, before part is assigned. The copy's Awake
    // must find the handle set, so copying has to fill the fields before it wakes anything.
    item->AddComponent<Holder>()->part = item->transform()->GetChild(0)->gameObject();
    TestSupport::HookLog().clear();
    GameObject* copy = Object::Instantiate(item);
    EXPECT_EQ(TestSupport::HookLog(), std::vector<std::string>{"item:Awake"});
    EXPECT_TRUE(copy->GetComponent<Holder>()->sawPartInAwake);
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
}

}  // namespace

namespace {

class Clicker : public Behaviour {
public:
    Event<> onClick;
};
class Counter : public Behaviour {
public:
    void Hit() { ++hits; }
    int hits = 0;
};

class CloningEvents : public TestSupport::EngineTest {};

// The clicker calls one counter inside the tree and one outside. After copying, the inner handler
// is rebound to the copy's counter while the outer one keeps its receiver, so one Invoke gives 1,
// 0 and 1 hits.
TEST_F(CloningEvents, HandlersBoundInsideTheTreeFollowTheCopy) {
    GameObject* item = GameObject::Create("item");
    auto* clicker = item->AddComponent<Clicker>();
    auto* counter = item->AddComponent<Counter>();
    auto* outside = GameObject::Create("outside")->AddComponent<Counter>();
    clicker->onClick.Add(counter, &Counter::Hit);
    clicker->onClick.Add(outside, &Counter::Hit);

    GameObject* copy = Object::Instantiate(item);
    copy->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(outside->hits, 1);
    // The copy's handler is the copy's own: removing the original's leaves it.
    copy->GetComponent<Clicker>()->onClick.Remove(counter, &Counter::Hit);
    EXPECT_EQ(copy->GetComponent<Clicker>()->onClick.count(), 2u);
    copy->GetComponent<Clicker>()->onClick.Remove(copy->GetComponent<Counter>(), &Counter::Hit);
    EXPECT_EQ(copy->GetComponent<Clicker>()->onClick.count(), 1u);
}

}  // namespace

#include "platform/core/prefabs.h"

namespace {

class Prefab : public TestSupport::EngineTest {};

// Part is assigned after AddComponent returns, yet Awake sees it, so waking is held back until the
// builder has returned the whole tree.
TEST_F(Prefab, BuildsByPathAndWakesWhenWhole) {
    Prefabs::Register("Prefabs/Crate", [](Transform* parent) {
        GameObject* root = GameObject::Create("Crate", parent);
        GameObject* lid = GameObject::Create("Lid", root->transform());
        root->AddComponent<Holder>()->part = lid;  // wired before any wake
        return root;
    });
    GameObject* parent = GameObject::Create("Dock");
    GameObject* crate = Prefabs::Instantiate("Prefabs/Crate", parent->transform());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform()->parent(), parent->transform());
    EXPECT_TRUE(crate->GetComponent<Holder>()->sawPartInAwake);
    // An unregistered path gives null and leaves the path in the log instead of throwing.
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("Prefabs/Missing"));
}

}  // namespace

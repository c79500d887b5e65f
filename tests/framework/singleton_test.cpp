/*
 * Exercises four ways of keeping track of instances: a component registered by its scene, one that
 * spawns itself on first access, a list of living components, and a plain object without a scene.
 * Registration follows waking and destruction, so the tests step through activation, frame ends,
 * scene loads and quitting to see when each entry appears and goes. The registries are static and
 * shared by the whole process, which is why some tests reset them or their counters first.
 */
#include "framework/templates/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "framework/templates/singleton_component.h"
#include "framework/templates/singleton_spawning_component.h"
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

using Platform::Engine;
using Platform::GameObject;
using Platform::Object;
using Platform::Ref;
using Platform::SceneManager;

namespace singleton_test {

// Both overrides must call the base, which registers the instance on waking and clears it on
// destruction. The base runs first on waking and last on destruction, so the counting happens
// while the instance is registered.
class Manager : public Tarn::Template::SingletonComponent<Manager> {
public:
    int wakes = 0;
    int destroys = 0;

protected:
    void OnWake() override {
        SingletonComponent::OnWake();
        ++wakes;
    }
    void OnDestroyed() override {
        ++destroys;
        SingletonComponent::OnDestroyed();
    }
};

// A second kind: its registration is its own.
class OtherManager : public Tarn::Template::SingletonComponent<OtherManager> {};

class Spawner : public Tarn::Template::SingletonSpawningComponent<Spawner> {
public:
    // Static, so the count does not depend on an instance still being alive, but it also carries
    // over between tests and has to be reset before use.
    static inline int quittingCalls = 0;

protected:
    void OnQuitting() override {
        SingletonSpawningComponent::OnQuitting();
        ++quittingCalls;
    }
};

// The list belongs to the type named in the template argument, so the derived BodyLabel is entered
// among the labels and has no list of its own.
class Label : public Tarn::Template::ListedComponent<Label> {};
class BodyLabel : public Label {};

class PlainConfig : public Tarn::Template::Singleton<PlainConfig> {
public:
    // The base constructor runs before this body. When it throws on a manual construction, the
    // counter is not touched.
    PlainConfig() { ++constructed; }
    static inline int constructed = 0;
    int value = 0;
};

}  // namespace singleton_test

using namespace singleton_test;

namespace {

class SingletonTest : public TestSupport::EngineTest {
protected:
    template <class T>
    static T* Spawn(const std::string& name, bool active = true) {
        GameObject* go = GameObject::Create(name);
        // Deactivated before the component is added; the other way round it would wake at once.
        if (!active) go->SetActive(false);
        return go->AddComponent<T>();
    }
};

// ---------------------------------------------------------------------------
// Scene singleton
// ---------------------------------------------------------------------------

TEST_F(SingletonTest, NothingRegisteredBeforeAWakeAndNothingIsCreated) {
    // Asking for the instance only looks it up. The empty object list proves that nothing was
    // created on the side.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::Exists());
    EXPECT_TRUE(Engine::AllGameObjects().empty());

    // A component on an inactive object has not woken: still nothing.
    Manager* sleeping = Spawn<Manager>("sleeping", false);
    EXPECT_EQ(Manager::Instance(), nullptr);
    sleeping->gameObject()->SetActive(true);
    EXPECT_EQ(Manager::Instance(), sleeping);
    EXPECT_EQ(OtherManager::Instance(), nullptr);
}

TEST_F(SingletonTest, SecondInstanceInTheSceneRemovesItsWholeObjectAtFrameEnd) {
    Manager* first = Spawn<Manager>("first");
    Manager* second = Spawn<Manager>("second");
    GameObject* child = GameObject::Create("child", second->transform());
    // References are needed here because both objects are destroyed during the test and plain
    // pointers could not tell.
    Ref<GameObject> secondObject = second->gameObject();
    Ref<GameObject> childRef = child;

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(secondObject) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(childRef);
    // The duplicate's destruction leaves the registration alone.
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::Exists());
    EXPECT_TRUE(first->alive());
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceClearsItAndTheNextWakeRegisters) {
    // Immediate destruction clears the registration without a frame, so the next instance to wake
    // is not taken for a duplicate.
    Manager* first = Spawn<Manager>("first");
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::Exists());

    Manager* next = Spawn<Manager>("next");
    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(SingletonTest, SceneChangeRegistersTheNewScenesInstance) {
    Ref<Manager> inA, inB;
    SceneManager::AddToBuild("A", [&](Platform::Scene) { inA = Spawn<Manager>("managerA"); });
    SceneManager::AddToBuild("B", [&](Platform::Scene) { inB = Spawn<Manager>("managerB"); });
    // The old manager has to be unregistered before the new scene's one wakes. Otherwise the
    // newcomer would count as the duplicate and remove itself, leaving no manager at all.
    SceneManager::LoadScene("A");
    Frame();
    ASSERT_TRUE(inA);
    EXPECT_EQ(Manager::Instance(), inA.get());

    SceneManager::LoadScene("B");
    Frame();
    EXPECT_FALSE(inA);
    ASSERT_TRUE(inB);
    EXPECT_EQ(Manager::Instance(), inB.get());
    // Removal of a duplicate waits for the frame end, so one more frame is run to catch a late
    // one.
    Frame();
    EXPECT_TRUE(inB) << "the newcomer must not remove itself";
}

TEST_F(SingletonTest, PersistentInstanceStaysRegisteredAndTheScenesCopyLeaves) {
    Ref<Manager> inScene;
    SceneManager::AddToBuild("Menu", [&](Platform::Scene) { inScene = Spawn<Manager>("sceneCopy"); });
    Manager* persistent = Spawn<Manager>("persistent");
    // The surviving object is registered first, so each load of the scene produces a second
    // instance, and it is the scene's copy that goes.
    Object::DontDestroyOnLoad(persistent->gameObject());

    SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_FALSE(inScene);
    EXPECT_EQ(Manager::Instance(), persistent);
    EXPECT_EQ(persistent->destroys, 0);

    SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(Manager::Instance(), persistent);
}

// ---------------------------------------------------------------------------
// Spawning singleton
// ---------------------------------------------------------------------------

TEST_F(SingletonTest, FirstAccessSpawnsOnePersistentObjectNamedAfterTheType) {
    Spawner* spawned = Spawner::Instance();
    ASSERT_NE(spawned, nullptr);
    // The name is built from the full type name, with a dot between namespace and class.
    EXPECT_EQ(spawned->gameObject()->name(), "Singleton singleton_test.Spawner");
    EXPECT_TRUE(spawned->gameObject()->isPersistent());
    EXPECT_TRUE(Spawner::Exists());
    EXPECT_EQ(Spawner::Instance(), spawned);
    EXPECT_EQ(Spawner::Get(), spawned);
    // Three accesses and still one object, so later calls return the first one.
    EXPECT_EQ(Engine::AllGameObjects().size(), 1u);

    SceneManager::AddToBuild("Next", [](Platform::Scene) {});
    SceneManager::LoadScene("Next");
    // Loading an empty scene clears out ordinary objects; the spawned one stays because it is
    // persistent.
    Frame();
    EXPECT_EQ(Spawner::Instance(), spawned);
    EXPECT_TRUE(spawned->alive());
}

TEST_F(SingletonTest, InstancePlacedInTheSceneIsReturnedWithoutSpawning) {
    Spawner* placed = Spawn<Spawner>("placed");
    EXPECT_EQ(Spawner::Instance(), placed);
    EXPECT_EQ(Engine::AllGameObjects().size(), 1u);
    EXPECT_FALSE(placed->gameObject()->isPersistent()) << "only a spawned instance is made persistent";

    Ref<GameObject> duplicate = Spawn<Spawner>("duplicate")->gameObject();
    Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Spawner::Instance(), placed);
}

TEST_F(SingletonTest, SpawnedInstanceDestroyedIsSpawnedAnewOnNextAccess) {
    Spawner* first = Spawner::Instance();
    // Nothing brings the object back by itself. Exists() reports false without spawning, and only
    // the next Instance() call creates a new one.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Spawner::Exists());
    Spawner* second = Spawner::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->alive());
}

TEST_F(SingletonTest, NothingIsSpawnedOnceTheApplicationQuitsOrWhenNotRunning) {
    Platform::Application::Quit();
    // Callers must expect null during shutdown. Spawning then would leave a new object behind in
    // an application that is already closing.
    EXPECT_EQ(Spawner::Instance(), nullptr);
    EXPECT_TRUE(Engine::AllGameObjects().empty());

    Engine::Shutdown();
    EXPECT_EQ(Spawner::Instance(), nullptr);

    // A new run is a fresh start of the app.
    Engine::Init();
    // Starting the engine again lifts the block set by quitting.
    EXPECT_NE(Spawner::Instance(), nullptr);
}

TEST_F(SingletonTest, QuittingKeepsAnExistingSpawnedInstanceAndCallsOnQuitting) {
    Spawner* spawned = Spawner::Instance();
    Spawner::quittingCalls = 0;
    Platform::Application::Quit();
    EXPECT_EQ(Spawner::quittingCalls, 1);
    // Quitting blocks only new instances: the existing one is returned until it is destroyed, and
    // after that the answer is null.
    EXPECT_EQ(Spawner::Instance(), spawned);
    Object::DestroyImmediate(spawned->gameObject());
    EXPECT_EQ(Spawner::Instance(), nullptr);
}

// ---------------------------------------------------------------------------
// Listed component
// ---------------------------------------------------------------------------

TEST_F(SingletonTest, ListedComponentsAreListedFromWakeToDestruction) {
    EXPECT_TRUE(Label::All().empty());
    Label* late = Spawn<Label>("late", false);  // wakes when activated
    Label* a = Spawn<Label>("a");
    BodyLabel* body = Spawn<BodyLabel>("body");
    // The order is that of waking, not of creation: late was created first but is missing here and
    // comes last once activated.
    EXPECT_EQ(Label::All(), (std::vector<Label*>{a, body}));

    late->gameObject()->SetActive(true);
    EXPECT_EQ(Label::All(), (std::vector<Label*>{a, body, late}));

    // Disabled or deactivated: still listed.
    a->SetEnabled(false);
    body->gameObject()->SetActive(false);
    EXPECT_EQ(Label::All().size(), 3u);

    Object::Destroy(a->gameObject());
    EXPECT_EQ(Label::All().size(), 3u) << "listed until the destruction happens";
    Frame();
    EXPECT_EQ(Label::All(), (std::vector<Label*>{body, late}));

    Object::DestroyImmediate(body->gameObject());
    Object::DestroyImmediate(late->gameObject());
    EXPECT_TRUE(Label::All().empty());

    Label* again = Spawn<Label>("again");
    EXPECT_EQ(Label::All(), (std::vector<Label*>{again}));
    // Empties the list although the component is still alive, so whoever calls this loses track of
    // the living ones.
    Label::NewList();
    EXPECT_TRUE(Label::All().empty());
}

// ---------------------------------------------------------------------------
// Plain singleton
// ---------------------------------------------------------------------------

TEST_F(SingletonTest, PlainSingletonIsCreatedOnceAndRefusesManualConstruction) {
    // The instance may be left from earlier use in the same process, so it is dropped before the
    // counter is zeroed.
    PlainConfig::ClearInstance();
    PlainConfig::constructed = 0;
    EXPECT_FALSE(PlainConfig::Exists());

    PlainConfig* config = PlainConfig::Instance();
    config->value = 7;
    EXPECT_TRUE(PlainConfig::Exists());
    EXPECT_EQ(PlainConfig::Instance(), config);
    EXPECT_EQ(PlainConfig::constructed, 1);

    try {
        // The instance already exists, so constructing another by hand must throw and leave the
        // first with its value of 7.
        PlainConfig manual;
        FAIL() << "a second instance was constructed";
    } catch (const Tarn::InvalidOperationException& ex) {
        EXPECT_STREQ(ex.what(), "Singleton [singleton_test.PlainConfig] cannot be manually instantiated.");
    }
    EXPECT_EQ(PlainConfig::Instance(), config);
    EXPECT_EQ(PlainConfig::Instance()->value, 7);

    PlainConfig::ClearInstance();
    EXPECT_FALSE(PlainConfig::Exists());
    // The value of 0 instead of 7 shows a new object; config points to the old one and must not be
    // used any more.
    EXPECT_EQ(PlainConfig::Instance()->value, 0);
    EXPECT_EQ(PlainConfig::constructed, 2);
    PlainConfig::ClearInstance();
}

}  // namespace

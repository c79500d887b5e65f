// The pedestrians: the fill of a lane (count, spacing, the template cycle,
// their own random stream), the stops of a passer-by (a car, a closed
// crossing, a standing pedestrian ahead, a crossing that closes under it),
// the crossing count, and an NPC car stopping for a pedestrian on its lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/animation/figure_animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "vehicle/data_manager.h"
#include "world/traffic/bcycle_gyro.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"

using namespace Platform;

namespace {

// Ground shared by the pedestrian tests. A test that needs people walking calls Managers() first,
// runs one Frame(), and only then makes a Path and spawns on it. The registered prefabs are what
// the pool and the path later ask for by name.
class PeopleTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        SaveStore::Reload();
        TrafficWorld::RegisterPrefabs();
        TrafficPeopleManager::RegisterPrefabs();
    }
    void TearDown() override {
        // A test may switch the traffic off or on through DataManager. The stored key is dropped
        // here, while the engine still stands, so that the next test does not start from that
        // choice.
        SaveStore::DeleteKey("OpenTrafficCar");
        EngineTest::TearDown();
    }
    // Builds the car manager, the pools and the people manager inside one build scope, which
    // closes on return. Only the people manager is handed back, since the tests read its spawned
    // and despawned counts.
    TrafficPeopleManager* Managers() {
        Engine::BuildScope scope;
        GameObject* root = GameObject::Create("Traffic");
        auto* cars = root->AddComponent<TrafficCarManager>();
        cars->CarList = {"Traffic/Car"};
        cars->BusList = {"Traffic/Car"};
        cars->TruckList = {"Traffic/Car"};
        GameObject::Create("Pools")->AddComponent<GamePoolManager>();
        auto* m = GameObject::Create("People")->AddComponent<TrafficPeopleManager>();
        // Two of the five entries are empty on purpose: after the first frame the list must hold
        // just the three named templates.
        m->peoplePrefabs = {"", "Traffic/People0", "Traffic/People1", "", "Traffic/People2"};
        return m;
    }
    // A straight path along +z.
    static PeopleWalkPath* Path(float length, int ways, WalkPath::EnumDir dir = WalkPath::EnumDir::Forward,
                                Transform* parent = nullptr) {
        // Points, lane count, spacing and direction are all set before DrawCurved, which works
        // from them. The three points lie at the start, the middle and the end, so a length of 50
        // gives z = 0, 25 and 50.
        auto* p = GameObject::Create("PeoplePath", parent)->AddComponent<PeopleWalkPath>();
        for (int i = 0; i <= 2; ++i) p->pathPoint.push_back(Vector3(0, 0, length * static_cast<float>(i) / 2.0f));
        p->numberOfWays = ways;
        p->lineSpacing = 1.0f;
        p->direction = dir;
        p->CopyManager();
        p->DrawCurved(false);
        return p;
    }
    // Keeps just the active passers-by from the global list, in that list's order. A pedestrian
    // that has been despawned must no longer turn up here.
    static std::vector<Passersby*> Live() {
        std::vector<Passersby*> out;
        for (Passersby* p : Passersby::All())
            if (p->isActiveAndEnabled()) out.push_back(p);
        return out;
    }
};

TEST_F(PeopleTest, LaneCountsFollowDensityAndMinimalLength) {
    struct Case {
        float length, density, minimal;
        int count;
    };
    // The rows agree with length times density divided by the minimal length, rounded down: 144 *
    // 0.04 is 5.76 and gives 5, 144 * 0.2 / 2 is 14.4 and gives 14, and 4.9 * 0.2 is 0.98 and
    // gives nobody.
    const Case cases[] = {
        {50.0f, 0.2f, 1.0f, 10},  // one per 5 m with the defaults
        {144.0f, 0.04f, 1.0f, 5},
        {144.0f, 0.2f, 2.0f, 14},
        {4.9f, 0.2f, 1.0f, 0},
        {50.0f, 0.2f, 0.0f, 0},  // broken minimal length: nobody
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeopleWalkPath::LaneCount(c.length, c.density, c.minimal), c.count)
            << c.length << " " << c.density << " " << c.minimal;
}

TEST_F(PeopleTest, ALaneIsFilledWithSpacedPeopleOfEveryTemplateFromTheirOwnStream) {
    TrafficPeopleManager* m = Managers();
    Frame();
    // The empty template entries are gone.
    EXPECT_EQ(m->peoplePrefabs.size(), 3u);
    PeopleWalkPath* p = Path(50.0f, 2, WalkPath::EnumDir::HugLeft);
    // With the traffic switched off the same call must leave the path empty. The path is then
    // filled for real, so anyone made by the first call would also upset the total of 20 checked
    // below.
    DataManager::SetOpenTrafficCar(false);
    p->SpawnPeople();
    EXPECT_TRUE(Live().empty());
    DataManager::SetOpenTrafficCar(true);
    // A copy of the generator's state taken just before the fill. A single number drawn from this
    // stream while people spawn would make the comparison below fail.
    const Random::State traffic = Random::Stream("traffic").state();
    p->SpawnPeople();
    // The cars' stream is untouched by the people.
    const Random::State after = Random::Stream("traffic").state();
    EXPECT_TRUE(std::equal(std::begin(traffic.s), std::end(traffic.s), std::begin(after.s)));
    std::map<int, std::vector<float>> lanes;
    std::map<std::string, int> kinds;
    ObjectPool* pool = GamePoolManager::PeoplePool();
    for (Passersby* q : Live()) {
        // The heights along z are collected in the order of the live list, and the index within a
        // lane is used below as the slot number. The check therefore relies on the list keeping
        // the order of spawning.
        lanes[q->movePath->w].push_back(q->transform()->position().z);
        kinds[pool->PrefabOf(q->gameObject())]++;
        // Lane 0 walks up the path, lane 1 down it.
        EXPECT_EQ(q->movePath->forward, q->movePath->w == 0);
        EXPECT_EQ(q->animationState, AnimationState::walk);
        EXPECT_EQ(q->animator->currentState(), "walk");
    }
    ASSERT_EQ(lanes.size(), 2u);
    // 10 a lane, one per 5 m, each within a third of the spacing (and the
    // 0.1 m offset) of its slot; the second lane's slots one spacing on.
    for (auto& [w, z] : lanes) {
        ASSERT_EQ(z.size(), 10u) << w;
        for (size_t j = 0; j < z.size(); ++j) {
            // Slots start one spacing in and wrap at the end of the path. In lane 0 person 0
            // belongs at 5 m and person 9 at 50, which wraps to 0; in lane 1 person 0 belongs at
            // 10 m and person 9 at 55, which wraps to 5.
            float slot = std::fmod(5.0f * static_cast<float>(j + 1 + static_cast<size_t>(w)), 50.0f);
            float off = z[j] - slot;
            // The distance is taken the short way round the path. Someone at 49.5 m whose slot is
            // 0 is off by 49.5, which becomes -0.5, and not by almost the whole length.
            if (off > 25.0f) off -= 50.0f;
            if (off < -25.0f) off += 50.0f;
            EXPECT_LE(std::fabs(off), 5.0f / 3.0f + 0.11f) << w << " " << j;
        }
    }
    // Ten to a lane over three templates: each cycles in, 3 or 4 times a lane.
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [name, n] : kinds) {
        EXPECT_GE(n, 6) << name;
        EXPECT_LE(n, 8) << name;
    }
    EXPECT_EQ(m->spawned, 20);
    // Everyone must go back to the pool: nobody is active, the pool counts none as handed out, and
    // the manager's despawned count catches up with its spawned count.
    p->DespawnAll();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(m->despawned, 20);
}

TEST_F(PeopleTest, TheTemplateIndexesCycleThroughTheShuffledList) {
    std::vector<std::string> prefabs = {"a", "b", "c"};
    RandomStream& rng = TrafficPeopleManager::Rng();
    const std::vector<int> idx = CommonUtils::GetRandomPrefabIndexes(7, prefabs, rng);
    ASSERT_EQ(idx.size(), 7u);
    std::map<int, int> n;
    // Seven picks over three entries are two full rounds and one more, so index 0 comes three
    // times and the others twice. The indexes refer to the list as it stands after the call, so
    // these counts hold whatever the shuffle did.
    for (int i : idx) n[i]++;
    EXPECT_EQ(n[0], 3);
    EXPECT_EQ(n[1], 2);
    EXPECT_EQ(n[2], 2);
    // The list is reordered in place, and this shows that no name was lost or doubled by it.
    EXPECT_EQ(std::set<std::string>(prefabs.begin(), prefabs.end()).size(), 3u);
    // With no templates there is nothing to cycle through, so asking for three indexes gives an
    // empty result.
    std::vector<std::string> none;
    EXPECT_TRUE(CommonUtils::GetRandomPrefabIndexes(3, none, rng).empty());
}

// One passer-by walking up a 100 m lane from z = 10, and what stands ahead.
struct Scene {
    // The path and the car or crossing of a case hang under this object, so destroying it clears
    // the scene for the next case.
    GameObject* root = nullptr;
    PeopleWalkPath* path = nullptr;
    Passersby* walker = nullptr;
};

TEST_F(PeopleTest, APasserByStandsForWhatIsAheadAndWalksOnWhenItIsGone) {
    struct Case {
        const char* name;
        float viewRadius;
        // Sets up what is ahead (z = 10 is the walker); returns a step that
        // clears it again, or nothing.
        std::function<std::function<void()>(Scene&)> ahead;
        // The state expected after a second with the obstacle in place, and the one expected three
        // seconds after it was cleared. Rows where nothing should stop the walker have walk in
        // both.
        AnimationState whileThere, afterwards;
    };
    // Each of these helpers works in two steps: the outer call fixes the parameter for the table
    // row, and the function it returns builds the obstacle when the case runs and gives back the
    // step that clears it.
    auto car = [](float gap) {
        return [gap](Scene& s) -> std::function<void()> {
            GameObject* go = Prefabs::Instantiate("Traffic/Car", s.root->transform());
            // Its rear face `gap` metres ahead of the walker.
            go->transform()->SetPosition(Vector3(0, 0, 10.0f + gap + 2.25f));
            return [go] { go->SetActive(false); };
        };
    };
    auto zone = [](bool open) {
        return [open](Scene& s) -> std::function<void()> {
            GameObject* go = GameObject::Create("PeopleZebra", s.root->transform());
            // The zone is 3.5 m deep around z = 13, so it runs from 11.25 to 14.75. Its near edge
            // is 1.25 m ahead of the walker, within the view radius of 3 that its rows use.
            go->transform()->SetPosition(Vector3(0, 0, 13.0f));
            auto* z = go->AddComponent<SemaphorePeople>();
            z->peopleOnly = true;
            z->zoneSize = Vector3(30, 3, 3.5f);
            z->zoneCenter = Vector3(0, 1.5f, 0);
            z->peopleCan = open;
            return [z] { z->peopleCan = true; };
        };
    };
    auto standing = [](int lane) {
        return [lane](Scene& s) -> std::function<void()> {
            // The newest passer-by is last in the global list, so it has to be fetched right after
            // the spawn. The expectation guards against picking up the walker itself.
            s.path->SpawnOnePeople(0, true);
            Passersby* other = Passersby::All().back();
            EXPECT_NE(other, s.walker);
            other->transform()->SetPosition(Vector3(0, 0, 12.5f));
            // The path has a single lane, so the lane number is simply written over. Both rows
            // stand the pedestrian on the same spot, 2.5 m ahead, which shows that the number
            // decides and not the place.
            other->movePath->w = lane;
            // The current and the last state are set together, here and when it walks on, so that
            // the two agree about what this pedestrian is doing.
            other->animationState = other->lastState = AnimationState::idle1;
            return [other] { other->animationState = other->lastState = AnimationState::walk; };
        };
    };
    // The rows come in pairs that differ in one thing: the gap to the car, the light of the
    // crossing, or the lane of the pedestrian ahead. The first of each pair stops the walker and
    // the second does not.
    const Case cases[] = {
        {"car 9 m ahead", 12.0f, car(9.0f), AnimationState::idle1, AnimationState::walk},
        {"car 10 m ahead", 12.0f, car(10.05f), AnimationState::walk, AnimationState::walk},
        {"closed crossing", 3.0f, zone(false), AnimationState::idle1, AnimationState::walk},
        {"open crossing", 3.0f, zone(true), AnimationState::walk, AnimationState::walk},
        {"standing pedestrian on the lane", 3.0f, standing(0), AnimationState::idle1, AnimationState::walk},
        {"standing pedestrian on another lane", 3.0f, standing(1), AnimationState::walk, AnimationState::walk},
    };
    Managers();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.root = GameObject::Create("Case");
        s.path = Path(100.0f, 1, WalkPath::EnumDir::Forward, s.root->transform());
        s.path->viewRadius = c.viewRadius;
        s.path->SpawnOnePeople(0, true);
        ASSERT_FALSE(Passersby::All().empty());
        s.walker = Passersby::All().back();
        s.walker->transform()->SetPosition(Vector3(0, 0, 10));
        s.walker->movePath->targetPoint = 2;
        // Stand it before anything is ahead, so each case starts alike.
        std::function<void()> clear = c.ahead(s);
        // Held in its place for a second, so that the gap stays as set.
        for (int f = 0; f < 60; ++f) {
            // Without this the walking rows would drift into the stopping ones. At about 1.2 m/s a
            // second of walking would turn the gap of 10.05 m into less than 9 m, where the walker
            // is expected to stand.
            s.walker->transform()->SetPosition(Vector3(0, 0, 10));
            Frame();
        }
        EXPECT_EQ(s.walker->animationState, c.whileThere);
        EXPECT_EQ(s.walker->animator->currentState(), AnimationStateName(c.whileThere));
        clear();
        // Three seconds leave room for a wait before setting off, such as the 1.2 s behind a
        // pedestrian, and for enough steps to pass z = 10.5. The position is checked as well,
        // since the state alone does not prove that it moved.
        Frame(180);
        EXPECT_EQ(s.walker->animationState, c.afterwards);
        EXPECT_GT(s.walker->transform()->position().z, 10.5f);
        Object::DestroyImmediate(s.root);
    }
}

// The sight keeps where everyone stands between looks: whatever moved,
// came, changed holder or went since the last look is seen at once, within
// the same frame.
TEST_F(PeopleTest, APasserBySeesAtOnceWhatMovedCameOrWentSinceItLastLooked) {
    Managers();
    Frame();
    PeopleWalkPath* path = Path(100.0f, 1);
    path->viewRadius = 12.0f;
    path->SpawnOnePeople(0, true);
    Passersby* walker = Passersby::All().back();
    walker->transform()->SetPosition(Vector3(0, 0, 10));
    // Turned to look along +z, where everything in this test is placed. From here on Look() is
    // called directly and no frame runs, so nothing but the calls themselves can refresh what the
    // walker sees.
    walker->transform()->SetRotation(Quaternion::identity);
    GameObject* car = Prefabs::Instantiate("Traffic/Car");
    // Fifty metres away, far outside the view radius of 12. The later move to z = 18 brings the
    // rear face to 15.75, less than 6 m ahead.
    car->transform()->SetPosition(Vector3(0, 0, 60));
    walker->Look();
    EXPECT_FALSE(walker->nearCar);
    car->transform()->SetPosition(Vector3(0, 0, 18));
    walker->Look();
    EXPECT_EQ(walker->nearCar.get(), car->GetComponent<CarAIController>());
    // Moved away through what holds it.
    GameObject* holder = GameObject::Create("Holder");
    car->transform()->SetParent(holder->transform(), true);
    walker->Look();
    EXPECT_TRUE(walker->nearCar);
    // Just the holder moves; nothing is set on the car. The walker must still notice, so a stored
    // position has to follow changes made further up the hierarchy.
    holder->transform()->SetPosition(Vector3(40, 0, 0));
    walker->Look();
    EXPECT_FALSE(walker->nearCar);
    // A pedestrian of its lane comes ahead, then goes to another holder.
    path->SpawnOnePeople(0, true);
    Passersby* ahead = Passersby::All().back();
    ahead->transform()->SetPosition(Vector3(0, 0, 13));
    walker->Look();
    EXPECT_EQ(walker->nearPassersby.get(), ahead);
    // No position is set here, only the parent changes, and that alone must end the sighting.
    ahead->transform()->SetParent(holder->transform(), true);
    walker->Look();
    EXPECT_FALSE(walker->nearPassersby);
    // A crossing zone made ahead, then destroyed.
    GameObject* zebra = GameObject::Create("PeopleZebra");
    zebra->transform()->SetPosition(Vector3(0, 0, 16));
    auto* z = zebra->AddComponent<SemaphorePeople>();
    z->peopleOnly = true;
    z->zoneSize = Vector3(30, 3, 3.5f);
    z->zoneCenter = Vector3(0, 1.5f, 0);
    walker->Look();
    EXPECT_EQ(walker->nearSemaphore.get(), z);
    // The zone is gone at once and not at the end of the frame, so the very next look has to come
    // back with no crossing instead of a stale one.
    Object::DestroyImmediate(zebra);
    walker->Look();
    EXPECT_FALSE(walker->nearSemaphore);
}

TEST_F(PeopleTest, BehindAPedestrianThatWalksOnItWaitsOnePointTwoSeconds) {
    Managers();
    Frame();
    PeopleWalkPath* path = Path(100.0f, 1);
    path->SpawnOnePeople(0, true);
    path->SpawnOnePeople(0, true);
    // The list is in order of spawning, so the first one made becomes the one behind. The two are
    // then set 1.3 m apart.
    Passersby* back = Passersby::All()[0];
    Passersby* front = Passersby::All()[1];
    back->transform()->SetPosition(Vector3(0, 0, 10));
    front->transform()->SetPosition(Vector3(0, 0, 11.3f));
    for (Passersby* p : {back, front}) p->movePath->targetPoint = 2;
    front->animationState = front->lastState = AnimationState::idle1;
    // Half a second for the one behind to notice and stop. The wait has to count from the moment
    // the front one walks on: counted from this stop, it would be over before the first check
    // below, 1.6 s later.
    Frame(30);
    ASSERT_TRUE(back->Standing());
    front->animationState = front->lastState = AnimationState::walk;
    // 1.2 s after the one ahead walks on (a frame to see it).
    Seconds(1.1);
    EXPECT_TRUE(back->Standing());
    Seconds(0.2);
    EXPECT_FALSE(back->Standing());
}

TEST_F(PeopleTest, OnACrossingThatClosesItRunsAcrossAndIsCountedInTheCarZone) {
    Managers();
    Frame();
    PeopleWalkPath* path = Path(100.0f, 1);
    // The pedestrians' zone across the road and the cars' zone in it.
    GameObject* pz = GameObject::Create("PeopleZebra");
    pz->transform()->SetPosition(Vector3(0, 0, 30));
    auto* people = pz->AddComponent<SemaphorePeople>();
    people->peopleOnly = true;
    // Both zones are centred on z = 30. This one reaches from 20 to 40, while the cars' zone below
    // is 7.5 m deep and reaches from 26.25 to 33.75, so a walker is on the crossing before it is
    // in the way of cars.
    people->zoneSize = Vector3(30, 3, 20);
    people->zoneCenter = Vector3(0, 1.5f, 0);
    people->peopleCan = true;
    GameObject* cz = GameObject::Create("Zebra");
    cz->transform()->SetPosition(Vector3(0, 0, 30));
    auto* cars = cz->AddComponent<SemaphorePeople>();
    cars->zoneSize = Vector3(9, 4, 7.5f);
    cars->zoneCenter = Vector3(0, 2, 0);
    path->SpawnOnePeople(0, true);
    Passersby* p = Passersby::All().back();
    // Starts inside the pedestrians' zone but short of the cars' zone. Three seconds at 1.2 m/s
    // bring it to about 26.6, just past the edge at 26.25, so it is counted once.
    p->transform()->SetPosition(Vector3(0, 0, 23));
    p->movePath->targetPoint = 2;
    // Walking in, at 1.2 m/s: the car zone counts it once it is inside.
    Seconds(3.0);
    EXPECT_TRUE(p->insideSemaphore);
    EXPECT_EQ(p->animationState, AnimationState::walk);
    EXPECT_EQ(cars->howManyInMe, 1);
    people->peopleCan = false;
    Frame(2);
    EXPECT_EQ(p->animationState, AnimationState::run);
    EXPECT_NEAR(p->curMoveSpeed, 5.0f, 1e-4f);
    // Out of the zone (it ends at z = 40), then 1 s more as if on it.
    Seconds(3.0);
    EXPECT_EQ(cars->howManyInMe, 0);
    EXPECT_GT(p->transform()->position().z, 40.0f);
    EXPECT_TRUE(p->insideSemaphore);
    Seconds(1.0);
    EXPECT_FALSE(p->insideSemaphore);
    EXPECT_EQ(p->animationState, AnimationState::walk);
}

TEST_F(PeopleTest, AnNpcCarStopsForAPedestrianOnItsLaneAndDrivesOnWhenItHasGone) {
    Managers();
    Frame();
    auto* lane = GameObject::Create("Path")->AddComponent<CarWalkPath>();
    for (int i = 0; i <= 4; ++i) lane->pathPoint.push_back(Vector3(0, 0, 100.0f * i));
    lane->DrawCurved(false);
    lane->SpawnOnePeople(0, true);
    ASSERT_EQ(CarAIController::All().size(), 1u);
    CarAIController* car = CarAIController::All()[0];
    // This path runs along the same line as the car's lane, so a pedestrian standing at z = 80 is
    // right in the car's way.
    PeopleWalkPath* path = Path(100.0f, 1);
    path->SpawnOnePeople(0, true);
    Passersby* p = Passersby::All().back();
    p->transform()->SetPosition(Vector3(0, 0, 80));
    p->animationState = p->lastState = AnimationState::idle1;
    Seconds(20.0);
    EXPECT_NEAR(car->curMoveSpeed, 0.0f, 1e-3f);
    EXPECT_LT(car->transform()->position().z, 80.0f);
    // Tells a stop for a person from a stop for some other reason, which speed and position alone
    // would not show.
    EXPECT_EQ(car->npcCarBehaviour.hinderManager.hinderType, HinderType::People);
    p->Despawn();
    Seconds(10.0);
    EXPECT_GT(car->transform()->position().z, 90.0f);
}

}  // namespace

namespace {

TEST_F(PeopleTest, AStandingGroupFacesItsMiddleAndChangesItsTalkEveryThreeToFiveSeconds) {
    GameObject* group = TrafficPeopleManager::BuildTalkingGroup(nullptr, Vector3(5, 0, 5), 3);
    const auto people = group->GetComponentsInChildren<PeopleController>(true);
    ASSERT_EQ(people.size(), 3u);
    for (PeopleController* p : people) {
        // The direction from the person to the middle of the group. A dot product above 0.99
        // allows a turn of about 8 degrees away from it.
        Vector3 in = Vector3(5, 0, 5) - p->transform()->position();
        EXPECT_GT(Vector3::Dot(in.normalized(), p->transform()->forward()), 0.99f);
    }
    Frame();
    PeopleController* p = people[0];
    auto* anim = p->GetComponent<FigureAnimator>();
    const std::set<std::string> talk = {"talk1", "talk2", "listen"};
    EXPECT_EQ(talk.count(anim->currentState()), 1u);
    // A little under 3 s, because the frame that made the pick may already have taken its own time
    // off.
    EXPECT_GE(p->timer, 2.9f);
    EXPECT_LE(p->timer, 5.0f);
    // Each pick sets a new 3 to 5 s; a minute holds 12 to 20 of them.
    int picks = 0;
    float last = p->timer;
    for (int f = 0; f < 60 * 60; ++f) {
        Frame();
        // The timer runs down from frame to frame, so a rise means that a new talk was picked.
        // Sixty seconds of 5 s pauses give 12 picks; the lower bound of 11 allows for the pause
        // already running at the start.
        if (p->timer > last) ++picks;
        last = p->timer;
    }
    EXPECT_GE(picks, 11);
    EXPECT_LE(picks, 20);
}

}  // namespace

namespace {

// A rider of a cyclist path slows for a closed crossing ahead, stops short
// of it and rides on when it opens; a path is filled by its density.
class CyclistTest : public TestSupport::EngineTest {};

TEST_F(CyclistTest, ARiderStopsShortOfAClosedCrossingAndRidesOnWhenItOpens) {
    TrafficWorld::RegisterPrefabs();
    {
        Platform::Engine::BuildScope scope;
        Platform::GameObject::Create("Pools")->AddComponent<GamePoolManager>();
    }
    auto* p = Platform::GameObject::Create("BcyclePath")->AddComponent<BcycleGyroPath>();
    for (int i = 0; i <= 4; ++i) p->pathPoint.push_back(Platform::Vector3(0, 0, 100.0f * static_cast<float>(i)));
    Frame();
    p->PathStartInit();
    // The same rule as for people: 400 m * 0.01 / 1 gives 4 riders.
    EXPECT_EQ(BcycleGyroPath::LaneCount(400.0f, 0.01f, 1.0f), 4);
    Platform::GameObject* zoneObject = Platform::GameObject::Create("Zebra");
    zoneObject->SetTag("PeopleSemaphore");
    zoneObject->SetLayer(19);
    zoneObject->transform()->SetPosition(Platform::Vector3(0, 0, 107.5f));
    // The zone's own z axis now points along +x, across the path, and its x axis along -z. The box
    // centre, 3.75 along x, lands at z = 103.75, so the box covers z = 100 to 107.5 and a rider
    // must stop before 100.
    zoneObject->transform()->SetRotation(Platform::Quaternion::LookRotation(Platform::Vector3(1, 0, 0)));
    auto* box = zoneObject->AddComponent<Platform::BoxCollider>();
    box->SetSize(Platform::Vector3(7.5f, 4, 9));
    box->SetCenter(Platform::Vector3(3.75f, 2, 0));
    auto* zone = zoneObject->AddComponent<SemaphorePeople>();
    // Closed for vehicles, which is the light a rider obeys; the pedestrians' light is left alone.
    zone->carCan = false;
    p->SpawnOnePeople(0, true);
    ASSERT_EQ(BcycleGyroController::All().size(), 1u);
    BcycleGyroController* rider = BcycleGyroController::All()[0];
    EXPECT_FLOAT_EQ(rider->startSpeed, 8.0f);
    // At 8 m/s a free rider would cover about 240 m in this time, so standing between 85 and 100
    // can only come from the crossing. The lower bound also rules out a stop much too early.
    Seconds(30.0);
    EXPECT_NEAR(rider->curMoveSpeed, 0.0f, 1e-3f);
    EXPECT_TRUE(rider->tempStop);
    const float z = rider->transform()->position().z;
    EXPECT_LT(z, 100.0f);
    EXPECT_GT(z, 85.0f);
    zone->carCan = true;
    // The rider has to get clear of the zone's far edge at 107.5 and be nearly back at its
    // starting speed of 8.
    Seconds(10.0);
    EXPECT_GT(rider->transform()->position().z, 110.0f);
    EXPECT_GT(rider->curMoveSpeed, 7.0f);
}

}  // namespace

namespace {

// Crowd authoring: the people stand on their surface, apart, with their
// states; an audience faces its target; PopulateButton starts again.
class CrowdAuthoringTest : public TestSupport::EngineTest {};

TEST_F(CrowdAuthoringTest, CrowdsStandApartOnTheirSurfaceWithTheirStates) {
    using Platform::Vector3;
    struct Case {
        bool concert, circle;
        std::vector<std::string> states;
    };
    const Case cases[] = {{true, false, {"idle1", "idle2", "cheer", "claphands"}},
                          {true, true, {"idle1", "idle2", "cheer", "claphands"}},
                          {false, false, {"talk1", "talk2", "listen"}}};
    for (const Case& c : cases) {
        Platform::GameObject* go = Platform::GameObject::Create(c.concert ? "Audience" : "Talking people");
        // Away from the origin, so that a crowd placed in world coordinates instead of around its
        // object would fail the distance checks.
        go->transform()->SetPosition(Vector3(100, 0, 0));
        StandingPeopleBase* crowd = nullptr;
        Platform::GameObject* stage = Platform::GameObject::Create("Stage");
        stage->transform()->SetPosition(Vector3(100, 0, 30));
        if (c.concert) {
            auto* concert = go->AddComponent<StandingPeopleConcert>();
            // Set before the crowd is populated. No frame runs in this test, so the people must
            // already be turned towards the target when PopulateButton returns.
            concert->target = stage->transform();
            crowd = concert;
        } else {
            crowd = go->AddComponent<StandingPeopleStreet>();
        }
        crowd->peopleCount = 12;
        crowd->isCircle = c.circle;
        crowd->PopulateButton();
        crowd->PopulateButton();  // again: the first crowd goes
        std::vector<PeopleController*> people = go->GetComponentsInChildren<PeopleController>();
        ASSERT_EQ(people.size(), 12u);
        for (size_t i = 0; i < people.size(); ++i) {
            // Offset from the crowd's own object. A circle is checked by its flat distance, at
            // most 5 m; a square by the larger of the two sides, with 0.81 m allowed beyond the
            // edge.
            const Vector3 local = people[i]->transform()->position() - go->transform()->position();
            if (c.circle) EXPECT_LE(Vector3(local.x, 0, local.z).magnitude(), 5.0f + 1e-3f);
            else EXPECT_LE(std::max(std::fabs(local.x), std::fabs(local.z)), 5.0f + 0.81f);
            EXPECT_EQ(people[i]->animNames, c.states);
            // Compares each person with those before it, so each pair is measured once.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(Vector3::Distance(people[i]->transform()->position(), people[j]->transform()->position()), 0.5f);
            if (c.concert) {
                Vector3 to = stage->transform()->position() - people[i]->transform()->position();
                // The height difference is dropped, since people turn on the spot and do not tilt
                // towards the stage.
                to.y = 0;
                EXPECT_GT(Vector3::Dot(people[i]->transform()->forward(), to.normalized()), 0.99f);
            }
        }
        Platform::Object::DestroyImmediate(go);
        Platform::Object::DestroyImmediate(stage);
    }
}

}  // namespace

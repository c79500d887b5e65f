// The traffic: lane geometry, the car mix and spacing of a filled lane, the
// speed table, the light cycle, the NPC car's stop at a closed crossing and
// the named pools.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "vehicle/data_manager.h"
#include "platform/physics/collider.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"
#include "world/traffic/walk_path.h"
#include "world/world_host.h"

using namespace Platform;

namespace {

// Reloads the stored preferences and saves for each test and registers the traffic templates, so
// that names such as Traffic/Car can be spawned. The two settings the tests change are deleted
// afterwards, before the engine goes, so that no density or switch carries over into the next
// test.
class TrafficTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        SaveStore::Reload();
        TrafficWorld::RegisterPrefabs();
    }
    void TearDown() override {
        SaveStore::DeleteKey("TrafficCarDensity");
        SaveStore::DeleteKey("OpenTrafficCar");
        EngineTest::TearDown();
    }
    // Built as a scene is: the fields are set before the wake.
    TrafficCarManager* Manager(bool onlyCars = false) {
        Engine::BuildScope scope;
        auto* m = GameObject::Create("Traffic")->AddComponent<TrafficCarManager>();
        m->CarList = {"Traffic/Car"};
        // With onlyCars the same car template stands in all three lists, so whichever of them a
        // draw picks, a car comes out.
        m->BusList = {onlyCars ? "Traffic/Car" : "Traffic/Bus"};
        m->TruckList = {onlyCars ? "Traffic/Car" : "Traffic/Truck"};
        GameObject::Create("Pools")->AddComponent<GamePoolManager>();
        return m;
    }
    // Five control points split the length into four equal steps along +z: 400 gives z = 0, 100,
    // 200, 300 and 400. The lanes are not computed here; the caller still has to run DrawCurved or
    // PathStartInit, after any change of direction.
    static CarWalkPath* StraightPath(float length, int ways = 1, bool highway = false) {
        auto* p = GameObject::Create("Path")->AddComponent<CarWalkPath>();
        for (int i = 0; i <= 4; ++i) p->pathPoint.push_back(Vector3(0, 0, length * static_cast<float>(i) / 4.0f));
        p->numberOfWays = ways;
        p->lineSpacing = 3.0f;
        p->isHighWay = highway;
        return p;
    }
};

TEST_F(TrafficTest, LanesLieBesideTheControlPointsByCountSpacingAndMedian) {
    struct Case {
        int ways;
        float spacing, median;
        std::vector<float> x;  // lane offsets at a control point, lane 0 first
    };
    // Travel is along +z; the lanes alternate around lane 0.
    const Case cases[] = {
        {1, 3.0f, 0.0f, {0.0f}},
        {2, 3.0f, 0.0f, {-1.5f, 1.5f}},
        {2, 3.0f, 1.0f, {-2.5f, 2.5f}},
        {3, 3.0f, 0.0f, {0.0f, 3.0f, -3.0f}},
    };
    // The whole median is added on each side: with spacing 3 two lanes sit at -1.5 and 1.5, and a
    // median of 1 moves them to -2.5 and 2.5. With three lanes, lane 0 lies on the line itself and
    // the others at 3 and -3.
    for (const Case& c : cases) {
        auto* p = GameObject::Create("P")->AddComponent<WalkPath>();
        p->pathPoint = {Vector3(0, 0, 0), Vector3(0, 0, 50), Vector3(0, 0, 100)};
        p->numberOfWays = c.ways;
        p->lineSpacing = c.spacing;
        p->middleSpacing = c.median;
        p->DrawCurved(false);
        // Three control points become five, since the first and the last are doubled: indexes 0
        // and 1 are the start, 3 and 4 the end. Index 2 is therefore the middle control point,
        // where the lane offset is measured.
        ASSERT_EQ(p->pointLength[0], 5);
        for (int w = 0; w < c.ways; ++w) {
            EXPECT_NEAR(p->points[w][2].x, c.x[w], 1e-4f) << c.ways << " ways, lane " << w;
            EXPECT_EQ(p->points[w][0], p->points[w][1]);
            EXPECT_EQ(p->points[w][4], p->points[w][3]);
        }
    }
    // One control point spans no road: the direction of each lane is still worked out, but no lane
    // points are made, and code that indexes points has to allow for that.
    auto* single = GameObject::Create("S")->AddComponent<WalkPath>();
    single->pathPoint = {Vector3::zero};
    single->numberOfWays = 2;
    single->direction = WalkPath::EnumDir::HugLeft;
    single->DrawCurved(false);
    EXPECT_EQ(single->_forward, (std::vector<bool>{true, false}));
    EXPECT_TRUE(single->points.empty());
}

TEST_F(TrafficTest, LaneDirectionsAndTypesFollowTheirRules) {
    std::vector<bool> weave;
    for (int w = 0; w < 8; ++w) weave.push_back(WalkPath::LaneForward(WalkPath::EnumDir::WeaveLeft, w));
    EXPECT_EQ(weave, (std::vector<bool>{true, false, false, true, true, false, false, true}));
    EXPECT_FALSE(WalkPath::LaneForward(WalkPath::EnumDir::WeaveRight, 0));
    EXPECT_TRUE(WalkPath::LaneForward(WalkPath::EnumDir::HugRight, 1));
    CarWalkPath* town = StraightPath(100.0f);
    town->DrawCurved(false);
    EXPECT_EQ(town->GetPathType(0), WalkPath::CarPathType::City);
    CarWalkPath* road = StraightPath(100.0f, 5, true);
    road->DrawCurved(false);
    using T = WalkPath::CarPathType;
    const T expected[] = {T::HighWayFast, T::HighWayFast, T::HighWayMiddle, T::HighWayMiddle, T::HighWaySlow};
    for (int w = 0; w < 5; ++w) EXPECT_EQ(road->GetPathType(w), expected[w]) << w;
}

TEST_F(TrafficTest, ALaneIsFilledByDensityWithSpacedCarsAndNothingWhenTheSwitchIsOff) {
    TrafficCarManager* m = Manager(true);
    Frame();
    DataManager::SetTrafficCarDensity(2);
    EXPECT_NEAR(m->GetDensity(false), 0.6f, 1e-6f);
    CarWalkPath* p = StraightPath(250.0f);
    p->DrawCurved(false);
    p->Density = m->GetDensity(false);
    DataManager::SetOpenTrafficCar(false);
    p->SpawnPeople();
    EXPECT_TRUE(CarAIController::All().empty());
    DataManager::SetOpenTrafficCar(true);
    p->SpawnPeople();
    // floor(250 x 0.6 / 1 x 0.2) = 30 cars, one per 8.33 m, each within a
    // third of the spacing of its slot.
    std::vector<float> z;
    for (CarAIController* c : CarAIController::All()) z.push_back(c->transform()->position().z);
    ASSERT_EQ(z.size(), 30u);
    const float spacing = 250.0f / 30.0f;
    for (size_t j = 0; j < z.size(); ++j) {
        // Car j belongs to slot j + 1, and the last slot, 30 x 8.33 = 250, wraps round to the
        // lane's start. The comparison relies on All() listing the cars in the order they were
        // spawned.
        float slot = std::fmod(spacing * static_cast<float>(j + 1), 250.0f);
        float off = z[j] - slot;
        // Takes the shorter way round the lane: a car at 248 for slot 0 is 2 m behind it, not 248
        // m ahead.
        if (off > 125.0f) off -= 250.0f;
        if (off < -125.0f) off += 250.0f;
        EXPECT_LE(std::fabs(off), spacing / 3.0f + 1e-3f) << j;
    }
    // Back to the pool on emptying, and out again on the next fill.
    ObjectPool* pool = GamePoolManager::CarPool();
    p->DespawnAll();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    const int idle = pool->IdleCount();
    p->SpawnPeople();
    // The total equals the idle count from before the refill, so the cars came out of the pool and
    // none was newly made.
    EXPECT_EQ(pool->IdleCount() + pool->SpawnedCount(), idle);
}

TEST_F(TrafficTest, TheTemplateMixPerLaneTypeAndTheCleanedLists) {
    TrafficCarManager* m = nullptr;
    {
        Engine::BuildScope scope;
        m = GameObject::Create("Traffic")->AddComponent<TrafficCarManager>();
        m->CarList = {"Traffic/Car", ""};
        m->BusList = {"", "Traffic/Bus", ""};
        m->TruckList = {""};
    }
    Frame();
    EXPECT_EQ(m->CarList, (std::vector<std::string>{"Traffic/Car"}));
    EXPECT_EQ(m->BusList, (std::vector<std::string>{"Traffic/Bus"}));
    EXPECT_TRUE(m->TruckList.empty());
    m->TruckList = {"Traffic/Truck"};
    std::map<std::string, int> city, slow, fast;
    // The slow lane's truck share is 6 / 13 = 0.46. Over 13000 draws the standard deviation of a
    // share is at most about 0.0044, so the tolerance of 0.02 is more than four of them wide.
    for (int i = 0; i < 13000; ++i) {
        ++city[m->GetRandomCar(WalkPath::CarPathType::City)];
        ++slow[m->GetRandomCar(WalkPath::CarPathType::HighWaySlow)];
        ++fast[m->GetRandomCar(WalkPath::CarPathType::HighWayFast)];
    }
    EXPECT_NEAR(city["Traffic/Car"] / 13000.0, 0.7, 0.02);
    EXPECT_NEAR(city["Traffic/Truck"] / 13000.0, 0.1, 0.02);
    EXPECT_NEAR(city["Traffic/Bus"] / 13000.0, 0.2, 0.02);
    EXPECT_NEAR(slow["Traffic/Truck"] / 13000.0, 6.0 / 13.0, 0.02);
    EXPECT_EQ(fast["Traffic/Car"], 13000);
    m->BusList.clear();
    for (int i = 0; i < 200; ++i) EXPECT_NE(m->GetRandomCar(WalkPath::CarPathType::City), "Traffic/Bus");
}

TEST_F(TrafficTest, TheSpeedTablePerLaneTypeAndClass) {
    struct Case {
        NPCCarType type;
        WalkPath::CarPathType lane;
        float lo, hi;  // km/h of the lane speed
    };
    using T = WalkPath::CarPathType;
    const Case cases[] = {
        {NPCCarType::Car, T::City, 60.0f, 70.0f},     {NPCCarType::Car, T::HighWayFast, 110.0f, 120.0f},
        {NPCCarType::Car, T::HighWayMiddle, 100.0f, 110.0f}, {NPCCarType::Car, T::HighWaySlow, 90.0f, 100.0f},
        {NPCCarType::Bus, T::HighWayFast, 75.0f, 90.0f},  {NPCCarType::Truck, T::City, 45.0f, 60.0f},
    };
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Random::InitState(seed);
        for (const Case& c : cases) {
            NPCCarBehaviour b;
            b.carType = c.type;
            float speed = 0.0f;
            b.Init(c.lane, speed);
            EXPECT_GE(speed * 3.6f, c.lo - 1e-3f) << static_cast<int>(c.lane);
            EXPECT_LE(speed * 3.6f, c.hi + 1e-3f) << static_cast<int>(c.lane);
            // The town speed is the motorway speed less 30 km/h with a cap of 70 km/h, in m/s: 25
            // gives 16.67, while 30.56 would give 22.22 and is held at 19.44.
            EXPECT_NEAR(b.citySpeed, std::min(b.highWaySpeed - 8.333334f, 19.444445f), 1e-5f);
        }
    }
}

struct Junction {
    SemaphoreSimulator* ss;
    SemaphorePeople* fwdZone;
    SemaphorePeople* lrZone;
    TLGraphicsControl* fwdWalk;
};

Junction MakeJunction() {
    Engine::BuildScope scope;
    GameObject* go = GameObject::Create("Semaphore");
    auto* ss = go->AddComponent<SemaphoreSimulator>();
    ss->greenTime = 30.0f;  // the wake sets 10 whatever the layout says
    Junction j{ss, nullptr, nullptr, nullptr};
    // Round 0 builds the forward road's crossing and round 1 the other road's. Each gets a zone, a
    // lamp head for the cars and a walk head without yellow, and all join the simulator's lists.
    // The scope keeps the parts asleep until these references are in place.
    for (int k = 0; k < 2; ++k) {
        GameObject* zone = GameObject::Create("Zebra", go->transform());
        auto* z = zone->AddComponent<SemaphorePeople>();
        auto* head = GameObject::Create("Light", zone->transform())->AddComponent<TLGraphicsControl>();
        auto* walk = GameObject::Create("Walk", zone->transform())->AddComponent<TLGraphicsControl>();
        head->SS = ss;
        walk->SS = ss;
        walk->hasYellow = false;
        (k == 0 ? ss->FWDlights : ss->LRlights).emplace_back(head);
        (k == 0 ? ss->FWDpeopleLight : ss->LRpeopleLight).emplace_back(walk);
        (k == 0 ? ss->FWDpeopleZebra : ss->LRpeopleZebra).emplace_back(z);
        (k == 0 ? j.fwdZone : j.lrZone) = z;
        if (k == 0) j.fwdWalk = walk;
    }
    return j;
}

TEST_F(TrafficTest, TheLightCycleGivesEachFlowAboutTwentyOneSeconds) {
    Junction j = MakeJunction();
    Frame();
    // Record the shown lamps of the forward flow every frame.
    std::vector<std::pair<double, std::string>> changes;
    std::string last;
    // Fifty seconds at 60 frames a second: one full cycle takes 42.2 s, so the return to the first
    // state falls inside.
    for (int f = 0; f < 60 * 50; ++f) {
        // Four characters describe the junction: the lamp of the forward flow, the lamp of the
        // other flow, then for each zone a c if cars may pass it. GRc- is forward green, the other
        // flow red, and cars allowed on the forward road only.
        std::string now = {j.ss->FwdShown(), j.ss->LrShown(), j.fwdZone->carCan ? 'c' : '-',
                           j.lrZone->carCan ? 'c' : '-'};
        // Blinking shows as G/g: one phase.
        for (char& ch : now)
            if (ch == 'g') ch = 'G';
        if (now != last) changes.push_back({f / 60.0, now});
        last = now;
        // The pedestrian head of the forward road's crossing shows green
        // exactly while people may cross it.
        ASSERT_EQ(j.fwdWalk->greenOn, j.fwdZone->peopleCan) << f;
        Frame();
    }
    ASSERT_GE(changes.size(), 5u);
    // Gives the first time a state was seen, or -1 if it never came, which then fails the checks
    // below by a wide margin.
    auto at = [&](const std::string& state) {
        for (const auto& [t, s] : changes)
            if (s == state) return t;
        return -1.0;
    };
    EXPECT_EQ(changes[0].second, "GRc-");
    EXPECT_NEAR(at("YR-c") >= 0 ? at("YR-c") : at("YR--"), 14.0, 0.1);  // 10 s green, 4 s blinking
    EXPECT_NEAR(at("RR--"), 19.0, 0.1);                                  // 5 s yellow
    EXPECT_NEAR(at("RG-c"), 21.1, 0.1);                                  // 2 s all red and 0.1 s
    // And back to the forward flow one flow later.
    double back = -1.0;
    // The limit of 30 s skips the opening green. Two flows of 21.1 s each make 42.2 s.
    for (const auto& [t, s] : changes)
        if (s == "GRc-" && t > 30.0) {
            back = t;
            break;
        }
    EXPECT_NEAR(back, 42.2, 0.15);
}

TEST_F(TrafficTest, ACarStopsShortOfAClosedCrossingAndDrivesOnWhenItOpens) {
    Manager();
    Frame();
    CarWalkPath* p = StraightPath(400.0f);
    p->DrawCurved(false);
    p->Density = 0.0f;
    GameObject* zoneObject = GameObject::Create("Zebra");
    zoneObject->SetTag("PeopleSemaphore");
    zoneObject->SetLayer(19);
    zoneObject->transform()->SetPosition(Vector3(0, 0, 107.5f));
    // Local x points back at the cars.
    zoneObject->transform()->SetRotation(Quaternion::LookRotation(Vector3(1, 0, 0)));
    auto* box = zoneObject->AddComponent<BoxCollider>();
    // The object's forward is turned to +x, so its local x runs along -z. The box, 7.5 long around
    // local x 3.75, therefore covers z = 100 to 107.5, and its 9 m of local z lie across the road.
    // The near edge at 100 is the line the car must not cross.
    box->SetSize(Vector3(7.5f, 4, 9));
    box->SetCenter(Vector3(3.75f, 2, 0));
    auto* zone = zoneObject->AddComponent<SemaphorePeople>();
    zone->carCan = false;
    p->SpawnOnePeople(0, true);
    ASSERT_EQ(CarAIController::All().size(), 1u);
    CarAIController* car = CarAIController::All()[0];
    Seconds(30.0);
    const float front = car->transform()->position().z + 2.25f;
    EXPECT_NEAR(car->curMoveSpeed, 0.0f, 1e-3f);
    // The front is taken 2.25 m ahead of the centre. It has to stop before the zone's edge at 100
    // but within 8 m of it, so a car that halts far too early fails too.
    EXPECT_LT(front, 100.0f);
    EXPECT_GT(front, 92.0f);
    zone->carCan = true;
    Seconds(10.0);
    EXPECT_GT(car->transform()->position().z, 110.0f);
}

TEST_F(TrafficTest, APoolHandsBackItsOwnInstancesAndRefusesOthers) {
    ObjectPool* pool = ObjectPool::Get("Test");
    EXPECT_EQ(ObjectPool::Get("Test"), pool);
    GameObject* a = pool->Spawn("Traffic/Car", Vector3(1, 0, 0), Quaternion::identity);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->Spawn("Traffic/Car", Vector3(2, 0, 0), Quaternion::identity), a);
    EXPECT_EQ(a->transform()->position(), Vector3(2, 0, 0));
    GameObject* stranger = GameObject::Create("Stranger");
    // An object the pool did not spawn is refused and left as it is, still active; an unknown
    // template name gives null.
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pool->Spawn("No/Such", Vector3::zero, Quaternion::identity), nullptr);
}

// A holder that hands its pooled child back while it is destroyed, as a car
// path does when its chunk goes.
class HandsBackOnDestroy : public Behaviour {
public:
    Ref<GameObject> child;
    // Runs while the holder and its child are being torn down, so the pool is handed an object
    // that is already on its way out.
    void OnDestroy() override { ObjectPool::Get("Test")->Despawn(child.get()); }
};

// The pool never keeps an instance destroyed with its holder: the next spawn
// is a new, whole object, not one whose components were told they are gone.
TEST_F(TrafficTest, AnInstanceHandedBackWhileItsHolderIsDestroyedGoesWithIt) {
    ObjectPool* pool = ObjectPool::Get("Test");
    GameObject* car = pool->Spawn("Traffic/Car", Vector3::zero, Quaternion::identity);
    ASSERT_NE(car, nullptr);
    GameObject* holder = GameObject::Create("Chunk");
    car->transform()->SetParent(holder->transform(), false);
    holder->AddComponent<HandsBackOnDestroy>()->child = car;
    Frame();
    Ref<GameObject> watched(car);
    Object::DestroyImmediate(holder);
    EXPECT_FALSE(watched);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->IdleCount(), 0);
    GameObject* next = pool->Spawn("Traffic/Car", Vector3::zero, Quaternion::identity);
    ASSERT_NE(next, nullptr);
    Frame();
    EXPECT_TRUE(next->GetComponent<CarAIController>()->isActiveAndEnabled());
}

}  // namespace

namespace {

// The player's vehicle for the cars' rays: a standing truck and trailer.
class StandingVehicle : public WorldPlayerVehicle {
public:
    GameObject* go = nullptr;
    GameObject* Vehicle() override { return go; }
    std::vector<Component*> BodyColliders() override { return {}; }
    void Teleport(const Vector3&) override {}
    void SetAIPath(const std::vector<Splines::Spline*>&) override {}
    GameObject* Trailer() override { return nullptr; }
    float SpeedKmh() override { return 0.0f; }
    float VerticalSpeed() override { return 0.0f; }
    int WheelGroundedCount() override { return 4; }
};

// A truck standing in a lane of the expressway (a job continued there): the
// cars filled behind it and those that come from the lane's start later all
// stop short of it, none runs into it.
TEST_F(TrafficTest, CarsFilledBehindATruckStandingInAnExpresswayLaneStopShortOfIt) {
    TrafficCarManager* m = Manager(true);
    m->TractorList.clear();
    Frame();
    DataManager::SetTrafficCarDensity(1);
    CarWalkPath* p = StraightPath(1000.0f, 2, true);
    p->PathStartInit();
    p->Density = m->GetDensity(true);
    StandingVehicle truck;
    const float back = 600.0f;  // the trailer's tail
    {
        Engine::BuildScope scope;
        truck.go = GameObject::Create("Truck");
        truck.go->SetTag("Player");
        // The box is 16 m long and centred 8 m beyond back, so it fills z = 600 to 616 and its
        // rear face is the line the cars are measured against.
        truck.go->transform()->SetPosition(p->getNextPoint(0, 1) + Vector3(0, 0, back + 8.0f));
        auto* box = truck.go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2.5f, 3.5f, 16.0f));
        box->SetCenter(Vector3(0, 1.75f, 0));
        GameObject::Create("Point", truck.go->transform())->AddComponent<PlayerPoint>();
    }
    // The binding points at a local object, so it has to be undone before the test returns; the
    // checks are EXPECTs, which let a failing run get to the Unbind at the end.
    Bindings::Bind<WorldPlayerVehicle>(&truck);
    Frame();
    p->SpawnPeople();
    int behind = 0;
    for (CarAIController* c : CarAIController::All())
        if (c->isActiveAndEnabled() && c->movePath->w == 0 && c->transform()->position().z < back) ++behind;
    EXPECT_GE(behind, 5);
    float closest = 1e9f;
    int stopped = 0;
    for (int f = 0; f < 60 * 30; ++f) {
        Frame();
        for (CarAIController* c : CarAIController::All()) {
            if (!c->isActiveAndEnabled() || c->movePath->w != 0) continue;
            const float front = c->transform()->position().z + c->bc->size().z / 2.0f;
            // Cars ahead of the truck are left out, but a front up to 1 m inside the box still
            // counts and makes closest negative: 600.5 gives -0.5. At 120 km/h a car moves about
            // 0.56 m a frame, so it cannot jump that band unseen.
            if (front < back + 1.0f) closest = std::min(closest, back - front);
        }
    }
    for (CarAIController* c : CarAIController::All())
        if (c->isActiveAndEnabled() && c->movePath->w == 0 && c->transform()->position().z < back &&
            c->curMoveSpeed < 0.2f)
            ++stopped;
    EXPECT_GT(closest, 0.5f) << "a car ran into the standing truck";
    EXPECT_GE(stopped, 3);
    Bindings::Unbind<WorldPlayerVehicle>();
}

TEST_F(TrafficTest, TheNeighbouringLaneOfTheSameDirectionOnEachSide) {
    struct Case {
        WalkPath::EnumDir dir;
        int ways, lane;
        // -1 means no lane to change to: either the road ends on that side or the next lane there
        // runs the other way, as for lane 0 of four under HugLeft, whose right neighbour is lane
        // 1.
        int left, right;
    };
    using D = WalkPath::EnumDir;
    // Lanes alternate around lane 0 along the points' left; a lane that
    // travels back has its left on the other side.
    const Case cases[] = {
        {D::Forward, 2, 1, 0, -1}, {D::Forward, 2, 0, -1, 1}, {D::Forward, 1, 0, -1, -1},
        {D::Forward, 3, 0, 2, 1},  {D::HugLeft, 4, 0, 2, -1}, {D::HugLeft, 4, 2, -1, 0},
        {D::HugLeft, 4, 1, 3, -1}, {D::HugLeft, 4, 3, -1, 1},
    };
    for (const Case& c : cases) {
        CarWalkPath* p = StraightPath(100.0f, c.ways, true);
        p->direction = c.dir;
        p->DrawCurved(false);
        auto* m = GameObject::Create("Follower")->AddComponent<MovePath>();
        m->walkPath = p;
        // The path has to be set first, since the start position is taken from its lanes. The last
        // argument passes the lane's own direction, which decides which side is left.
        m->InitStartPosition(c.lane, 1, false, WalkPath::LaneForward(c.dir, c.lane));
        EXPECT_EQ(m->GetWayID(true), c.left) << c.ways << " ways, lane " << c.lane;
        EXPECT_EQ(m->GetWayID(false), c.right) << c.ways << " ways, lane " << c.lane;
    }
}

// A car coming upon a car standing in its expressway lane changes to the
// free lane beside it and drives past; with that lane taken beside the
// standing car it stops behind instead.
class LaneChangeTest : public TrafficTest {
protected:
    // Returns null if the path did not spawn exactly one car, which the callers check before they
    // use the pointer. indicated collects over the 25 s whether a left change was under way in
    // some frame, as it may be over by the time the caller looks.
    CarAIController* DriveUpTo(bool taken, bool& indicated) {
        TrafficCarManager* m = Manager(true);
        m->TractorList.clear();
        Frame();
        path = StraightPath(1000.0f, 2, true);
        path->PathStartInit();
        // A tagged box without a car controller: it blocks the lane but does not show up in All(),
        // so the driving car stays the only entry there. It stands 400 m along the lane.
        auto standing = [&](int lane) {
            GameObject* go = GameObject::Create("Broken down");
            go->SetTag("Car");
            go->transform()->SetPosition(path->getNextPoint(lane, 1) + Vector3(0, 0, 400.0f));
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize(Vector3(1.8f, 1.5f, 4.5f));
            box->SetCenter(Vector3(0, 0.75f, 0));
        };
        standing(1);
        if (taken) standing(0);
        path->SpawnOnePeople(1, true);
        if (CarAIController::All().size() != 1u) return nullptr;
        CarAIController* car = CarAIController::All()[0];
        indicated = false;
        for (int f = 0; f < 60 * 25; ++f) {
            Frame();
            if (car->isLaneChange && car->nextDirection == CarAIController::NextDirection::Left) indicated = true;
        }
        return car;
    }
    CarWalkPath* path = nullptr;
};

TEST_F(LaneChangeTest, ACarChangesToTheFreeLaneAroundACarStandingInItsLane) {
    bool indicated = false;
    CarAIController* car = DriveUpTo(false, indicated);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->movePath->w, 0) << "the car stayed in its lane";
    EXPECT_GE(car->npcCarBehaviour.laneChanges, 1);
    EXPECT_FALSE(car->isLaneChange);
    EXPECT_TRUE(indicated);
    EXPECT_GT(car->transform()->position().z, 450.0f);
    // The car has to have settled in the middle of the new lane; the two lanes are 3 m apart, so
    // 0.3 m rules out one still between them.
    EXPECT_NEAR(car->transform()->position().x, path->getNextPoint(0, 1).x, 0.3f);
}

TEST_F(LaneChangeTest, ACarStopsBehindTheStandingCarWhenTheLaneBesideIsTaken) {
    bool indicated = false;
    CarAIController* car = DriveUpTo(true, indicated);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->movePath->w, 1);
    EXPECT_EQ(car->npcCarBehaviour.laneChanges, 0);
    // The car did ask for a change, so it stayed because the lane was refused and not because it
    // never tried.
    EXPECT_GT(car->npcCarBehaviour.laneChangeRequests, 0);
    // The standing box is 4.5 m long around 400, so its rear is at 397.75; a car centre under
    // 395.5 is a full box length behind the box's centre.
    EXPECT_LT(car->transform()->position().z, 400.0f - 4.5f);
    EXPECT_NEAR(car->curMoveSpeed, 0.0f, 1e-3f);
}

}  // namespace

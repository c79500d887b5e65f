// NPC vehicles beyond their brains: plates, brake lights, indicators and
// hazard lights, colours, trailers and their wheels, the light heads' lamps,
// and the wheel-level drive model that takes the speed as throttle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "world/player_point.h"
#include "world/sky_time_controller.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/car_move.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/npc_trailer.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"

using namespace Platform;

namespace {

// Fixture for cars made from the registered prefabs, with a player reference point at the origin
// that the distance rules measure from.
class NpcVehicleTest : public TestSupport::EngineTest {
protected:
    // The base sets the engine up first; the prefabs must be registered before a test can
    // instantiate one by name.
    void SetUp() override {
        EngineTest::SetUp();
        TrafficWorld::RegisterPrefabs();
        pp = GameObject::Create("Player")->AddComponent<PlayerPoint>();
    }
    void TearDown() override {
        // Runs for tests that never bound a region too. A bound region is a local of its test and
        // is gone by now, so the binding must not outlast it.
        Bindings::Unbind<NpcPlateRegion>();
        EngineTest::TearDown();
    }
    // A spawned template, started, standing d metres ahead of the player.
    GameObject* Spawn(const std::string& prefab, float d) {
        // The position is set before the frame, so whatever first runs in that frame already sees
        // the car at its distance.
        GameObject* go = Prefabs::Instantiate(prefab);
        go->transform()->SetPosition(Vector3(0, 0, d));
        Frame();
        return go;
    }
    PlayerPoint* pp = nullptr;
};

bool PlateNumberChar(const std::string& s) {
    if (s.size() != 1) return false;
    const char c = s[0];
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Y' && c != 'I' && c != 'O');
}

TEST(NpcPlate, TheLetterTableAndTheNumbersOfASeededStream) {
    NPCLicensePlate plate;
    ASSERT_EQ(plate.letterList.size(), 23u);
    EXPECT_EQ(plate.letterList.front(), "A");
    EXPECT_EQ(plate.letterList.back(), "Y");
    for (const char* missing : {"I", "O", "Z"})
        EXPECT_EQ(std::count(plate.letterList.begin(), plate.letterList.end(), missing), 0) << missing;
    // 20000 numbers: five characters each, digits and letters only from the
    // table, a letter about one time in five, every letter and digit met.
    Random::InitState(11);
    // 20000 numbers of five make 100000 characters, so about 20000 letters are expected and the
    // tolerance of 0.01 allows 1000 either way. The seed is fixed, so each run sees the same
    // numbers.
    int letters = 0, total = 0;
    std::set<char> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = plate.TrailNumber();
        ASSERT_EQ(n.size(), 5u) << n;
        for (char c : n) {
            ASSERT_TRUE(PlateNumberChar(std::string(1, c))) << n;
            seen.insert(c);
            // Digits sort before 'A' in ASCII, so the comparison adds 1 for a letter and 0 for a
            // digit.
            letters += c >= 'A';
            ++total;
        }
    }
    EXPECT_NEAR(static_cast<double>(letters) / total, 0.2, 0.01);
    EXPECT_EQ(seen.size(), 33u);
    // The same seed gives the same plates; the traffic's own stream is not
    // touched by them.
    Random::InitState(11);
    // A copy of the state, taken after seeding and before the draw, so that the only thing between
    // the two readings is TrailNumber.
    const auto traffic = TrafficCarManager::Rng().state();
    const std::string first = plate.TrailNumber();
    EXPECT_EQ(TrafficCarManager::Rng().state().s[0], traffic.s[0]);
    // The draw above moved the stream on; seeding again returns it to the same start.
    Random::InitState(11);
    EXPECT_EQ(plate.TrailNumber(), first);
}

// A region whose title the test can change while it is bound. An empty title stands for no region
// of its own and leaves the plate on the default.
class FixedRegion : public NpcPlateRegion {
public:
    std::string title;
    std::string CurrentLicenseTitle() const override { return title; }
};

TEST_F(NpcVehicleTest, ASpawnedCarShowsItsPlateAndANewNumberEachSpawnUnderTheBusLinesCityWhenThereIsOne) {
    ObjectPool* pool = ObjectPool::Get("Car");
    GameObject* car = pool->Spawn("Traffic/Car", Vector3(0, 0, 50), Quaternion::identity);
    TextMesh* text = car->GetComponentInChildren<TextMesh>();
    ASSERT_NE(text, nullptr);
    // Gives the spawned car time to write its plate; the same wait follows each later spawn.
    Seconds(0.2);
    const std::string first = text->text;
    // rfind with position 0 matches only at the front, so this is a starts-with test.
    ASSERT_EQ(first.rfind("巴A·", 0), 0u) << first;
    // Sizes are in bytes and the prefix holds multi-byte characters, so its length comes from the
    // string itself; the five characters after it take one byte each.
    ASSERT_EQ(first.size(), std::string("巴A·").size() + 5);
    FixedRegion region;
    region.title = "津B";
    // The binding keeps the address, so clearing the title further down takes effect without
    // binding again.
    Bindings::Bind<NpcPlateRegion>(&region);
    pool->Despawn(car);
    GameObject* again = pool->Spawn("Traffic/Car", Vector3(0, 0, 50), Quaternion::identity);
    // The checks keep reading `text`, which belongs to the first car, so the pool has to hand that
    // same car back.
    ASSERT_EQ(again, car);
    Seconds(0.2);
    EXPECT_EQ(text->text.rfind("津B·", 0), 0u) << text->text;
    // Only the last five characters are compared: the prefix has changed anyway and would hide a
    // number that was kept.
    EXPECT_NE(text->text.substr(text->text.size() - 5), first.substr(first.size() - 5));
    region.title.clear();  // no task: the default region
    pool->Despawn(car);
    pool->Spawn("Traffic/Car", Vector3(0, 0, 50), Quaternion::identity);
    Seconds(0.2);
    EXPECT_EQ(text->text.rfind("巴A·", 0), 0u);
}

TEST_F(NpcVehicleTest, BrakeLightsIndicatorsAndHazardLightsFollowTheBrainWithin200Metres) {
    GameObject* go = Spawn("Traffic/Car", 30.0f);
    auto* car = go->GetComponent<CarAIController>();
    NpcCarLightingController* lights = car->lightingController.get();
    ASSERT_NE(lights, nullptr);
    ASSERT_EQ(lights->breakLights.size(), 2u);
    // Counts the lamps that are switched on; an unset reference counts as off.
    auto on = [](const std::vector<Ref<FlareDistanceController>>& l) {
        int n = 0;
        for (auto& x : l) n += x && x->gameObject()->activeSelf();
        return n;
    };
    // No count can be negative, so a sum of 0 means that all three groups are dark.
    EXPECT_EQ(on(lights->breakLights) + on(lights->leftIndicatorLights) + on(lights->rightIndicatorLights), 0);
    // Braking, turning left, then hit: brake lights, left indicators, then all.
    car->SetEnabled(false);  // the test drives the brain's outputs
    // With the brain disabled its own update does not overwrite these outputs, and the lights have
    // to read them straight from the component.
    car->isAIBreak = true;
    car->nextDirection = CarAIController::NextDirection::Left;
    Frame();
    EXPECT_EQ(on(lights->breakLights), 2);
    EXPECT_EQ(on(lights->leftIndicatorLights), 2);
    EXPECT_EQ(on(lights->rightIndicatorLights), 0);
    // The left indicators were on already, so it is the right ones that tell hazard lights from a
    // turn signal.
    car->ByHit();
    Frame();
    EXPECT_EQ(on(lights->rightIndicatorLights), 2) << "hazard lights";
    // The hazard time runs only near the player: away, all dark and kept.
    go->transform()->SetPosition(Vector3(0, 0, 201));
    // Ten seconds are twice the hazard time. If it ran down out here, the hazard lights would be
    // over when the car comes back.
    Seconds(10.0);
    EXPECT_EQ(on(lights->breakLights) + on(lights->leftIndicatorLights) + on(lights->rightIndicatorLights), 0);
    go->transform()->SetPosition(Vector3(0, 0, 30));
    // One frame near the player had already passed after the hit, so about 4.92 s are used up
    // here; the next 0.2 s bring it to about 5.12 s, past the limit of 5.
    Seconds(4.9);
    EXPECT_EQ(on(lights->rightIndicatorLights), 2);
    Seconds(0.2);
    EXPECT_EQ(on(lights->rightIndicatorLights), 0) << "5 s of frames near the player, then the turn signals again";
    // nextDirection is still Left, so the left pair stays lit when the hazard time ends.
    EXPECT_EQ(on(lights->leftIndicatorLights), 2);
    // A light controller with no car above it stays dark.
    auto* lone = GameObject::Create("Lone")->AddComponent<NpcCarLightingController>();
    // The lamp is not under any car, so the controller finds no brain to follow and has to switch
    // it off itself.
    GameObject* lamp = GameObject::Create("Lamp", lone->transform());
    lone->breakLights.emplace_back(lamp->AddComponent<FlareDistanceController>());
    Frame(2);
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(NpcVehicleTest, ColoursAreDrawnOncePerInstanceAndAPulseFadesToBlackAfterItsDelay) {
    GameObject* go = Spawn(TrafficWorld::kTractorPrefab, 30.0f);
    auto* colour = go->GetComponent<CarChangeColor>();
    ASSERT_NE(colour, nullptr);
    // drawn is the index into colors. The check comes first because a negative value cast to
    // size_t below would become a huge index.
    ASSERT_GE(colour->drawn, 0);
    MeshRenderer* cab = colour->units[0].meshRenderer.get();
    // Copied by value, so the comparison uses the colour as it was at this moment.
    const Color c = cab->sharedMaterial->color;
    EXPECT_EQ(c, colour->colors[static_cast<size_t>(colour->drawn)]);
    ObjectPool* pool = ObjectPool::Get("Car");
    GameObject* pooled = pool->Spawn(TrafficWorld::kTractorPrefab, Vector3(0, 0, 40), Quaternion::identity);
    Frame();
    auto* pooledColour = pooled->GetComponent<CarChangeColor>();
    const int before = pooledColour->drawn;
    GameObject* trailer = pooled->GetComponent<NPCTrailerCreater>()->created.get();
    ASSERT_NE(trailer, nullptr);
    // Five rounds through the pool, each made sure to return the same instance; with another car
    // the later comparisons of colour and trailer would say nothing.
    for (int i = 0; i < 5; ++i) {
        pool->Despawn(pooled);
        ASSERT_EQ(pool->Spawn(TrafficWorld::kTractorPrefab, Vector3(0, 0, 40), Quaternion::identity), pooled);
        Frame();
    }
    EXPECT_EQ(pooledColour->drawn, before) << "the colour is kept through the pool";
    EXPECT_EQ(pooledColour->units[0].meshRenderer->sharedMaterial->color,
              pooledColour->colors[static_cast<size_t>(before)]);
    EXPECT_EQ(pooled->GetComponent<NPCTrailerCreater>()->created.get(), trailer) << "and so is the trailer";

    // A unit out of its renderer's slots is skipped; a pulse with a 2 s delay.
    GameObject* beacon = GameObject::Create("Beacon");
    beacon->AddComponent<MeshFilter>()->mesh = Mesh::Box(Vector3::one);
    auto* r = beacon->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Plain("Beacon", Color(1, 0.5f, 0, 1));
    auto* shake = beacon->AddComponent<ColorShake>();
    ColorShake::ColorUnit u;
    u.meshRenderer = r;
    u.shakeDelay = 2.0f;
    u.shakeSpeed = 60.0f;  // a whole step each frame
    // A copy of the valid unit that asks for slot 3 on a renderer with a single material.
    ColorShake::ColorUnit out = u;
    out.materialID = 3;
    // Both units share the renderer, so the test also shows that the skipped one does not keep the
    // valid one from pulsing.
    shake->units = {u, out};
    Frame();
    EXPECT_EQ(shake->units[1].material, nullptr);
    const Color own(1, 0.5f, 0, 1);
    // Starts at 1 for the frame run above. The limit of 300 frames, 5 s, makes a pulse that never
    // begins fail the check instead of looping for ever.
    int frames = 1;
    while (r->sharedMaterial->color == own && frames < 300) {
        Frame();
        ++frames;
    }
    // 2 s are 120 frames at 60 a second; 0.05 s allows 3 frames either way.
    EXPECT_NEAR(frames / 60.0, 2.0, 0.05) << "the fade starts after its delay";
    // The first change is already full black: a speed of 60 times 1/60 s is a step of 1, the whole
    // way in one frame.
    EXPECT_TRUE(ColorShake::Same(r->sharedMaterial->color, Color(0, 0, 0, 1)));
    // isBlack gives the direction of the next step: false heads back to the unit's own colour,
    // true heads for black. It flips each time an end is reached.
    EXPECT_FALSE(shake->units[0].isBlack);
    Frame();
    EXPECT_TRUE(ColorShake::Same(r->sharedMaterial->color, own)) << "back to its own colour";
    EXPECT_TRUE(shake->units[0].isBlack) << "and toward black again";
}

TEST_F(NpcVehicleTest, TractorTrailersTakeTheirShareOfTheExpresswaysLanesOnTheirOwnStream) {
    TrafficCarManager* m = nullptr;
    {
        Engine::BuildScope scope;
        m = GameObject::Create("Traffic")->AddComponent<TrafficCarManager>();
        // The lists are filled while the scope is open. TractorList stays empty for now, which
        // makes the first run the reference.
        m->CarList = {"Traffic/Car"};
        m->BusList = {"Traffic/Bus"};
        m->TruckList = {"Traffic/Truck"};
    }
    Frame();
    using T = WalkPath::CarPathType;
    const T lanes[] = {T::City, T::HighWayFast, T::HighWayMiddle, T::HighWaySlow};
    // Share of tractor-trailers for the lane at the same index of `lanes`; city roads get none.
    const double share[] = {0.0, 0.15, 0.15, 0.15};
    // The traffic stream after the same draws without tractor-trailers.
    Random::InitState(3);
    // The chosen cars are ignored; the 16000 calls only move the traffic stream on so that its end
    // state can be recorded.
    for (int i = 0; i < 4000; ++i)
        for (T lane : lanes) m->GetRandomCar(lane);
    const auto without = TrafficCarManager::Rng().state();
    m->TractorList = {TrafficWorld::kTractorPrefab};
    // Seeding again puts the traffic stream back at the same start; otherwise the second run could
    // not end in the recorded state.
    Random::InitState(3);
    int tractors[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i)
        for (int k = 0; k < 4; ++k) tractors[k] += m->GetRandomCar(lanes[k]) == TrafficWorld::kTractorPrefab;
    // 0.15 of 4000 calls is 600 tractors a lane, and the tolerance of 0.02 allows 80 either way.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(tractors[k] / 4000.0, share[k], 0.02) << k;
    const auto with = TrafficCarManager::Rng().state();
    // Equal end states need two things: choosing a tractor must not draw from the traffic stream,
    // and a call that returns one must still use up the draws of the car it replaces.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(with.s[i], without.s[i]) << "the traffic's own sequence is unchanged";
}

TEST(NpcWheels, WheelNamesAreFoundInAnyCaseButCapitals) {
    // The word may stand anywhere in the name. "Wheel" and "wheel" both match while "WHEEL" does
    // not, so a plain case-insensitive search would break the fourth row.
    const struct {
        const char* name;
        bool wheel;
    } rows[] = {{"Wheel", true}, {"rear_wheel_2", true}, {"TrailerWheelL", true}, {"WHEEL", false}, {"Tyre", false}};
    for (const auto& r : rows) EXPECT_EQ(ShowHideWheels::IsWheelName(r.name), r.wheel) << r.name;
}

TEST_F(NpcVehicleTest, ATractorDrawsOneTrailerOnceWhoseWheelsHideBeyond100MetresAndWhoseRaysReachTheTruck) {
    // Fixes the seed so that the same trailer is drawn on each run.
    Random::InitState(5);
    GameObject* go = Spawn(TrafficWorld::kTractorPrefab, 0.0f);
    Frame();
    auto* creater = go->GetComponent<NPCTrailerCreater>();
    ASSERT_TRUE(creater->created);
    GameObject* trailer = creater->created.get();
    EXPECT_EQ(trailer->transform()->parent(), creater->trailerParent.get());
    auto* wheels = trailer->GetComponent<ShowHideWheels>();
    ASSERT_NE(wheels, nullptr);
    ASSERT_EQ(wheels->wheelsList.size(), 6u);
    // The creator has already run, so a second direct call must leave the first trailer in place.
    creater->CreateRandomTrailer();
    EXPECT_EQ(creater->created.get(), trailer) << "once per instance";
    // The player's reference point 99 m, then 101 m from the trailer.
    const Vector3 at = trailer->transform()->position();
    // Measured from the trailer's own position, not the tractor's, because the wheels belong to
    // the trailer.
    pp->transform()->SetPosition(at + Vector3(99, 0, 0));
    Frame();
    EXPECT_TRUE(wheels->wheelsList[0]->activeSelf());
    // 1 m either side of the 100 m limit; now the whole list must be hidden, not just the first
    // wheel.
    pp->transform()->SetPosition(at + Vector3(101, 0, 0));
    Frame();
    for (auto& w : wheels->wheelsList) EXPECT_FALSE(w->activeSelf());
    // The brake lights hang at the trailer's tail.
    auto* car = go->GetComponent<CarAIController>();
    // The car's lighting controller still owns these lamps, although they now sit in the trailer's
    // hierarchy.
    EXPECT_TRUE(car->lightingController->breakLights[0]->transform()->IsChildOf(trailer->transform()));
    // A car behind the trailer meets it as the truck.
    NPCHinderManager h;
    RaycastHit hit;
    // In the trailer's own space: 2 m up and 20 m behind its origin, so the 30 m ray along the
    // tractor's forward comes in from the rear.
    const Vector3 tail = trailer->transform()->TransformPoint(Vector3(0, 2, -20));
    ASSERT_TRUE(Physics::Raycast(tail, go->transform()->forward(), hit, 30.0f));
    h.Init(hit.collider->transform(), hit.point, hit.distance);
    EXPECT_EQ(h.hinderType, HinderType::Car);
    // The brain is found by climbing from the collider that was hit, which works only because the
    // trailer is parented below the tractor.
    EXPECT_EQ(hit.collider->GetComponentInParent<CarAIController>(), car);

    // Groups: none tows nothing; an empty load list a bare trailer.
    auto* empty = GameObject::Create("Truck")->AddComponent<NPCTrailerCreater>();
    // No groups were given, so nothing may be created when the component starts.
    Frame();
    EXPECT_FALSE(empty->created);
    // Prefab of the trailer first, then the list of possible loads. A load is recognised by a
    // child named NpcLoad.
    NPCTrailerGroup bare{"Traffic/Trailer/Box", {}};
    GameObject* t = bare.Create();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transform()->Find("NpcLoad"), nullptr);
    NPCTrailerGroup loaded{"Traffic/Trailer/Flatbed", {"Traffic/Load/Container"}};
    EXPECT_NE(loaded.Create()->transform()->Find("NpcLoad"), nullptr);
}

TEST_F(NpcVehicleTest, ATowingCarKeepsOneTrailerThroughThePoolWhichTakesItsTagAndStaysKinematic) {
    // A trailer with two colliders, a solid box on the body and a trigger on a child, so that the
    // collider list has one of each kind to handle.
    Prefabs::Register("Test/Caravan", [](Transform* parent) {
        GameObject* go = GameObject::Create("Caravan", parent);
        go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 4));
        auto* trig = GameObject::Create("Zone", go->transform())->AddComponent<BoxCollider>();
        trig->SetTrigger(true);
        go->AddComponent<ParentOfTrailer>();
        return go;
    });
    // An ordinary car with the towing component added; the caravan is created 5 m behind it.
    Prefabs::Register("Test/Towing", [](Transform* parent) {
        GameObject* go = Prefabs::Instantiate("Traffic/Car", parent);
        auto* add = go->AddComponent<AddTrailer>();
        add->trailerPrefab = "Test/Caravan";
        add->trailerInitPosition = Vector3(0, 0, -5);
        return go;
    });
    ObjectPool* pool = ObjectPool::Get("Car");
    GameObject* car = pool->Spawn("Test/Towing", Vector3(0, 0, 40), Quaternion::identity);
    Frame(2);
    auto* add = car->GetComponent<AddTrailer>();
    GameObject* trailer = add->trailer.get();
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->transform()->parent(), car->transform());
    // The caravan prefab sets no tag, so "Car" can only come from the towing car.
    EXPECT_EQ(trailer->tag(), "Car");
    auto* link = trailer->GetComponent<ParentOfTrailer>();
    EXPECT_EQ(link->PAR(), car);
    EXPECT_EQ(car->GetComponent<CarAIController>()->trailer.get(), link);
    EXPECT_TRUE(link->rig->isKinematic());
    EXPECT_FALSE(link->isPhysic);
    // The box on the body and the one on the Zone child: the list includes colliders of children.
    ASSERT_EQ(link->boxColliderList.size(), 2u);
    // Zone was built as a trigger, so it must have been switched to solid.
    for (auto& b : link->boxColliderList) EXPECT_FALSE(b.boxCollider->isTrigger()) << "solid while kinematic";
    // Car and trailer move as one hierarchy, so their boxes must not collide with each other.
    EXPECT_TRUE(Physics::GetIgnoreCollision(car->GetComponent<BoxCollider>(), trailer->GetComponent<BoxCollider>()));
    pool->Despawn(car);
    // Cleared while in the pool; finding "Car" again later proves that the tag is set on each
    // spawn and not only when the trailer is made.
    trailer->SetTag("Untagged");
    GameObject* again = pool->Spawn("Test/Towing", Vector3(0, 0, 60), Quaternion::identity);
    ASSERT_EQ(again, car);
    // One more Init on top of the respawn must find the existing trailer and not create a second.
    add->Init();
    Frame();
    EXPECT_EQ(add->trailer.get(), trailer) << "a single trailer";
    EXPECT_EQ(trailer->tag(), "Car");
    int trailers = 0;
    for (Transform* t : car->transform()->children()) trailers += t->gameObject()->name() == "Caravan";
    EXPECT_EQ(trailers, 1);
    // Takes the two test prefabs out of the registry again so that later tests do not meet these
    // names.
    Prefabs::Unregister("Test/Towing");
    Prefabs::Unregister("Test/Caravan");
}

TEST_F(NpcVehicleTest, LightHeadsPutTheirLitMaterialInTheGlassSlotAndPedestrianHeadsShowGreenWhilePeopleMayCross) {
    auto* ss = GameObject::Create("Junction")->AddComponent<SemaphoreSimulator>();
    // Makes a lamp with two material slots. Only the glass slot changes when a light switches; the
    // rim stays as it is.
    auto lamp = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->mesh = Mesh::Box(Vector3::one);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({Material::Plain("Rim", Color::black), Material::Plain("Off", Color::gray)});
        return r;
    };
    // Gives a head its unlit grey materials, its lit ones and its lamps, and starts the glass
    // slots unlit. A pedestrian head gets no yellow lamp, so hasYellow has to be false to match
    // the unset mshY.
    auto dress = [&](TLGraphicsControl* h, bool people) {
        h->red = Material::Plain("r", Color::gray);
        h->green = Material::Plain("g", Color::gray);
        h->yellow = Material::Plain("y", Color::gray);
        h->mshR = lamp("R");
        h->mshG = lamp("G");
        h->mshR->SetSharedMaterial(TLGraphicsControl::kGlassSlot, h->red);
        h->mshG->SetSharedMaterial(TLGraphicsControl::kGlassSlot, h->green);
        if (!people) {
            h->mshY = lamp("Y");
            h->mshY->SetSharedMaterial(TLGraphicsControl::kGlassSlot, h->yellow);
        }
        h->redG = Material::Plain("R!", Color::red);
        h->greenG = Material::Plain("G!", Color::green);
        h->yellowG = Material::Plain("Y!", Color::yellow);
        h->hasYellow = !people;
        h->SS = ss;
    };
    auto* fwd = GameObject::Create("F")->AddComponent<TLGraphicsControl>();
    auto* lr = GameObject::Create("L")->AddComponent<TLGraphicsControl>();
    auto* walkF = GameObject::Create("WF")->AddComponent<TLGraphicsControl>();
    dress(fwd, false);
    dress(lr, false);
    dress(walkF, true);
    auto* zoneF = GameObject::Create("ZF")->AddComponent<SemaphorePeople>();
    // The heads and the crossing zone are handed over before the first frame, in which the
    // junction sets them.
    ss->FWDlights = {fwd};
    ss->LRlights = {lr};
    ss->FWDpeopleLight = {walkF};
    ss->FWDpeopleZebra = {zoneF};
    Frame();
    // Returns the material itself, so the checks compare identity and not colour; the unlit red,
    // green and yellow share one grey and could not be told apart by it.
    auto glass = [](const Ref<MeshRenderer>& r) { return r->GetSharedMaterial(TLGraphicsControl::kGlassSlot); };
    // Forward has right of way: its green lit, the crossing flow's red lit;
    // people on the forward road's crossing wait under a red head.
    EXPECT_EQ(glass(fwd->mshG), fwd->greenG);
    EXPECT_EQ(glass(fwd->mshR), fwd->red);
    EXPECT_EQ(glass(lr->mshR), lr->redG);
    EXPECT_EQ(glass(walkF->mshR), walkF->redG);
    EXPECT_FALSE(zoneF->peopleCan);
    // The blinking green alternates lit and unlit at 0.5 s.
    Seconds(10.2);
    ASSERT_TRUE(fwd->flickerGreen);
    std::set<const Material*> phases;
    // Six samples 0.25 s apart cover 1.5 s, three half-second phases, so both states are met. A
    // size of exactly 2 also rules out a third material.
    for (int i = 0; i < 6; ++i) {
        Seconds(0.25);
        phases.insert(glass(fwd->mshG).get());
    }
    EXPECT_EQ(phases.size(), 2u);
    // After yellow and all red the crossing flow turns green: now people
    // cross the forward road, and their head shows it.
    Seconds(10.0);
    // The rest of the test depends on this phase, so it stops here if the crossing flow is not
    // green yet.
    ASSERT_EQ(ss->LrShown(), 'G');
    EXPECT_TRUE(zoneF->peopleCan);
    EXPECT_EQ(glass(walkF->mshG), walkF->greenG);
    EXPECT_EQ(glass(walkF->mshR), walkF->red);
    EXPECT_EQ(glass(fwd->mshY), fwd->yellow);
    EXPECT_EQ(glass(fwd->mshR), fwd->redG);
}

TEST(NpcDriveModel, TheSignedAngleAndTheGearTable) {
    // Positive turns to the right about the up axis, negative to the left; straight back has to
    // come out as +180, not -180.
    const struct {
        Vector3 a, b;
        float deg;
    } angles[] = {{Vector3::forward, Vector3::right, 90.0f},
                  {Vector3::forward, Vector3::left, -90.0f},
                  {Vector3::forward, Vector3(1, 0, 1), 45.0f},
                  {Vector3::forward, Vector3::back, 180.0f},
                  {Vector3::forward, Vector3::forward, 0.0f}};
    for (const auto& r : angles)
        EXPECT_NEAR(CarWheelsRotation::AngleSigned(r.a, r.b, Vector3::up), r.deg, 1e-3f) << r.deg;
    // The gear follows the speed ratio in fifths, one gear a step.
    CarMove m;
    // The rows run in order on one CarMove, because the gear carries over. After 1.2, which stays
    // in the top gear 4, a ratio of 0.5 gives 3 and only on the next step 2; then 0.0 goes down to
    // 1, not to 0.
    const struct {
        float ratio;
        int gear;
    } gears[] = {{0.1f, 0}, {0.3f, 1}, {0.5f, 2}, {0.7f, 3}, {0.9f, 4}, {1.2f, 4}, {0.5f, 3}, {0.5f, 2}, {0.0f, 1}};
    for (const auto& g : gears) {
        m.GearAndRevs(g.ratio, 0.02f);
        EXPECT_EQ(m.m_GearNum, g.gear) << g.ratio;
        // Revs must stay within 0 to 1 for each ratio in the table, the 1.2 above top speed
        // included.
        EXPECT_GE(m.Revs, 0.0f);
        EXPECT_LE(m.Revs, 1.0f);
    }
    // Traction control: slip takes torque away, grip gives it back up to full.
    m.m_CurrentTorque = 1995.0f;
    // No slip adds torque, but from 1995 it may only reach the full 2000.
    m.AdjustTorque(0.0f);
    EXPECT_EQ(m.m_CurrentTorque, 2000.0f);
    // A slip of 0.5 is over the default limit and takes 10 off.
    m.AdjustTorque(0.5f);
    EXPECT_EQ(m.m_CurrentTorque, 1990.0f);
    // The pedals for a wanted speed.
    const struct {
        // foot is negative when braking: 1 over the wanted speed gives -0.5 and 15 over gives the
        // full -1. With a wanted speed of 0 and only 1 left, the hand brake takes over at 0.5; at
        // a standstill there is no pedal at all.
        float wanted, current, accel, foot, hand;
    } pedals[] = {{20, 10, 1, 0, 0}, {10, 11, 0, -0.5f, 0}, {0, 15, 0, -1, 0}, {0, 1, 0, 0, 0.5f}, {0, 0, 0, 0, 0}};
    for (const auto& r : pedals) {
        float accel = 0.0f, foot = 0.0f, hand = 0.0f;
        CarMove::Pedals(r.wanted, r.current, accel, foot, hand);
        EXPECT_NEAR(accel, r.accel, 1e-6f) << r.wanted << " at " << r.current;
        EXPECT_NEAR(foot, r.foot, 1e-6f) << r.wanted << " at " << r.current;
        EXPECT_NEAR(hand, r.hand, 1e-6f) << r.wanted << " at " << r.current;
    }
}

// Builds its own car from parts, without the registered prefabs or a player point; the test that
// needs a player makes one.
class NpcDriveModelTest : public TestSupport::EngineTest {
protected:
    // A 1200 kg car on four wheels with the drive model, on a long ground.
    CarMove* Car() {
        // The box is 1 high and centred at -0.5, so its top lies at 0. It reaches from -1000 to
        // 1000 along z, which leaves 1900 m ahead of the car.
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({50, 1, 2000});
        // Keeps the scope open while the car is put together, so that its wheels, tyres and
        // settings are in place before it starts.
        Engine::BuildScope scope;
        GameObject* body = GameObject::Create("Car");
        body->transform()->SetPosition({0, 0.1f, -900});
        body->AddComponent<Rigidbody>()->SetMass(1200);
        GameObject* box = GameObject::Create("Box", body->transform());
        // The box spans 0.5 to 1.3 above the body's origin, clear of the ground, so that the
        // wheels alone carry the car.
        box->transform()->SetLocalPosition({0, 0.9f, 0});
        box->AddComponent<BoxCollider>()->SetSize({1.8f, 0.8f, 4.2f});
        auto* wheels = body->AddComponent<CarWheels>();
        // Front axle first, left before right: indices 0 and 1 are the front wheels, 2 and 3 the
        // rear. The steering check below relies on this order.
        for (float z : {1.3f, -1.3f})
            for (float x : {-0.8f, 0.8f}) {
                GameObject* w = GameObject::Create("Wheel", body->transform());
                w->transform()->SetLocalPosition({x, 0.45f, z});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->SetRadius(0.35f);
                wc->SetSuspensionDistance(0.2f);
                // Each wheel carries 1200 * 9.81 / 4 = 2943 N. Divided by 0.1 m this gives a
                // spring that sinks 0.1 m at rest, half of the 0.2 m travel.
                wc->SetSuspensionSpring({1200 * 9.81f / 4 / 0.1f, 4000, 0.5f});
                wheels->WheelColliders.emplace_back(wc);
                GameObject* tyre = GameObject::Create("Tyre", body->transform());
                // Added in step with the collider, so a tyre and its wheel share an index.
                wheels->tireMeshes.emplace_back(tyre->transform());
            }
        auto* move = body->AddComponent<CarMove>();
        move->m_SpeedType = SpeedType::KPH;
        // In the unit chosen above: 60 km/h, or 60 / 3.6 = 16.67 m/s.
        move->m_Topspeed = 60.0f;
        // The tyres report their slip in metres a second: the limit of the
        // templates that carry the model.
        move->m_SlipLimit = 2.0f;
        return move;
    }
};

TEST_F(NpcDriveModelTest, TheDriveModelMovesTheCarUnderItsOwnTorqueAndBrakesItToAStop) {
    CarMove* m = Car();
    // Lets the car settle on its springs before it is driven.
    Seconds(1.0);
    Rigidbody* body = m->m_Rigidbody.get();
    EXPECT_EQ(m->m_CurrentTorque, 0.0f) << "full traction control starts without torque";
    // The speed command as throttle (as the NPC brain gives it): 10 m/s.
    for (int i = 0; i < 60 * 12; ++i) {
        float accel = 0.0f, brake = 0.0f, hand = 0.0f;
        CarMove::Pedals(10.0f, body->velocity().magnitude(), accel, brake, hand);
        m->Move(0.0f, accel, brake, hand);
        Frame();
    }
    EXPECT_NEAR(body->velocity().magnitude(), 10.0f, 1.5f);
    // 10 of 16.67 m/s is a ratio of 0.6, well above the first fifth, so the car must have left
    // gear 0.
    EXPECT_GT(m->m_GearNum, 0);
    EXPECT_NEAR(m->CurrentSteerAngle(), 0.0f, 1e-6f) << "speed is no steering";
    auto* w0 = m->carWheels->WheelColliders[0].get();
    EXPECT_EQ(w0->steerAngle(), 0.0f);
    // The tyre meshes sit on their wheels.
    Vector3 p;
    Quaternion q;
    w0->GetWorldPose(p, q);
    EXPECT_LT(Vector3::Distance(m->carWheels->tireMeshes[0]->position(), p), 0.3f);
    // Brakes stop it and hold it (no creeping back); the cap holds the top
    // speed.
    for (int i = 0; i < 60 * 8; ++i) {
        float accel = 0.0f, brake = 0.0f, hand = 0.0f;
        CarMove::Pedals(0.0f, body->velocity().magnitude(), accel, brake, hand);
        m->Move(0.0f, accel, brake, hand);
        Frame();
    }
    EXPECT_LT(body->velocity().magnitude(), 0.3f);
    // 30 m/s is 108 km/h, above the top speed. Move with no pedals and without a frame has to cut
    // it to 16.67 at once.
    body->SetVelocity(Vector3(0, 0, 30));
    m->Move(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(body->velocity().magnitude(), 60.0f / 3.6f, 1e-3f);
    // Steering turns the front axle only.
    m->Move(-0.5f, 0.0f, 0.0f, 0.0f);
    // Half a turn to the left gives -12.5 degrees, so full steering is 25.
    EXPECT_NEAR(w0->steerAngle(), -12.5f, 1e-4f);
    EXPECT_EQ(m->carWheels->WheelColliders[2]->steerAngle(), 0.0f);
}

TEST_F(NpcDriveModelTest, TheBrainSwitchesWheelsAndBodyByThePlayersDistance) {
    CarMove* m = Car();
    GameObject* go = m->gameObject();
    // The brain is added to the finished car together with its path component, and the frame below
    // lets it pick up the wheels that are already there.
    go->AddComponent<MovePath>();
    auto* car = go->AddComponent<CarAIController>();
    auto* pp = GameObject::Create("Player")->AddComponent<PlayerPoint>();
    Frame();
    ASSERT_EQ(car->carWheels.get(), m->carWheels.get());
    auto* wheels = car->carWheels.get();
    // The wheels come on between 90 and 60 m and the moving body between 60 and 40 m. The last row
    // goes back out, so both have to be switched off again and not only on.
    const struct {
        float d;
        bool wheels, dynamic;
    } rows[] = {{120.0f, false, false}, {60.0f, true, false}, {40.0f, true, true}, {90.0f, false, false}};
    for (const auto& r : rows) {
        pp->transform()->SetPosition(go->transform()->position() + Vector3(r.d, 0, 0));
        // Called directly, without a frame, so the car does not move between rows and the distance
        // stays exact.
        car->PhysicsLod();
        EXPECT_EQ(wheels->enabled(), r.wheels) << r.d;
        // The wheel objects themselves must go off along with the component.
        EXPECT_EQ(wheels->WheelColliders[0]->gameObject()->activeSelf(), r.wheels) << r.d;
        EXPECT_EQ(car->Dynamic(), r.dynamic) << r.d;
    }
    // Near, on its wheels, lifted clear of the ground without gravity: gone
    // after 3 s without a wheel on the ground, not before.
    pp->transform()->SetPosition(go->transform()->position() + Vector3(20, 0, 0));
    // Without gravity the lifted car does not fall back, so no wheel touches the ground while the
    // time runs.
    Physics::SetGravity(Vector3::zero);
    Frame();
    ASSERT_TRUE(car->Dynamic());
    m->m_Rigidbody->SetVelocity(Vector3::zero);
    go->transform()->SetPosition(go->transform()->position() + Vector3(0, 20, 0));
    // The player point moves up along with the car, which keeps it at 20 m and in the range where
    // the body is dynamic.
    pp->transform()->SetPosition(go->transform()->position() + Vector3(20, 0, 0));
    Seconds(2.9);
    EXPECT_TRUE(go->activeSelf());
    // A reference that turns false once its object is destroyed; the raw pointer must not be used
    // after that. 2.9 s plus 0.3 s passes the limit of 3.
    Ref<GameObject> watched(go);
    Seconds(0.3);
    EXPECT_FALSE(watched) << "overturned: destroyed without a pool";
}

}  // namespace

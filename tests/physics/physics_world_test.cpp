/*
 * Builds small scenes, advances the engine and compares what comes back: poses, velocities, ray
 * hits and logged callbacks. The fixture's helpers supply a static floor and dynamic cubes, and a
 * logging behaviour turns trigger and collision callbacks into strings that can be compared in
 * order. Time advances through Seconds, Frame or Engine::Step; where a query follows a transform
 * change with none of these in between, it has to see the change without a step. Many expected
 * numbers come from a unit cube, whose faces lie 0.5 from its centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class PhysicsTest : public TestSupport::EngineTest {
protected:
    // Takes the height of the floor's surface, not of its centre: the slab is 1 high, so the
    // centre goes 0.5 lower. It has no Rigidbody, which makes it static.
    GameObject* Ground(float y = 0.0f, int layer = 0) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, y - 0.5f, 0});
        g->SetLayer(layer);
        g->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        return g;
    }
    // Leaves the collider at its default size, which the tests take as a 1 unit cube. The body
    // starts dynamic; tests that drive it along a path by its transform make it kinematic first.
    GameObject* Box(const std::string& name, const Vector3& at, float mass = 1.0f) {
        GameObject* b = GameObject::Create(name);
        b->transform()->SetPosition(at);
        b->AddComponent<BoxCollider>();
        b->AddComponent<Rigidbody>()->SetMass(mass);
        return b;
    }
};

// Keeps enters, exits and hits in one list in order of arrival, so a whole sequence can be
// compared. Stays are counted apart, since their number grows with the length of an overlap.
struct TriggerLog : Behaviour {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* c) override { events.push_back("enter:" + (c ? c->name() : std::string("-"))); }
    void OnTriggerStay(Collider* c) override { ++stays; }
    // The collider is null when the other object was destroyed during the overlap, and a dash is
    // logged instead.
    void OnTriggerExit(Collider* c) override { events.push_back("exit:" + (c ? c->name() : std::string("-"))); }
    void OnCollisionEnter(Collision* c) override { events.push_back("hit:" + c->collider->name()); }
    int stays = 0;
};

// A collider keeps the rigidbody it found above it only until the tree is
// re-parented or a rigidbody is added, enabled, disabled or destroyed.
TEST_F(PhysicsTest, AttachedRigidbodyFollowsParentingAndBodiesComingAndGoing) {
    GameObject* truck = Box("Truck", {0, 5, 0});
    GameObject* trailer = Box("Trailer", {0, 5, -10});
    GameObject* cab = GameObject::Create("Cab", truck->transform());
    GameObject* mirror = GameObject::Create("Mirror", cab->transform());
    auto* collider = mirror->AddComponent<BoxCollider>();
    Rigidbody* truckBody = truck->GetComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), truckBody);
    cab->transform()->SetParent(trailer->transform());
    EXPECT_EQ(collider->attachedRigidbody(), trailer->GetComponent<Rigidbody>());
    auto* cabBody = cab->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), cabBody);
    cabBody->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), trailer->GetComponent<Rigidbody>());
    cabBody->SetEnabled(true);
    EXPECT_EQ(collider->attachedRigidbody(), cabBody);
    Object::DestroyImmediate(cabBody);
    EXPECT_EQ(collider->attachedRigidbody(), trailer->GetComponent<Rigidbody>());
    // Once the cab is moved to the root there is no body above the collider, so the trailer's body
    // found earlier must be dropped.
    trailer->SetActive(false);
    cab->transform()->SetParent(nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    cab->transform()->SetParent(truck->transform());
    EXPECT_EQ(collider->attachedRigidbody(), truckBody);
    truck->SetActive(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, BoxFallsAndRestsOnGround) {
    Ground();
    // The cube drops 4.5 before it touches, a little under one second at 9.81, which leaves about
    // two seconds to settle.
    GameObject* box = Box("Box", {0, 5, 0});
    auto* log = box->AddComponent<TriggerLog>();
    Seconds(3.0);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f, 0.05f);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "hit:Ground");
}

TEST_F(PhysicsTest, TriggerEnterStayExitCarryTheOtherCollider) {
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetTrigger(true);
    auto* log = zone->AddComponent<TriggerLog>();
    GameObject* mover = Box("Mover", {-6, 0, 0});
    auto* rb = mover->GetComponent<Rigidbody>();
    rb->SetKinematic(true);
    // The centre runs from -6 to 5.8. The zone reaches 2 from the origin and the cube 0.5, so they
    // overlap while the centre is within 2.5: from i = 18 (-2.4) to i = 42 (2.4), 25 positions.
    // The path ends outside, which brings the exit.
    for (int i = 0; i < 60; ++i) {
        mover->transform()->SetPosition({-6.0f + i * 0.2f, 0, 0});
        Engine::Step(0.02);
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
    EXPECT_GT(log->stays, 10);

    // Static colliders without a body never report.
    GameObject* still = GameObject::Create("Still");
    // Still and Zone are both left where Create puts them, so they overlap. The count staying at 2
    // shows that two colliders without a body make no reporting pair.
    still->AddComponent<BoxCollider>();
    Frame(5);
    EXPECT_EQ(log->events.size(), 2u);

    // A collider destroyed while inside reports its exit once.
    mover->transform()->SetPosition({0, 0, 0});
    Frame(3);
    // The mover was put back in the middle and given frames to enter again, so there is an open
    // overlap to end. Its collider is gone when the exit arrives, hence the dash.
    Object::DestroyImmediate(mover);
    Frame(3);
    EXPECT_EQ(log->events.back(), "exit:-");
}

// A static collider follows its transform also when only an object above
// it moves, and after the world has stepped with it standing still.
TEST_F(PhysicsTest, AStaticTriggerMovedWithItsParentReportsAtItsNewPlace) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({100, 0, 0});
    GameObject* zone = GameObject::Create("Zone", holder->transform());
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetTrigger(true);
    auto* log = zone->AddComponent<TriggerLog>();
    GameObject* mover = Box("Mover", {-6, 0, 0});
    mover->GetComponent<Rigidbody>()->SetKinematic(true);
    // Lets the world step with the zone at x = 100, beyond the mover's path. A pose kept from then
    // and not refreshed would leave the log empty.
    Frame(5);
    holder->transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        mover->transform()->SetPosition({-6.0f + i * 0.2f, 0, 0});
        Engine::Step(0.02);
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
}

// A query finds each body where its transform is now: moved itself, moved
// with an object above it, teleported without a step, or spawned again
// from a pool at a new place.
TEST_F(PhysicsTest, QueriesFindBodiesWhereverTheirTransformsWentSinceTheLastPush) {
    // Gravity is off so that the dynamic body also stays where it is put. The three bodies stand
    // 20 apart in x, so a ray along z at one x can meet just one of them.
    auto body = [this](const char* name, const Vector3& at, Transform* parent, bool kinematic) {
        GameObject* go = Box(name, at);
        if (parent) go->transform()->SetParent(parent, true);
        auto* rb = go->GetComponent<Rigidbody>();
        rb->SetKinematic(kinematic);
        rb->SetUseGravity(false);
        return go;
    };
    GameObject* holder = GameObject::Create("Holder");
    GameObject* kin = body("Kin", {0, 0, 5}, nullptr, true);
    body("Carried", {20, 0, 5}, holder->transform(), true);
    GameObject* loose = body("Loose", {40, 0, 5}, nullptr, false);
    Frame(2);
    // Returns the distance, or -1 for no hit and -2 for a hit on something else, so one comparison
    // checks both the collider and its place. A cube centred at z = 5 gives 4.5, its near face.
    auto hitAt = [](float x, const char* name) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100)) return -1.0f;
        return hit.collider->name() == name ? hit.distance : -2.0f;
    };
    EXPECT_NEAR(hitAt(0, "Kin"), 4.5f, 1e-4f);
    EXPECT_NEAR(hitAt(20, "Carried"), 4.5f, 1e-4f);
    EXPECT_NEAR(hitAt(40, "Loose"), 4.5f, 1e-4f);
    // Queried twice without a move in between, then after each kind of move.
    EXPECT_NEAR(hitAt(0, "Kin"), 4.5f, 1e-4f);
    kin->transform()->SetPosition({0, 0, 15});
    // Carried kept its world z of 5 when it was parented with the holder at 0, so it now stands at
    // 12 with its near face at 11.5.
    holder->transform()->SetPosition({0, 0, 7});
    loose->transform()->SetPosition({40, 0, 25});
    EXPECT_NEAR(hitAt(0, "Kin"), 14.5f, 1e-4f);
    EXPECT_NEAR(hitAt(20, "Carried"), 11.5f, 1e-4f);
    EXPECT_NEAR(hitAt(40, "Loose"), 24.5f, 1e-4f);
    kin->SetActive(false);
    EXPECT_EQ(hitAt(0, "Kin"), -1.0f);
    // Moved while inactive, as a pooled object would be: the body must come back at 30, not at the
    // 15 it had before.
    kin->transform()->SetPosition({0, 0, 30});
    kin->SetActive(true);
    EXPECT_NEAR(hitAt(0, "Kin"), 29.5f, 1e-4f);
    // The step keeps them there.
    Frame(3);
    EXPECT_NEAR(hitAt(0, "Kin"), 29.5f, 1e-4f);
    EXPECT_NEAR(hitAt(20, "Carried"), 11.5f, 1e-4f);
}

// Kinematic and static colliders touching each other report nothing, but
// a trigger still reports against them, whichever side carries a body.
TEST_F(PhysicsTest, ContactsBetweenKinematicAndStaticReportOnlyThroughTriggers) {
    Ground();
    auto kinematic = [this](const char* name, const Vector3& at) {
        GameObject* go = Box(name, at);
        go->GetComponent<Rigidbody>()->SetKinematic(true);
        return go->AddComponent<TriggerLog>();
    };
    // At y = 0.4 the cubes sink 0.1 into the floor, and with centres 0.5 apart they overlap each
    // other too, so there is contact that could be reported.
    TriggerLog* first = kinematic("First", {0, 0.4f, 0});
    TriggerLog* second = kinematic("Second", {0.5f, 0.4f, 0});
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({-0.8f, 0.5f, 0});
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    TriggerLog* zoneLog = zone->AddComponent<TriggerLog>();
    GameObject* sensor = GameObject::Create("Sensor", second->transform());
    // The sensor's centre lands at x = 0.5, y = -0.1, so it reaches into the floor and into First.
    // It overlaps Second as well, but belongs to that body and expects no enter from it.
    sensor->transform()->SetLocalPosition({0, -0.5f, 0});
    sensor->AddComponent<BoxCollider>()->SetTrigger(true);
    TriggerLog* sensorLog = sensor->AddComponent<TriggerLog>();
    Frame(5);
    // Counts entries that start with "hit:", as rfind from position 0 can match nowhere else. The
    // filter is needed because these logs may hold trigger events too.
    auto hits = [](const TriggerLog* log) {
        return std::count_if(log->events.begin(), log->events.end(),
                             [](const std::string& e) { return e.rfind("hit:", 0) == 0; });
    };
    EXPECT_EQ(hits(first) + hits(second), 0) << "kinematic against static and kinematic";
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:First"}));
    // The sensor on the kinematic body meets the ground and the first box.
    std::vector<std::string> met = sensorLog->events;
    std::sort(met.begin(), met.end());
    EXPECT_EQ(met, (std::vector<std::string>{"enter:First", "enter:Ground"}));
    EXPECT_GT(sensorLog->stays, 0);
    // A dynamic body landing on a kinematic one does report.
    Box("Falling", {0, 3, 0});
    Seconds(1.5);
    EXPECT_NE(std::find(first->events.begin(), first->events.end(), "hit:Falling"), first->events.end());
}

// The colliders below a body belong to it through despawns, re-parenting
// and bodies added or taken away: a car that lost its shell would fall
// through the ground.
TEST_F(PhysicsTest, BodiesKeepTheCollidersBelowThemThroughPoolsAndReparenting) {
    Ground();
    GameObject* pool = GameObject::Create("Pool");
    GameObject* lane = GameObject::Create("Lane");
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<Rigidbody>();
    GameObject* shell = GameObject::Create("Shell", car->transform());
    shell->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    // Each round does what a pool does: deactivate, park, bring back, place, activate. The
    // position is set after the parent because SetParent with false keeps the local pose, so the
    // world place has to be fixed last.
    for (int i = 0; i < 3; ++i) {
        car->SetActive(false);
        car->transform()->SetParent(pool->transform(), false);
        Frame(2);
        car->transform()->SetParent(lane->transform(), false);
        car->transform()->SetPosition({i * 10.0f, 2.0f, 0});
        car->SetActive(true);
        Seconds(1.5);
        EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.05f) << "spawn " << i;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(car->transform()->position() + Vector3(0, 5, 0), Vector3::down, hit));
        EXPECT_EQ(hit.collider->name(), "Shell");
    }
    // A body added above a resting collider takes it; taken away, the
    // collider stays where it was.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({30, 3, 0});
    GameObject* lid = GameObject::Create("Lid", crate->transform());
    lid->AddComponent<BoxCollider>();
    // The lid is stepped as a static collider first, so the body added next has to take over a
    // collider the world already holds.
    Frame(2);
    auto* rb = crate->AddComponent<Rigidbody>();
    Seconds(1.5);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    // With the body gone the lid is static again. It is moved to y = 4 and queried without a step,
    // which puts its top at 4.5.
    Object::DestroyImmediate(rb);
    crate->transform()->SetPosition({30, 4, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 10, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->name(), "Lid");
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f) << "a static collider again, following its transform";
}

TEST_F(PhysicsTest, RaycastsFilterByLayerMaskAndTriggers) {
    GameObject* near = GameObject::Create("Near");
    near->transform()->SetPosition({0, 0, 5});
    near->SetLayer(8);
    near->AddComponent<BoxCollider>();
    GameObject* trig = GameObject::Create("Trig");
    trig->transform()->SetPosition({0, 0, 3});
    trig->AddComponent<BoxCollider>()->SetTrigger(true);
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition({0, 0, 10});
    far->AddComponent<SphereCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Trig");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Everything, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~LayerMask::Bit(8), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Far");
    // A length of 4 ends 0.5 before Near's face, and Trig, although in reach, is not on layer 8.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, LayerMask::Bit(8)));

    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "Trig");
    EXPECT_EQ(all[2].collider->name(), "Far");

    // A ray at y = 1.2 would pass over the cube, whose top is at 0.5. A sphere of radius 1 reaches
    // down to 0.2 and catches it.
    ASSERT_TRUE(Physics::SphereCast({0, 1.2f, 0}, 1.0f, {0, 0, 1}, hit, 100, LayerMask::Everything,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Near");
    // The sphere spans z from 2.8 to 5.2. Trig ends at 3.5 and Near begins at 4.5, both 0.5 from
    // the centre, so distance cannot decide the order checked below.
    auto overlap = Physics::OverlapSphere({0, 0, 4}, 1.2f);
    ASSERT_EQ(overlap.size(), 2u);
    EXPECT_EQ(overlap[0]->name(), "Near");

    // A disabled collider leaves the queries.
    trig->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Near");
}

TEST_F(PhysicsTest, LayerMatrixAndPairIgnoresLetBodiesPass) {
    Ground(0.0f, 9);
    GameObject* a = Box("A", {0, 2, 0});
    a->SetLayer(9);
    GameObject* b = Box("B", {3, 2, 0});
    Physics::IgnoreLayerCollision(9, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 9));
    EXPECT_EQ(Physics::GetLayerCollisionMask(9) & LayerMask::Bit(9), 0);
    Seconds(1.5);
    EXPECT_LT(a->transform()->position().y, -3.0f) << "layer 9 against layer 9 passes";
    EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.05f) << "layer 0 against 9 still collides";

    // One ignored pair of colliders passes as well.
    Physics::IgnoreLayerCollision(9, 9, false);
    a->transform()->SetPosition({0, 2, 0});
    a->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
    // The layer rule was lifted above, so this ignored pair is the one thing left that can let A
    // through.
    Physics::IgnoreCollision(a->GetComponent<BoxCollider>(), GameObject::Find("Ground")->GetComponent<BoxCollider>());
    Seconds(1.5);
    EXPECT_LT(a->transform()->position().y, -3.0f) << "the ignored pair passes";
}

TEST_F(PhysicsTest, OriginShiftMovesBodiesExactlyAndKeepsMotion) {
    Ground();
    GameObject* box = Box("Box", {1, 3, 2});
    box->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    Frame(10);
    Vector3 before = box->transform()->position();
    Vector3 v = box->GetComponent<Rigidbody>()->velocity();
    Engine::ShiftOrigin({-100, 0, 50});
    Vector3 after = box->transform()->position();
    // Compared without tolerance: the shift must be a plain float addition, and nothing is stepped
    // between the two readings.
    EXPECT_EQ(after.x, before.x + -100.0f);
    EXPECT_EQ(after.z, before.z + 50.0f);
    Frame(1);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().x, v.x, 0.2f) << "no teleport lost the motion";
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({-100, 10, 50}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
}

// The broadphase is moved in place at a shift: a pair that overlapped keeps
// going without an exit, every static object is met at its new place, and
// overlaps that begin after the shift are found.
TEST_F(PhysicsTest, OriginShiftKeepsOverlapsAndFindsEveryStaticAtItsNewPlace) {
    Ground();
    std::vector<GameObject*> posts;
    for (int i = 0; i < 48; ++i) {
        GameObject* post = GameObject::Create("Post" + std::to_string(i));
        post->transform()->SetPosition({-60.0f + (i % 8) * 15.0f, 1.0f, -40.0f + (i / 8) * 15.0f});
        post->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        posts.push_back(post);
    }
    auto zone = [](const char* name, const Vector3& at) {
        GameObject* z = GameObject::Create(name);
        z->transform()->SetPosition(at);
        auto* box = z->AddComponent<BoxCollider>();
        box->SetSize({4, 4, 4});
        box->SetTrigger(true);
        return z->AddComponent<TriggerLog>();
    };
    TriggerLog* home = zone("Home", {70, 1, 0});
    TriggerLog* ahead = zone("Ahead", {70, 1, 30});
    GameObject* mover = Box("Mover", {70, 1, 0});
    mover->GetComponent<Rigidbody>()->SetKinematic(true);
    Frame(5);
    ASSERT_EQ(home->events, (std::vector<std::string>{"enter:Mover"}));

    const Vector3 shift{-500.0f, 0.0f, 250.0f};
    Engine::ShiftOrigin(shift);
    const int staysBefore = home->stays;
    Frame(5);
    EXPECT_EQ(home->events, (std::vector<std::string>{"enter:Mover"})) << "no exit or second enter at the shift";
    EXPECT_GT(home->stays, staysBefore);
    for (GameObject* post : posts) {
        RaycastHit hit;
        Vector3 top = post->transform()->position() + Vector3(0.3f, 10.0f, -0.2f);
        ASSERT_TRUE(Physics::Raycast(top, Vector3::down, hit)) << post->name();
        EXPECT_EQ(hit.collider->name(), post->name());
    }
    // Driven on after the shift: out of the first zone, into the next.
    Vector3 start = mover->transform()->position();
    // The start is read after the shift, so the path is in the new coordinates. The mover is clear
    // of Home from i = 6 (3.0 along, past 2.5) and overlaps Ahead from i = 56 (28.0, past 27.5).
    // It stops at 30, in the middle of Ahead, so no exit follows there.
    for (int i = 1; i <= 60; ++i) {
        mover->transform()->SetPosition(start + Vector3(0, 0, i * 0.5f));
        Engine::Step(0.02);
    }
    EXPECT_EQ(home->events, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
    EXPECT_EQ(ahead->events, (std::vector<std::string>{"enter:Mover"}));
}

TEST_F(PhysicsTest, SameInputsGiveTheSamePosesBitForBit) {
    // The engine is initialised anew for each run; the comparison relies on that leaving nothing
    // of the first scene to affect the second.
    auto run = [this] {
        Engine::Init();
        Ground();
        std::vector<GameObject*> boxes;
        // Each box sits 0.3 and 0.2 aside from the one below, so the stack leans and topples.
        // Small differences in how contacts are solved would then grow into different poses.
        for (int i = 0; i < 8; ++i) boxes.push_back(Box("B" + std::to_string(i), {i * 0.3f, 1.0f + i * 1.1f, i * 0.2f}));
        boxes[0]->GetComponent<Rigidbody>()->SetAngularVelocity({1, 2, 3});
        Seconds(4.0);
        std::vector<float> out;
        for (auto* b : boxes) {
            Vector3 p = b->transform()->position();
            Quaternion q = b->transform()->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    auto first = run();
    auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(PhysicsTest, ConfigurableJointHoldsWithinItsAngularLimit) {
    GameObject* anchor = Box("Anchor", {0, 5, 0});
    anchor->GetComponent<Rigidbody>()->SetKinematic(true);
    GameObject* arm = Box("Arm", {0, 3, 0});
    auto* j = arm->AddComponent<ConfigurableJoint>();
    j->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    // The anchor is in the arm's own space: 2 above its centre at y = 3 is the kinematic body's
    // centre at y = 5. With linear motion locked, the arm hangs from there.
    j->SetAnchor({0, 2, 0});
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    j->SetLowAngularXLimit({-10});
    j->SetHighAngularXLimit({10});
    j->SetAngularYMotion(ConfigurableJointMotion::Locked);
    j->SetAngularZMotion(ConfigurableJointMotion::Locked);
    // At 5 radians a second the arm would pass 10 degrees (0.17 radians) in about 0.035 seconds,
    // so the limit has to stop it. The check at 12 leaves the solver some give.
    arm->GetComponent<Rigidbody>()->SetAngularVelocity({5, 0, 0});
    Seconds(2.0);
    float angle = Vector3::Angle(arm->transform()->up(), Vector3::up);
    EXPECT_LT(angle, 12.0f);
    EXPECT_NEAR(Vector3::Distance(arm->transform()->TransformPoint({0, 2, 0}), {0, 5, 0}), 0.0f, 0.05f);

    // A fixed joint carries a body along.
    GameObject* rider = Box("Rider", {3, 5, 0});
    rider->AddComponent<FixedJoint>()->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    Frame(2);
    for (int i = 0; i < 50; ++i) {
        anchor->transform()->SetPosition({i * 0.05f, 5, 0});
        Engine::Step(0.02);
    }
    // The last i is 49, so the anchor has moved 2.45 and the rider should be near 5.45, still at
    // height 5 although gravity acts on it.
    EXPECT_NEAR(rider->transform()->position().x, 3.0f + 49 * 0.05f, 0.1f);
    EXPECT_NEAR(rider->transform()->position().y, 5.0f, 0.1f);
}

// A lever sticking out level from a fixed pivot sags under its own weight:
// with no drive it falls to its stop, with a spring it settles where the
// spring's torque carries the weight's (m g L cos a = k a), damped to rest.
TEST_F(PhysicsTest, ConfigurableJointAngularDriveHoldsALeverAgainstItsWeight) {
    struct Case {
        float spring, damper, expectDegrees;
    };
    const float weightTorque = 1.0f * 9.81f * 1.0f;
    // Solves a = torque * cos(a) / k by feeding the result back in. With k = 60 it goes 0.1635,
    // 0.1613, 0.1614 radians, about 9.2 degrees, so 50 passes are plenty. A spring of 0 would
    // divide by zero, which is why that case states its angle directly.
    auto settle = [](float k, float torque) {
        float a = 0.0f;
        for (int i = 0; i < 50; ++i) a = torque * std::cos(a) / k;
        return a * Mathf::Rad2Deg;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 20.0f},                           // no drive: on the stop
        {112.0f, 10.0f, settle(112.0f, weightTorque)},  // about 5 degrees
        {60.0f, 8.0f, settle(60.0f, weightTorque)},     // softer: further down
    };
    for (const Case& c : cases) {
        GameObject* pivot = Box("Pivot", {0, 5, 0});
        pivot->GetComponent<Rigidbody>()->SetKinematic(true);
        // The pivot's cube ends at z = 0.5, just where the lever's begins, and contact between
        // them could disturb the angle the joint alone should give.
        pivot->GetComponent<BoxCollider>()->SetEnabled(false);
        GameObject* lever = Box("Lever", {0, 5, 1});
        auto* j = lever->AddComponent<ConfigurableJoint>();
        j->SetConnectedBody(pivot->GetComponent<Rigidbody>());
        j->SetAnchor({0, 0, -1});
        j->SetXMotion(ConfigurableJointMotion::Locked);
        j->SetYMotion(ConfigurableJointMotion::Locked);
        j->SetZMotion(ConfigurableJointMotion::Locked);
        j->SetAngularXMotion(ConfigurableJointMotion::Limited);
        j->SetLowAngularXLimit({-20});
        j->SetHighAngularXLimit({20});
        j->SetAngularYMotion(ConfigurableJointMotion::Locked);
        j->SetAngularZMotion(ConfigurableJointMotion::Locked);
        j->SetAngularXDrive({c.spring, c.damper});
        Seconds(4.0);
        const Vector3 f = lever->transform()->forward();
        // Angle has no sign, so this check is what tells sagging from rising.
        EXPECT_LT(f.y, 0.0f) << c.spring;
        EXPECT_NEAR(Vector3::Angle(f, Vector3::forward), c.expectDegrees, 1.0f) << c.spring;
        EXPECT_NEAR(Vector3::Distance(lever->transform()->TransformPoint({0, 0, -1}), {0, 5, 0}), 0.0f, 0.02f)
            << c.spring;
        // At rest: the damper has taken the swing out.
        EXPECT_LT(lever->GetComponent<Rigidbody>()->angularVelocity().magnitude(), 0.05f) << c.spring;
        // The frame lets both destructions take effect before the next case builds at the same
        // place.
        Object::Destroy(lever);
        Object::Destroy(pivot);
        Frame(1);
    }
}

}  // namespace

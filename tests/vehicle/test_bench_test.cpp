/*
 * Runs shipped vehicles through the debug panels that measure acceleration, braking, steering,
 * wheel data and suspension drops, and checks the figures against bands or exact rules. A test
 * spawns a vehicle, adds a panel, starts it with Debug() or DebugStart() and then steps the engine
 * until the panel or the vehicle reaches the awaited state. Driving input comes from held axes,
 * except in the repeatability test, which writes the controller's inputs directly. Tests that
 * measure several vehicles or repeat a run set up the engine and the fixture again each time, so
 * no state carries over between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/physics/joint.h"
#include "vehicle/cockpit.h"
#include "vehicle/test_bench/debug_vehicle_controller.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;
using VehiclePhysics::CarController;

namespace {

class TestBenchTest : public DriveFixture {
protected:
    // The panel gets a root of its own under its object before the first frame, so there is a
    // place for its texts when it starts to build them.
    template <class T>
    T* Panel() {
        GameObject* go = GameObject::Create(TypeName<T>());
        auto* p = go->AddComponent<T>();
        p->root = GameObject::Create("Root", go->transform())->transform();
        return p;
    }
    // The default of 600 s outlasts the waits made under one hold: full throttle may have to last
    // 120 s for the first run and 240 s more to reach braking speed.
    void Hold(const std::string& axis, float v, float s = 600.0f) { InputMapping::InputManager::Hold(axis, v, s); }
    // Runs frames of 0.02 s until done() or the time is up.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        // done() is asked after a step, never before the first, so a condition that already holds
        // still costs one step of 0.02 s. False means that the time ran out.
        for (float t = 0; t < limit; t += 0.02f) {
            Engine::Step(0.02);
            if (done()) return true;
        }
        return false;
    }
};

// Limits are inclusive and wide, one row per vehicle class. They catch a class that drives quite
// wrongly, not small changes in tuning.
struct BenchRow {
    const char* label;
    const char* id;
    float load;
    float accMin, accMax;      // 0 -> 60 km/h, s
    float brakeMin, brakeMax;  // 100 -> 0 km/h, m
    // Radius of the turning circle in metres, taken from the path of the vehicle's origin.
    float radiusMin, radiusMax;
};

TEST_F(TestBenchTest, ShippedClassesMeetTheirBands) {
    const BenchRow rows[] = {
        {"car", "7", 0.0f, 3.0f, 12.0f, 30.0f, 60.0f, 4.0f, 10.0f},
        {"bus", "15", 0.0f, 8.0f, 40.0f, 35.0f, 90.0f, 8.0f, 18.0f},
        {"loaded lorry", "4", 1.0f, 12.0f, 60.0f, 60.0f, 130.0f, 8.0f, 20.0f},
    };
    std::printf("%-14s %10s %14s %12s\n", "class", "0-60 km/h", "100-0 km/h", "circle");
    for (const BenchRow& r : rows) {
        // The framework calls SetUp once per test, so each further row has to renew the engine and
        // the fixture itself. Otherwise the previous vehicle would still be in the scene.
        Engine::Init();
        SetUp();
        CarController* car = Spawn(r.id, r.load);
        auto* acc = Panel<DebugVehicleControllerAcc>();
        auto* dec = Panel<DebugVehicleControllerDec>();
        auto* steer = Panel<DebugVehicleControllerSteer>();

        // The end of a run is recognised by the state None, so the panel has to be armed before
        // the wait begins.
        acc->Debug();
        Hold("Vertical", 1.0f);
        ASSERT_TRUE(RunUntil([&] { return acc->state == DebugVehicleRunPanel::State::None; }, 120.0f)) << r.label;
        float accTime = acc->t;
        // The wait ends at 99. The braking panel starts from any speed at or below 100, so it can
        // begin measuring from there.
        ASSERT_TRUE(RunUntil([&] { return car->speed >= 99.0f; }, 240.0f)) << r.label << " reaches 100 km/h";
        dec->Debug();
        Hold("Vertical", -1.0f);
        // Stopped: the run ends, or the held brake selects reverse at a standstill.
        ASSERT_TRUE(RunUntil([&] { return dec->state == DebugVehicleRunPanel::State::None || car->direction == -1; },
                             60.0f))
            << r.label;
        float brakeDistance = dec->distance;

        // Steering circle: full lock at walking pace.
        InputMapping::InputManager::ClearHolds();
        // The held brake may have left the vehicle in reverse (direction -1), so it is given a
        // second without input before the gas is applied.
        Step(1.0f);
        Hold("Vertical", 1.0f, 1.0f);  // gas at a standstill selects first again
        Step(1.0f);
        steer->Debug();
        Hold("Horizontal", 1.0f);
        Hold("Vertical", 0.25f);
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (int i = 0; i < 60 * 50; ++i) {
            // Holds of 0.1 s, renewed on each step outside the band, steer the speed back between
            // 8 and 12 km/h. Too much speed would widen the circle through tyre slip.
            if (car->speed > 12.0f) Hold("Vertical", 0.0f, 0.1f);
            else if (car->speed < 8.0f) Hold("Vertical", 0.3f, 0.1f);
            Engine::Step(0.02);
            // The first 20 of the 60 seconds are left out, because the way into the circle would
            // stretch the measured box.
            if (i > 20 * 50) {
                Vector3 p = car->transform()->position();
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
            }
        }
        // A circle's box is 2r wide in x and in z, so the two widths add up to 4r. A box of 12 m
        // by 12 m gives 24 * 0.25 = 6 m.
        float radius = ((maxX - minX) + (maxZ - minZ)) * 0.25f;
        EXPECT_FALSE(steer->data.positions.empty());
        std::printf("%-14s %9.2fs %13.1fm %11.1fm\n", r.label, accTime, brakeDistance, radius);
        EXPECT_GE(accTime, r.accMin) << r.label;
        EXPECT_LE(accTime, r.accMax) << r.label;
        EXPECT_GE(brakeDistance, r.brakeMin) << r.label;
        EXPECT_LE(brakeDistance, r.brakeMax) << r.label;
        EXPECT_GE(radius, r.radiusMin) << r.label;
        EXPECT_LE(radius, r.radiusMax) << r.label;
        InputMapping::InputManager::ClearHolds();
    }
}

// A tractor with a full trailer (40 t) on fixed inputs straight into its
// controller: throttle, curves both ways and braking, 10,000 fixed steps,
// twice: every body's pose bit for bit the same.
TEST_F(TestBenchTest, SameInputsGiveTheSamePosesOverTenThousandSteps) {
    float travelled = 0.0f, upright = 0.0f;
    // Both results outside the lambda are captured by reference. travelled is therefore cleared
    // per run, and the checks at the end see the second run's values.
    auto run = [&] {
        Engine::Init();
        SetUp();
        CarController* car = Spawn("1", 1.0f, true);
        EXPECT_TRUE(car->attachedTrailer && car->attachedTrailer->payload > 20000.0f) << "a loaded trailer";
        std::vector<float> out;
        travelled = 0.0f;
        for (int i = 0; i < 10000; ++i) {
            // A phase lasts 500 steps, or 10 s: straight on, steering at 0.6, steering at -0.4,
            // braking. Step 1700 gives 1700 / 500 = 3, so it brakes; 10,000 steps make five full
            // rounds.
            int phase = (i / 500) % 4;
            car->canControl = false;  // inputs straight into the controller
            car->gasInput = phase == 3 ? 0.0f : 1.0f;
            car->brakeInput = phase == 3 ? 1.0f : 0.0f;
            car->steerInput = phase == 1 ? 0.6f : (phase == 2 ? -0.4f : 0.0f);
            car->canControl = true;
            car->externalController = true;
            Vector3 before = car->transform()->position();
            Engine::Step(0.02);
            // Distances are added step by step, because the curves could bring the vehicle back
            // near its start and make the direct distance small.
            travelled += Vector3::Distance(car->transform()->position(), before);
        }
        for (auto* rb : FindObjectsOfType<Rigidbody>()) {
            Vector3 p = rb->transform()->position();
            Quaternion q = rb->transform()->rotation();
            // Seven floats per body, position then rotation. The bodies must be found in the same
            // order in both runs for the comparison to line up.
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        upright = car->transform()->up().y;
        return out;
    };
    auto a = run();
    auto b = run();
    ASSERT_EQ(a.size(), 21u) << "tractor, its cab and trailer";
    // memcmp compares the bits, so it even tells 0.0 from -0.0, which == does not. The loop after
    // it names the place that differs: index 9 is 7 + 2, the z position of the second body.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << "bit for bit";
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
    // It went somewhere (round its curves), upright.
    EXPECT_GT(travelled, 1000.0f);
    // The y part of the up vector is the cosine of the tilt, so 0.9 allows about 26 degrees.
    EXPECT_GT(upright, 0.9f);
}

TEST_F(TestBenchTest, RunPanelsStartAndEndByTheirRules) {
    CarController* car = Spawn("7");
    auto* acc = Panel<DebugVehicleControllerAcc>();
    auto* dec = Panel<DebugVehicleControllerDec>();
    Hold("Vertical", 1.0f);
    ASSERT_TRUE(RunUntil([&] { return car->speed >= 30.0f; }, 30.0f));
    acc->Debug();
    // Debug() only arms the panel; it takes a frame for it to look at the speed and start running.
    Frame(1);
    EXPECT_EQ(acc->state, DebugVehicleRunPanel::State::Running) << "armed while moving: starts at once";
    ASSERT_TRUE(RunUntil([&] { return acc->state == DebugVehicleRunPanel::State::None; }, 30.0f));
    EXPECT_GE(car->speed, 60.0f);
    EXPECT_EQ(acc->texts[2]->text(), "时间");
    ASSERT_TRUE(RunUntil([&] { return car->speed >= 80.0f; }, 30.0f));
    Hold("Vertical", 0.0f);
    dec->Debug();
    Frame(1);
    EXPECT_EQ(dec->state, DebugVehicleRunPanel::State::Running) << "80 is at or below 100";
    // Not controllable: the panels keep their last texts.
    std::string before = dec->texts[5]->text();
    car->canControl = false;
    Frame(5);
    EXPECT_EQ(dec->texts[5]->text(), before);
}

TEST_F(TestBenchTest, SpeedCellTruncatesAndTheWheelTableGrowsWithTheTrailer) {
    CarController* car = Spawn("7");
    auto* acc = Panel<DebugVehicleControllerAcc>();
    car->canControl = true;
    Frame(1);
    // The speed is written by hand and the panel refreshed directly, as a frame in between would
    // let the controller replace the value. Rounding would show 60 here, the speed that ends the
    // run.
    car->speed = 59.9f;
    acc->UpdateDebugContext();
    EXPECT_EQ(acc->texts[5]->text(), "59 KMH");

    EXPECT_EQ(DebugVehicleControllerTire::CellCount(car), 23);
    GameObject* tg = GameObject::Create("Trailer");
    tg->AddComponent<Rigidbody>();
    auto* trailer = tg->AddComponent<VehiclePhysics::TruckTrailer>();
    for (int i = 0; i < 4; ++i)
        trailer->wheels.push_back(GameObject::Create("W", tg->transform())->AddComponent<WheelCollider>());
    trailer->AttachTrailer(car);
    // Four trailer wheels add 20 cells, five for each wheel: 23 + 20 = 43.
    EXPECT_EQ(DebugVehicleControllerTire::CellCount(car), 43);
    // The panel is created after the trailer is attached, so its table is laid out with the
    // trailer's cells included.
    auto* tire = Panel<DebugVehicleControllerTire>();
    Frame(1);
    EXPECT_EQ(tire->cells.size(), 43u);
    EXPECT_EQ(tire->texts[0]->text(), "左前_motorTorque");
    EXPECT_EQ(tire->texts[40]->text(), "挂车轴0_左_motorTorque");
}

TEST_F(TestBenchTest, DropTestLiftsOnceAndIgnoresASecondStart) {
    CarController* car = Spawn("1");
    auto* drop = Panel<DebugVehicleControllerSuspension>();
    float y = car->transform()->position().y;
    // The lift takes effect within the call, so height and roll can be checked without a frame in
    // between.
    drop->DebugStart();
    EXPECT_NEAR(car->transform()->position().y, y + 4.0f, 1e-3f);
    EXPECT_NEAR(car->transform()->eulerAngles().z, 20.0f, 1e-2f);
    Frame(10);
    float lifted = car->transform()->position().y;
    // No frame runs between reading the height and checking it again, so a second lift would show
    // up as a full 4 m.
    drop->DebugStart();
    EXPECT_NEAR(car->transform()->position().y, lifted, 1e-3f) << "ignored while running";
    EXPECT_EQ(drop->state, DebugVehicleControllerSuspension::State::Running);
}

// The drop test on every shipped truck: lifted 4 m and rolled 20 degrees,
// the truck falls on its wheels and its cab swings on its own sprung mounts
// against the frame (the cab's point measured from the hood camera on the
// frame), then settles back within a few millimetres of where it rode.
TEST_F(TestBenchTest, DropTestShowsTheCabSwingingOnItsMountsAndSettling) {
    std::vector<std::string> ids;
    for (const auto& rec : config->GetTypeCarList(TCCarType::Truck)) ids.push_back(rec->id);
    // An empty list would skip the loop and let the test pass without dropping a single truck.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        Engine::Init();
        SetUp();
        CarController* car = Spawn(id);
        auto* cockpit = car->GetComponentInChildren<Cockpit>(true);
        ASSERT_TRUE(cockpit && cockpit->rigid) << id << ": the cab hangs on its own body";
        ASSERT_NE(cockpit->transform()->parent()->gameObject()->GetComponent<ConfigurableJoint>(), nullptr) << id;
        EXPECT_EQ(cockpit->rigid->transform()->parent(), car->transform()) << id;

        auto* drop = Panel<DebugVehicleControllerSuspension>();
        drop->fpsCamera = car->transform()->Find("HoodCamera");
        ASSERT_TRUE(drop->fpsCamera) << id;
        Frame(1);
        ASSERT_TRUE(drop->debugSuspensionPoint) << id << ": read from the truck's cab";
        // The cab's point against the frame, in the frame's own space (the
        // panel records it in the world's, where the landed truck's heading
        // turns it too).
        auto onFrame = [&] {
            // Turning the offset into the truck's space removes its heading. Without this, a 90
            // degree turn would carry an offset of (0, 0, 1) to (1, 0, 0) and look like 1.4 m of
            // cab travel.
            return car->transform()->InverseTransformDirection(drop->debugSuspensionPoint->position() -
                                                               drop->fpsCamera->position());
        };
        // The rest offset has to be taken before the start, since DebugStart() lifts and rolls the
        // truck at once.
        const Vector3 rest = onFrame();
        drop->DebugStart();
        float swing = 0.0f;
        for (int i = 0; i < 250; ++i) {  // the test's five seconds
            Engine::Step(0.02);
            // The largest distance is kept from all steps, because the cab may be back near its
            // rest position by the time the test ends.
            swing = std::max(swing, Vector3::Distance(onFrame(), rest));
        }
        EXPECT_GT(drop->data.positions.size(), 200u) << id;
        const float settled = Vector3::Distance(onFrame(), rest);
        std::printf("cab drop test, truck %s: largest cab travel %.1f mm, %.1f mm off its ride after 5 s\n",
                    id.c_str(), swing * 1000.0f, settled * 1000.0f);
        // A cab fixed rigidly to the frame would keep its offset and stay near zero, so the lower
        // limit of 2 mm proves that the mounts give.
        EXPECT_GT(swing, 0.002f) << id << ": the cab moves on its mounts";
        EXPECT_LT(swing, 0.15f) << id << ": within the mounts' stops";
        EXPECT_LT(settled, 0.005f) << id << ": sprung back level";
    }
}

}  // namespace

/*
 * Checks that a tuning record reaches the simulated car and its wheels, springs, joint and
 * gearbox. Build assembles a car holding values unlike the record's; the tuning controller loads
 * its record on waking and writes it into the vehicle at the first Frame. A readable record in
 * SaveStore goes before the asset's, and with neither the defaults apply. Upgrades are added to a
 * copy, so the base record stays as it was, and the drive mode decides whether aids and tyre
 * curves are written. The last test lets a car from the drive fixture accelerate on its tuning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/storage/player_prefs.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle/tuning/test_modification.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace Tarn::VehicleSimulationEngine::ModificationSystem;
using VehiclePhysics::CarController;
using VehiclePhysics::WheelType;

namespace {

// A four-wheeled car whose controller starts with values the tuning must
// overwrite (aids off, a seven-speed box of other ratios, a stiff spring), a
// chassis hung on a configurable joint, and the tuning controller on it.
struct TunedCar {
    // These pointers own nothing: the scene does, and they dangle once the car's game object is
    // destroyed, so a test reads them before that.
    CarController* car = nullptr;
    ModificationController* mod = nullptr;
    WheelCollider* wheels[4] = {};  // FL, FR, RL, RR
    ConfigurableJoint* joint = nullptr;
    Transform* com = nullptr;
};

class TuningTest : public VehicleTest::VehicleFixture {
protected:
    // The wheel places differ from the ones Build uses, and the axles at 1.5 and -1.3 are not
    // symmetrical, so a centre of mass computed from the wrong places shows. The id becomes part
    // of the storage key, and two assets with one id share a stored record.
    static std::shared_ptr<ModificationConfigData> Asset(const std::string& id = "bus01") {
        auto a = std::make_shared<ModificationConfigData>();
        a->id = id;
        a->flWheelPos = {-0.8f, 0.4f, 1.5f};
        a->frWheelPos = {0.8f, 0.4f, 1.5f};
        a->rlWheelPos = {-0.8f, 0.4f, -1.3f};
        a->rrWheelPos = {0.8f, 0.4f, -1.3f};
        return a;
    }

    // Built as one piece; `setup` runs before anything wakes (scene data).
    TunedCar Build(std::shared_ptr<ModificationConfigData> asset,
                   const std::function<void(ModificationController&)>& setup = {}) {
        TunedCar t;
        // Holds back waking until the scope ends as Build returns. Without it the controller would
        // wake inside AddComponent, before configData and the setup changes are in place.
        Engine::BuildScope scope;
        GameObject* root = GameObject::Create("Car");
        auto* rb = root->AddComponent<Rigidbody>();
        rb->SetMass(1200);
        rb->SetDrag(0.3f);
        const char* names[] = {"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create(names[i], root->transform());
            w->transform()->SetLocalPosition({i % 2 ? 1.0f : -1.0f, 0.5f, i < 2 ? 2.0f : -2.0f});
            t.wheels[i] = w->AddComponent<WheelCollider>();
            // The brace order is extremum slip, extremum value, asymptote slip, asymptote value,
            // stiffness. ExpectCurve takes the two values first and the slips after them, so the
            // numbers cannot be copied across unchanged.
            t.wheels[i]->SetForwardFriction({0.4f, 1.0f, 0.8f, 0.5f, 1.3f});
            t.wheels[i]->SetSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, 0.9f});
            t.wheels[i]->SetSuspensionSpring({35000, 4500, 0.5f});
        }
        t.com = GameObject::Create("COM", root->transform())->transform();
        GameObject* frame = GameObject::Create("Frame", root->transform());
        frame->AddComponent<Rigidbody>()->SetMass(100);
        t.joint = frame->AddComponent<ConfigurableJoint>();
        t.joint->SetConnectedBody(rb);
        t.joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
        // Bounciness and contact distance differ between the two limits, so swapping them or
        // writing a fresh limit struct would be noticed.
        t.joint->SetLowAngularXLimit({-3.0f, 0.2f, 0.05f});
        t.joint->SetHighAngularXLimit({3.0f, 0.3f, 0.06f});
        GameObject::Create(ModificationController::ChassisName, frame->transform());

        t.car = root->AddComponent<CarController>();
        t.car->FrontLeftWheelCollider = t.wheels[0];
        t.car->FrontRightWheelCollider = t.wheels[1];
        t.car->RearLeftWheelCollider = t.wheels[2];
        t.car->RearRightWheelCollider = t.wheels[3];
        t.car->COM = t.com;
        // Opposite to what the default record asks for, like the down force and FWD below, so that
        // a skipped write fails a check instead of matching by chance.
        t.car->ABS = t.car->ESP = t.car->TCS = false;
        t.car->downForce = 50.0f;
        t.car->wheelTypeChoice = WheelType::FWD;
        t.mod = root->AddComponent<ModificationController>();
        t.mod->configData = std::move(asset);
        if (setup) setup(*t.mod);
        return t;
    }
};

// Tells the values that tuning writes from the ones it leaves alone: extremum and asymptote may be
// set, while both slips and the stiffness come from Build.
void ExpectCurve(const WheelFrictionCurve& c, float extremum, float asymptote, float extremumSlip,
                 float asymptoteSlip, float stiffness, const std::string& what) {
    EXPECT_FLOAT_EQ(c.extremumValue, extremum) << what;
    EXPECT_FLOAT_EQ(c.asymptoteValue, asymptote) << what;
    EXPECT_FLOAT_EQ(c.extremumSlip, extremumSlip) << what << ": the curve's other values stay";
    EXPECT_FLOAT_EQ(c.asymptoteSlip, asymptoteSlip) << what;
    EXPECT_FLOAT_EQ(c.stiffness, stiffness) << what;
}

TEST_F(TuningTest, DefaultRecordAtStartWritesEveryValueIntoTheVehicle) {
    TunedCar t = Build(Asset());
    // Loading and its log line belong to waking, so they are there before the first Frame. The
    // values in the vehicle change at start.
    EXPECT_TRUE(Debug::HistoryContains("数据数据bus01"));
    EXPECT_EQ(t.mod->carController.get(), t.car);
    EXPECT_EQ(t.mod->data.ModificationController(), t.mod);
    Frame();  // start

    Rigidbody* rb = t.car->rigid();
    EXPECT_FLOAT_EQ(rb->mass(), 300.0f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.01f);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(t.car->maxspeed, 80.0f);
    EXPECT_FLOAT_EQ(t.car->engineTorque, 200.0f);
    EXPECT_EQ(t.car->wheelTypeChoice, WheelType::RWD);
    EXPECT_FLOAT_EQ(t.car->brakeTorque, 1500.0f);
    EXPECT_FLOAT_EQ(t.car->gearShiftingDelay, 0.7f);
    EXPECT_FALSE(t.car->useTurbo);
    EXPECT_FLOAT_EQ(t.car->finalRatio, 5.0f);
    EXPECT_TRUE(t.car->ABS && t.car->ESP && t.car->TCS);
    EXPECT_FLOAT_EQ(t.car->downForce, 0.0f);
    EXPECT_FLOAT_EQ(t.car->maxEngineRPM, 8000.0f);
    EXPECT_FLOAT_EQ(t.car->clutchInertia, 0.1f);
    EXPECT_FALSE(t.car->useRevLimiter);
    EXPECT_EQ(t.car->totalGears, 7);
    EXPECT_EQ(t.car->gearRatios, (std::vector<float>{3.2f, 1.91f, 1.53f, 1.27f, 0.9f, 0.6f, 0.45f}));
    EXPECT_FLOAT_EQ(t.car->steerAngle, 33.0f);

    const Vector3 assetPos[] = {{-0.8f, 0.4f, 1.5f}, {0.8f, 0.4f, 1.5f}, {-0.8f, 0.4f, -1.3f}, {0.8f, 0.4f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        const std::string w = "wheel " + std::to_string(i);
        // At grip 1 the forward curve gets 0.8 and 0.48, the sideways one 0.8 and 0.64. These
        // replace Build's 1.0 with 0.5 and 1.0 with 0.75 and are not scaled from them.
        ExpectCurve(t.wheels[i]->forwardFriction(), 0.8f, 0.48f, 0.4f, 0.8f, 1.3f, w + " forward");
        ExpectCurve(t.wheels[i]->sidewaysFriction(), 0.8f, 0.64f, 0.2f, 0.5f, 0.9f, w + " sideways");
        EXPECT_FLOAT_EQ(t.wheels[i]->suspensionDistance(), 0.5f) << w;
        JointSpring s = t.wheels[i]->suspensionSpring();
        // One stiffness places all three spring values between a hard and a soft end. With 200000
        // at 0 and 20000 at 1, 92000 fits 0.6; so do the damper, 6000 - 0.6 x 5000 = 3000, and the
        // target, 1 - 0.6 = 0.4.
        EXPECT_FLOAT_EQ(s.spring, 92000.0f) << w;
        EXPECT_FLOAT_EQ(s.damper, 3000.0f) << w;
        EXPECT_FLOAT_EQ(s.targetPosition, 0.4f) << w;
        EXPECT_FLOAT_EQ(t.wheels[i]->camber(), 3.0f) << w;
        EXPECT_EQ(t.wheels[i]->transform()->localPosition(), assetPos[i]) << w;
    }
    // Height 0.1 of 1; halfway between the rear (-1.3) and the front (1.5) axle.
    EXPECT_NEAR(t.com->localPosition().y, 0.1f, 1e-5f);
    // -1.3 + 0.5 x (1.5 + 1.3) = 0.1, equal to the height by coincidence. The comparison allows
    // for rounding in that sum.
    EXPECT_NEAR(t.com->localPosition().z, 0.1f, 1e-5f);
    // The chassis joint's pitch limits; bounciness and contact distance stay.
    EXPECT_FLOAT_EQ(t.joint->lowAngularXLimit().limit, -1.0f);
    // The two limits keep a window of 2 whose middle follows the centre of mass: 0 at half way, 7
    // over the rear axle and -7 over the front one, as the table in the next test checks.
    EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().limit, 1.0f);
    EXPECT_FLOAT_EQ(t.joint->lowAngularXLimit().bounciness, 0.2f);
    EXPECT_FLOAT_EQ(t.joint->lowAngularXLimit().contactDistance, 0.05f);
    EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().bounciness, 0.3f);
    EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().contactDistance, 0.06f);
}

TEST_F(TuningTest, TableOfTuningValuesAndWhatTheySet) {
    struct Case {
        const char* name;
        std::function<void(ModificationRuntimeData&)> tune;
        std::function<void(const TunedCar&)> check;
    };
    const Case cases[] = {
        {"hardest suspension (stiffness 0)", [](auto& d) { d.frontSuspensionStiffness = d.rearSuspensionStiffness = 0; },
         [](const TunedCar& t) {
             JointSpring s = t.wheels[3]->suspensionSpring();
             EXPECT_FLOAT_EQ(s.spring, 200000.0f);
             EXPECT_FLOAT_EQ(s.damper, 6000.0f);
             EXPECT_FLOAT_EQ(s.targetPosition, 1.0f);
         }},
        {"front soft, rear default", [](auto& d) { d.frontSuspensionStiffness = 1; },
         [](const TunedCar& t) {
             EXPECT_FLOAT_EQ(t.wheels[0]->suspensionSpring().spring, 20000.0f);
             EXPECT_FLOAT_EQ(t.wheels[1]->suspensionSpring().damper, 1000.0f);
             EXPECT_FLOAT_EQ(t.wheels[1]->suspensionSpring().targetPosition, 0.0f);
             EXPECT_FLOAT_EQ(t.wheels[2]->suspensionSpring().spring, 92000.0f);
         }},
        {"axle grips", [](auto& d) { d.frontGrip = 1.5f, d.rearGrip = 0.5f; },
         [](const TunedCar& t) {
             // Grip multiplies the default curve values: 1.5 x 0.8 = 1.2 and 1.5 x 0.64 = 0.96 in
             // front, 0.5 x 0.48 = 0.24 and 0.5 x 0.8 = 0.4 behind.
             EXPECT_FLOAT_EQ(t.wheels[1]->forwardFriction().extremumValue, 1.2f);
             EXPECT_FLOAT_EQ(t.wheels[1]->sidewaysFriction().asymptoteValue, 0.96f);
             EXPECT_FLOAT_EQ(t.wheels[2]->forwardFriction().asymptoteValue, 0.24f);
             EXPECT_FLOAT_EQ(t.wheels[2]->sidewaysFriction().extremumValue, 0.4f);
         }},
        {"track widened by wheel offsets", [](auto& d) { d.frontWheelOffset = 0.2f, d.rearWheelOffset = -0.1f; },
         [](const TunedCar& t) {
             // An offset moves both wheels of an axle outward: the left from -0.8 to -1.0, the
             // right from 0.8 to 1.0. A negative one narrows the track, here to 0.7 a side.
             EXPECT_FLOAT_EQ(t.wheels[0]->transform()->localPosition().x, -1.0f);
             EXPECT_FLOAT_EQ(t.wheels[1]->transform()->localPosition().x, 1.0f);
             EXPECT_FLOAT_EQ(t.wheels[2]->transform()->localPosition().x, -0.7f);
             EXPECT_FLOAT_EQ(t.wheels[3]->transform()->localPosition().x, 0.7f);
             EXPECT_FLOAT_EQ(t.wheels[3]->transform()->localPosition().z, -1.3f);
         }},
        {"cambers and suspension travel",
         [](auto& d) { d.frontWheelCamber = -2, d.rearWheelCamber = 1, d.rearSuspensionDistance = 0.3f; },
         [](const TunedCar& t) {
             EXPECT_FLOAT_EQ(t.wheels[0]->camber(), -2.0f);
             EXPECT_FLOAT_EQ(t.wheels[3]->camber(), 1.0f);
             EXPECT_FLOAT_EQ(t.wheels[1]->suspensionDistance(), 0.5f);
             EXPECT_FLOAT_EQ(t.wheels[2]->suspensionDistance(), 0.3f);
         }},
        {"centre of mass over the rear axle", [](auto& d) { d.comZ = 0, d.comY = 0.5f; },
         [](const TunedCar& t) {
             EXPECT_EQ(t.com->localPosition(), Vector3(0, 0.5f, -1.3f));
             EXPECT_FLOAT_EQ(t.joint->lowAngularXLimit().limit, 6.0f);
             EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().limit, 8.0f);
         }},
        {"centre of mass over the front axle, above the top", [](auto& d) { d.comZ = 1, d.comY = 3; },
         [](const TunedCar& t) {
             // A height of 3 is cut to 1. comZ runs from 0 at the rear axle to 1 at the front one,
             // so the result is the front's 1.5.
             EXPECT_EQ(t.com->localPosition(), Vector3(0, 1.0f, 1.5f));
             EXPECT_FLOAT_EQ(t.joint->lowAngularXLimit().limit, -8.0f);
             EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().limit, -6.0f);
         }},
        {"five gears", [](auto& d) { d.gearRatios = {3.5f, 2.2f, 1.4f, 1.0f, 0.8f}; },
         [](const TunedCar& t) {
             EXPECT_EQ(t.car->totalGears, 5);
             EXPECT_EQ(t.car->gearRatios.size(), 5u);
             EXPECT_FLOAT_EQ(t.car->gearRatios[4], 0.8f);
         }},
        {"drive layout, turbo, final ratio, steering",
         [](auto& d) { d.wheelType = WheelType::AWD, d.useTurbo = true, d.finalRatio = 3.1f, d.steerAngle = 40; },
         [](const TunedCar& t) {
             EXPECT_EQ(t.car->wheelTypeChoice, WheelType::AWD);
             EXPECT_TRUE(t.car->useTurbo);
             EXPECT_FLOAT_EQ(t.car->finalRatio, 3.1f);
             EXPECT_FLOAT_EQ(t.car->steerAngle, 40.0f);
         }},
        {"aids off in Racing", [](auto& d) { d.useABS = false, d.useESP = true, d.useTCS = false; },
         [](const TunedCar& t) {
             EXPECT_FALSE(t.car->ABS);
             EXPECT_TRUE(t.car->ESP);
             EXPECT_FALSE(t.car->TCS);
         }},
        {"drag and mileage carried, not applied", [](auto& d) { d.drag = 2, d.mileAge = 1, d.mass = 4500; },
         [](const TunedCar& t) {
             // 0.01 is neither the record's 2 nor Build's 0.3: the controller writes a drag of its
             // own.
             EXPECT_FLOAT_EQ(t.car->rigid()->drag(), 0.01f);
             EXPECT_FLOAT_EQ(t.car->rigid()->mass(), 4500.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new asset for each case keeps one tuning from leaking into the next. They can share
        // the id because loading stores nothing.
        auto asset = Asset();
        c.tune(asset->runtimeData);
        TunedCar t = Build(asset);
        Frame();
        c.check(t);
        Object::DestroyImmediate(t.car->gameObject());
    }
}

TEST_F(TuningTest, UpgradesAddToACopyInOrder) {
    ModificationUpgradeData engine;
    engine.maxSpeed = 10;
    engine.brake = 500;
    ModificationUpgradeData tyres;
    tyres.frontGrip = 0.25f;
    tyres.torque = 50;
    tyres.shiftTime = -0.2f;
    // The upgrades are handed over in setup, so the apply at start already includes them: 80 + 10
    // for speed, 1500 + 500 for brakes, 0.7 - 0.2 for the shift time.
    TunedCar t = Build(Asset(), [&](ModificationController& m) { m.SetUpgradeData({engine, tyres}); });
    Frame();
    EXPECT_FLOAT_EQ(t.car->maxspeed, 90.0f);
    EXPECT_FLOAT_EQ(t.car->brakeTorque, 2000.0f);
    EXPECT_FLOAT_EQ(t.car->engineTorque, 250.0f);
    EXPECT_FLOAT_EQ(t.car->gearShiftingDelay, 0.5f);
    EXPECT_FLOAT_EQ(t.wheels[0]->forwardFriction().extremumValue, 1.0f);  // (1 + 0.25) x 0.8
    EXPECT_FLOAT_EQ(t.wheels[2]->forwardFriction().extremumValue, 0.8f);
    // Power is worked out from top speed: (90 - 105) x 5 x 1.3596216 = -101.97. The 90 is the
    // upgraded speed, base and engine together.
    EXPECT_NEAR(t.mod->upgradedData.power(), -101.97162f, 1e-3f) << "negative below 105 km/h";
    EXPECT_FLOAT_EQ(t.mod->data.maxSpeed, 80.0f) << "the base record stays";

    // A second change starts again from the base record, not from the last result.
    t.mod->ApplyChange();
    EXPECT_FLOAT_EQ(t.car->maxspeed, 90.0f);

    // Power and top speed convert both ways.
    ModificationUpgradeData u;
    u.SetPower(ModificationConstants::PowerOf(150));
    EXPECT_NEAR(u.maxSpeed, 150.0f, 1e-3f);
    EXPECT_NEAR(u.power(), 45 * 5 * 1.3596216f, 1e-2f);
}

TEST_F(TuningTest, DriftKeepsTheVehiclesAidsAndTyresButAppliesTheRest) {
    // The mode has to be set before the start, since applying the record consults it.
    TunedCar t = Build(Asset(), [](ModificationController& m) { m.driveMode = DriveMode::Drift; });
    Frame();
    EXPECT_FALSE(t.car->ABS || t.car->ESP || t.car->TCS);
    // These are Build's own curve numbers, and the aids stay off though the default record turns
    // them on. Mass, springs, steering and the joint are tuned as in Racing.
    ExpectCurve(t.wheels[0]->forwardFriction(), 1.0f, 0.5f, 0.4f, 0.8f, 1.3f, "forward");
    ExpectCurve(t.wheels[3]->sidewaysFriction(), 1.0f, 0.75f, 0.2f, 0.5f, 0.9f, "sideways");
    EXPECT_FLOAT_EQ(t.car->rigid()->mass(), 300.0f);
    EXPECT_FLOAT_EQ(t.wheels[3]->suspensionSpring().spring, 92000.0f);
    EXPECT_FLOAT_EQ(t.car->steerAngle, 33.0f);
    EXPECT_FLOAT_EQ(t.joint->highAngularXLimit().limit, 1.0f);
}

TEST_F(TuningTest, StoredRecordOverridesTheAssetAndSurvivesARestart) {
    // Nothing stored: the asset's record.
    auto asset = Asset("truck07");
    asset->runtimeData.maxSpeed = 120;
    TunedCar first = Build(asset);
    Frame();
    EXPECT_FLOAT_EQ(first.car->maxspeed, 120.0f);
    // The key is "modification_data_" plus the asset's id. There is no entry until Serialize runs,
    // so a later change to the asset still reaches a vehicle that was not saved.
    EXPECT_FALSE(SaveStore::KeyExists("modification_data_truck07")) << "loading stores nothing";

    // Editing the record does not touch the car; that takes an ApplyChange. Serialize stores the
    // edited record first, which shows that saving does not depend on applying.
    first.mod->data.torque = 640;
    first.mod->data.gearRatios = {4, 2, 1};
    first.mod->data.useABS = false;
    first.mod->data.wheelType = WheelType::BIASED;
    first.mod->Serialize();
    // The record applies its own change through the controller that owns it.
    first.mod->data.ApplyChange();
    EXPECT_FLOAT_EQ(first.car->engineTorque, 640.0f);
    // The first car goes before the reload, so the second can only learn the values from the
    // store.
    Object::DestroyImmediate(first.car->gameObject());

    SaveStore::Reload();  // a restart
    TunedCar second = Build(Asset("truck07"));
    Frame();
    EXPECT_FLOAT_EQ(second.car->maxspeed, 120.0f) << "the stored copy, not the fresh asset";
    EXPECT_FLOAT_EQ(second.car->engineTorque, 640.0f);
    EXPECT_EQ(second.car->totalGears, 3);
    EXPECT_FALSE(second.car->ABS);
    EXPECT_EQ(second.car->wheelTypeChoice, WheelType::BIASED);

    // Another vehicle's asset reads its own key.
    TunedCar other = Build(Asset("bus02"));
    Frame();
    EXPECT_FLOAT_EQ(other.car->maxspeed, 80.0f);
}

TEST_F(TuningTest, UnreadableStoredRecordFallsBackToTheAsset) {
    // The first and third texts hold usable numbers, 900 and 10, yet a record is taken whole or
    // not at all: the mass must come out as the asset's 2100.
    const char* stored[] = {R"({"mass": 900})",                       // fields missing
                            R"("fast")",                              // not a record
                            R"({"mass": "heavy", "maxSpeed": 10})"};  // a field of the wrong kind
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        SaveStore::SaveJson("modification_data_van", nlohmann::json::parse(text));
        auto asset = Asset("van");
        asset->runtimeData.mass = 2100;
        TunedCar t = Build(asset);
        Frame();
        EXPECT_FLOAT_EQ(t.car->rigid()->mass(), 2100.0f);
        Object::DestroyImmediate(t.car->gameObject());
    }
    // A wheel layout outside the package's four reads as unreadable too.
    nlohmann::json j = ModificationRuntimeData();
    // The record is complete apart from this value, so the rejection can only be due to the
    // layout. RWD is then the asset's default, where Build had set FWD.
    j["wheelType"] = 7;
    SaveStore::SaveJson("modification_data_van", j);
    TunedCar t = Build(Asset("van"));
    Frame();
    EXPECT_EQ(t.car->wheelTypeChoice, WheelType::RWD);
}

TEST_F(TuningTest, WithoutAssetOrCarControllerNothingBreaks) {
    // No asset: the default record, no log line, the wheels keep their places.
    TunedCar t = Build(nullptr);
    Frame();
    EXPECT_FALSE(Debug::HistoryContains("数据数据"));
    EXPECT_FLOAT_EQ(t.car->maxspeed, 80.0f);
    EXPECT_EQ(t.wheels[0]->transform()->localPosition(), Vector3(-1.0f, 0.5f, 2.0f));
    // Build's axles stand at 2 and -2, and their middle is 0.
    EXPECT_NEAR(t.com->localPosition().z, 0.0f, 1e-5f) << "between the axles where they stand";
    // With no asset there is no id to form a key from, so saving logs a line instead of storing.
    t.mod->Serialize();
    EXPECT_TRUE(Debug::HistoryContains("no tuning asset, nothing stored"));

    // No car controller: the change does nothing.
    ModificationController* lone = nullptr;
    {
        Engine::BuildScope scope;
        lone = GameObject::Create("Lone")->AddComponent<ModificationController>();
        lone->configData = Asset();
    }
    Frame();
    lone->ApplyChange();
    EXPECT_FALSE(lone->carController);
}

TEST_F(TuningTest, RecordCopiesEveryValueButNotItsOwner) {
    ModificationRuntimeData a;
    a.mass = 777;
    a.gearRatios = {2, 1};
    a.comZ = 0.9f;
    a.useESP = false;
    a.rearWheelOffset = 0.3f;
    TunedCar t = Build(Asset());
    a.SetModificationController(t.mod);
    ModificationRuntimeData b(a);
    // The copy starts without an owner, so applying it cannot write into the car that belongs to
    // the first record's controller.
    EXPECT_EQ(b.ModificationController(), nullptr);
    EXPECT_EQ(nlohmann::json(b), nlohmann::json(a));
    b.gearRatios[0] = 9;
    EXPECT_FLOAT_EQ(a.gearRatios[0], 2.0f) << "a new array";
    b.ApplyChange();  // no owner: nothing
}

class CountingControlSetting : public ControlSettingBase {
public:
    // Declaring a copy constructor removes the implicit default one, so both are spelled out.
    CountingControlSetting() = default;
    CountingControlSetting(const CountingControlSetting&) = default;
    int applied = 0;
    void ApplyControlChange() override { ++applied; }
};

TEST_F(TuningTest, TestButtonsSwitchTheStoredDriveMode) {
    GameObject* go = GameObject::Create("Settings");
    auto* settings = go->AddComponent<CountingControlSetting>();
    // The settings component is added first because the buttons look for it while being added: the
    // link is checked right below, with no Frame between.
    auto* buttons = go->AddComponent<TestModification>();
    EXPECT_EQ(buttons->controlSetting.get(), settings);
    buttons->SetDrive();
    EXPECT_EQ(settings->driveMode(), DriveMode::Drift);
    EXPECT_EQ(settings->applied, 1);
    // Drops what memory holds, so the 1 for Drift can only have come from the store.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("DriveMode", -1), 1) << "stored at once";
    buttons->SetSimulator();
    EXPECT_EQ(settings->driveMode(), DriveMode::Racing);
    EXPECT_EQ(settings->applied, 2);

    auto* lone = GameObject::Create("NoSettings")->AddComponent<TestModification>();
    lone->SetDrive();
    EXPECT_TRUE(Debug::HistoryContains("no ControlSettingBase"));
}

}  // namespace

namespace {

class TunedDriveTest : public VehicleTest::DriveFixture {};

TEST_F(TunedDriveTest, AShippedCarDrivesOnItsTuning) {
    CarController* car = Spawn("7");
    car->externalController = true;
    auto asset = std::make_shared<ModificationConfigData>();
    asset->id = "car7";
    // The tuning writes wheel places from the asset, so the car's own are copied in; otherwise the
    // wheels would leave the spots where the spawned car has them.
    asset->flWheelPos = car->FrontLeftWheelCollider->transform()->localPosition();
    asset->frWheelPos = car->FrontRightWheelCollider->transform()->localPosition();
    asset->rlWheelPos = car->RearLeftWheelCollider->transform()->localPosition();
    asset->rrWheelPos = car->RearRightWheelCollider->transform()->localPosition();
    asset->runtimeData.mass = 1400;
    asset->runtimeData.maxSpeed = 50;
    asset->runtimeData.torque = 300;
    asset->runtimeData.gearRatios = {3.5f, 2.1f, 1.4f, 1.05f, 0.85f};
    {
        Engine::BuildScope scope;
        // configData is set in the same scope, so the controller wakes with it when the block
        // closes.
        car->gameObject()->AddComponent<ModificationController>()->configData = asset;
    }
    Step(1.0f);  // start and settle on the tuned springs
    EXPECT_EQ(car->WheelGroundedCount(), 4);
    car->gasInput = 1.0f;
    float top = 0.0f;
    // 1500 steps of 0.02 make 30 simulated seconds. The peak is kept rather than the last speed,
    // so overshooting the tuned 50 counts against the upper bound.
    for (int i = 0; i < 1500; ++i) {
        Step(0.02f);
        top = std::max(top, car->speed);
    }
    EXPECT_GT(top, 45.0f) << "it gets going";
    EXPECT_LT(top, 53.0f) << "and holds the tuned top speed";
    EXPECT_EQ(car->WheelGroundedCount(), 4);
}

}  // namespace

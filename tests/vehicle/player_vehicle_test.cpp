/*
 * Checks what the Player component does for a spawned vehicle: lights, body colliders, seats,
 * doors and teleporting, plus the truck's reaction to a trailer. The tests change CarController
 * fields or call Player directly, step the engine where the result depends on an update, and read
 * back scene objects. Player::Instance refers to the vehicle just spawned, so Spawn has to come
 * first. Several tests destroy or disable parts midway, so the order of steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "framework/templates/event_handler.h"
#include "platform/core/debug.h"
#include "vehicle/door_animation.h"
#include "vehicle/player.h"
#include "vehicle/truck.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;

namespace {

class PlayerVehicleTest : public DriveFixture {};

TEST_F(PlayerVehicleTest, LightsFollowBrakeAndDirectionAndSettersRespectMissingObjects) {
    auto* car = Spawn("7");
    Player* p = Player::Instance();
    ASSERT_EQ(p, car->GetComponent<Player>());
    ASSERT_TRUE(p->brakeLight && p->reverseLight);
    car->canControl = false;  // the bridge leaves the inputs alone
    car->brakeInput = 0.5f;
    Frame(1);
    EXPECT_TRUE(p->brakeLight->activeSelf());
    car->brakeInput = 0.0f;
    car->direction = -1;
    Frame(1);
    EXPECT_FALSE(p->brakeLight->activeSelf());
    EXPECT_TRUE(p->reverseLight->activeSelf());

    // The front light drives the back light too; the back light alone does not.
    p->SetFrontLight(true);
    EXPECT_TRUE(p->frontLight->activeSelf());
    EXPECT_TRUE(p->backLight->activeSelf());
    p->SetBackLight(false);
    EXPECT_TRUE(p->frontLight->activeSelf());
    p->SetFrontLight(false);
    EXPECT_FALSE(p->backLight->activeSelf());

    // Hazards need both signals.
    Object::DestroyImmediate(p->signalRight.get());
    p->SetHazardLights(true);
    EXPECT_FALSE(p->signalLeft->activeSelf());

    // A model without the brake and reverse lights runs on.
    Object::DestroyImmediate(p->brakeLight.get());
    Object::DestroyImmediate(p->reverseLight.get());
    car->brakeInput = 1.0f;
    // No expectation follows: the point is that updates with the brake pressed and both lights
    // destroyed do not fail.
    Frame(3);
}

TEST_F(PlayerVehicleTest, BodyCollidersSkipWheelsAndRebuildOnlyWhenTheFirstIsDisabled) {
    Spawn("7");
    Player* p = Player::Instance();
    auto list = p->BodyColliders();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->gameObject()->tag(), "Player");
    for (auto& c : list) EXPECT_EQ(dynamic_cast<WheelCollider*>(c.get()), nullptr);

    // A second body collider disabled: the stored list stands.
    GameObject* extra = GameObject::Create("Bumper", p->transform());
    extra->AddComponent<BoxCollider>();
    // The collider list is cached, so a collider added after the spawn is counted only once the
    // search is run again.
    p->FindColliders();
    ASSERT_EQ(p->BodyColliders().size(), 2u);
    extra->GetComponent<BoxCollider>()->SetEnabled(false);
    // Only the first entry is tested for being enabled, so the list may still hold disabled
    // colliders: here 2 entries, 1 of them disabled.
    EXPECT_EQ(p->BodyColliders().size(), 2u);
    // The first one disabled: rebuilt without the disabled ones.
    p->BodyColliders()[0]->SetEnabled(false);
    EXPECT_TRUE(p->BodyColliders().empty());
}

TEST_F(PlayerVehicleTest, TrailerAttachAndDetachSetTorqueCentreOfMassAndRaiseEvents) {
    auto* car = Spawn("1");
    ::Truck* truck = car->GetComponent<::Truck>();
    ASSERT_TRUE(truck);
    car->brakeTorque = 1234.0f;  // whatever the model started with
    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void Attached(VehiclePhysics::TruckTrailer*) { seen.push_back("attach"); }
        void Detached(VehiclePhysics::TruckTrailer*) { seen.push_back("detach"); }
    };
    auto* l = GameObject::Create("Listener")->AddComponent<Listener>();
    // Register before attaching, or the first event would be missed.
    Tarn::Utility::EventHandler::RegisterEvent(car->gameObject(), "OnAttachedTrailer", Bind(l, &Listener::Attached));
    Tarn::Utility::EventHandler::RegisterEvent(car->gameObject(), "OnDetachTrailer", Bind(l, &Listener::Detached));

    auto* trailer = VehicleModelBuilder::AttachNewTrailer(car, config->truckBodyList.front().get(), 0.0f);
    ASSERT_TRUE(trailer && trailer->attached());
    EXPECT_EQ(car->attachedTrailer.get(), trailer);
    // Attaching switches the controller to the truck's loaded brake torque and moves the centre of
    // mass to the loaded position; the 1234 set above must be gone.
    EXPECT_EQ(car->brakeTorque, static_cast<float>(truck->brakeTorqueLoad));
    EXPECT_LT(Vector3::Distance(car->COM->position(), truck->COMLoad->position()), 1e-4f);

    // Let the physics run before measuring, so that the joint itself is tested and not just the
    // placement at attach time.
    Step(2.0f);
    EXPECT_LT(Vector3::Distance(trailer->transform()->TransformPoint(trailer->hitch),
                                car->transform()->TransformPoint(VehicleModelBuilder::FifthWheel(car->gameObject()))),
              0.1f)
        << "the hitch stays on the fifth wheel";

    // The bridge's detach button.
    InputMapping::InputManager::Hold("TrailerAttachDetach", 1.0f, 0.05f);
    Frame(2);
    EXPECT_FALSE(trailer->attached());
    EXPECT_EQ(car->attachedTrailer.get(), nullptr);
    // Detaching takes the truck's own unloaded torque. It does not bring back the 1234 the
    // controller had before the trailer came.
    EXPECT_EQ(car->brakeTorque, static_cast<float>(truck->brakeTorque));
    EXPECT_LT(Vector3::Distance(car->COM->position(), truck->COM->position()), 1e-4f);
    // Exactly two entries: the press detached once and did not attach the trailer again while the
    // button was held.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"attach", "detach"}));
}

TEST_F(PlayerVehicleTest, SeatsAndDoorsOutOfRangeAreLoggedAndChangeNothing) {
    auto* bus = Spawn("15");
    Player* p = Player::Instance();
    // Read before any seat is handed out; the loop takes this many, and the next request must
    // fail.
    size_t free = p->seats.size();
    ASSERT_GT(free, 0u);
    for (size_t i = 0; i < free; ++i) EXPECT_NE(p->GetSeat(), nullptr);
    EXPECT_EQ(p->usedSeats.size(), free);
    // Clear the log so that whatever is found afterwards comes from the refused seat.
    Debug::ClearHistory();
    EXPECT_EQ(p->GetSeat(), nullptr);
    EXPECT_FALSE(Debug::History().empty());

    DoorAnimation* doors = p->doorAnimation();
    ASSERT_TRUE(doors);
    // DoorCount() is one past the last valid index and -1 is one before the first. Door 0 must
    // still open after both.
    doors->ToggleDoor(doors->DoorCount(), true);
    doors->ToggleDoor(-1, false);
    doors->ToggleDoor(0, true);
    EXPECT_TRUE(doors->IsOpen(0));
    (void)bus;
}

TEST_F(PlayerVehicleTest, TeleportMovesTheVehicleAndTheWorldShiftKeepsItDriving) {
    auto* car = Spawn("7");
    car->externalController = true;  // the throttle straight into the controller
    car->gasInput = 1.0f;
    Step(1.0f);
    float v = car->speed;
    ASSERT_GT(v, 10.0f);
    // The jump has to keep the velocity, which is why v is taken before it and compared at the
    // end.
    Player::Instance()->Teleport({50, 0, 50});
    Engine::Step(0.02);
    EXPECT_NEAR(car->transform()->position().x, 50.0f, 0.05f);
    // The world moves by -50 on x and z, so the car goes from x = 50 to about 0 without having
    // driven there.
    Engine::ShiftOrigin({-50, 0, -50});
    Step(0.2f);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.5f);
    // Allows a loss of up to a fifth over the jump and the shift: from 20, the speed must stay
    // above 16.
    EXPECT_GT(car->speed, v * 0.8f);
}

}  // namespace

// The vehicle's own sounds: the engine loop pitched by its revolutions on
// the player's vehicle only, the horn on its button, the indicator relay,
// and silence with the vehicle sound switch off.
#include <gtest/gtest.h>

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/input/input_mapping.h"
#include "vehicle/package/car_sounds.h"
#include "vehicle_drive_fixture.h"

namespace {

// The data path is set after the base set-up but before any test builds a vehicle, so the sound
// files are found when a vehicle's sounds are created.
class CarSoundsTest : public VehicleTest::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        Platform::Application::SetDataPath(TG_SOURCE_DATA_DIR);
    }
    static VehiclePhysics::CarSounds* Sounds(VehiclePhysics::CarController* c) {
        return c->GetComponent<VehiclePhysics::CarSounds>();
    }
};

TEST_F(CarSoundsTest, TheEngineFollowsTheRevolutionsAndTheHornItsButton) {
    VehiclePhysics::CarController* car = Spawn("1");
    auto* sounds = Sounds(car);
    ASSERT_NE(sounds, nullptr);
    Platform::AudioSource* engine = sounds->engineSound.get();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_EQ(engine->transform()->parent()->name(), "All Audio Sources");
    EXPECT_EQ(Platform::AudioLog::Count("engine"), 1);
    // Kept for comparison, because the pitch under throttle is judged against this vehicle's own
    // idle.
    float idle = engine->pitch();
    EXPECT_NEAR(idle, sounds->idlePitch, 0.1f);

    car->NGear = true;
    // The throttle is held for longer than the time stepped below, so it is still down when the
    // revolutions are read.
    InputMapping::InputManager::Hold("Vertical", 1.0f, 2.0f);
    Step(1.5f);
    EXPECT_GT(car->engineRPM, car->maxEngineRPM * 0.9f);
    // Compared with the component's own formula at the current revolutions, so retuning the pitch
    // range does not break the check.
    EXPECT_NEAR(engine->pitch(), sounds->EnginePitch(*car), 1e-4f);
    EXPECT_GT(engine->pitch(), idle * 2.0f);
    EXPECT_EQ(Platform::AudioLog::Count("engine"), 1) << "the loop started once";

    InputMapping::InputManager::Hold("Horn", 1.0f, 0.05f);
    Step(0.1f);
    // The log counts starts, so one press has to give one entry.
    EXPECT_EQ(Platform::AudioLog::Count("horn"), 1);
    car->indicatorsOn = VehiclePhysics::IndicatorsOn::Left;
    Step(0.1f);
    EXPECT_TRUE(sounds->indicatorSound->isPlaying());
    car->indicatorsOn = VehiclePhysics::IndicatorsOn::Off;
    Step(0.1f);
    EXPECT_FALSE(sounds->indicatorSound->isPlaying());

    GameSoundManager::SetVehicleSoundOpen(false);
    Step(0.1f);
    // The engine is really stopped, not just muted, which is why switching the sound on again adds
    // a second start to the log.
    EXPECT_FALSE(engine->isPlaying());
    InputMapping::InputManager::Hold("Horn", 1.0f, 0.05f);
    Step(0.1f);
    EXPECT_EQ(Platform::AudioLog::Count("horn"), 1) << "the switch silences the horn";
    GameSoundManager::SetVehicleSoundOpen(true);
    Step(0.1f);
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_EQ(Platform::AudioLog::Count("engine"), 2);
}

TEST_F(CarSoundsTest, AVehicleThatIsNotThePlayersStaysQuiet) {
    auto rec = config->GetTruckDataFromID("1");
    // Built directly from the vehicle record instead of through Spawn, so it is never made the
    // player's vehicle, as with a model on display.
    Platform::GameObject* shown = VehicleModelBuilder::Build(*rec, 0.0f);
    Step(0.5f);
    EXPECT_FALSE(Sounds(shown->GetComponent<VehiclePhysics::CarController>())->engineSound->isPlaying());
    // Checks the whole log as well, since a loop that started and stopped again would pass the
    // check on isPlaying.
    EXPECT_EQ(Platform::AudioLog::Count("engine"), 0);
}

}  // namespace

// The game scene's parts for a drive without an order and its developer
// keys, as the game builds the scene: the TruckCreater's truck is the
// player's vehicle at the start place, and the jump keys sit on the trip's
// start-up object only where they are switched on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "support/menu_scene_fixture.h"
#include "trip/game_creater.h"
#include "trip/trip_debug_keys.h"
#include "trip/truck_creater.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"

namespace {

using Platform::Input;
using Platform::KeyCode;

// Loads BSGameScene directly, with no menu before it, and checks where the player's vehicle stands
// and whether the jump keys exist and work. The fixture saves TG_DEBUG_KEYS before each test and
// puts it back afterwards, because an environment variable belongs to the whole process and would
// reach the tests that follow. A test that depends on the variable changes it first and loads the
// scene second, then reads the result through GameCreater and the active player vehicle.
class FreeDriveSceneSetUp : public TestSupport::MenuSceneTest {
protected:
    void SetUp() override {
        // The text is copied into a string because a later setenv may invalidate the pointer from
        // getenv. had_ tells an unset variable from one set to an empty text.
        if (const char* was = std::getenv("TG_DEBUG_KEYS")) before_ = was, had_ = true;
        MenuSceneTest::SetUp();
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        if (had_) setenv("TG_DEBUG_KEYS", before_.c_str(), 1);
        else unsetenv("TG_DEBUG_KEYS");
    }
    void LoadGameSceneWithoutOrder() {
        Platform::SceneManager::LoadScene("BSGameScene", Platform::LoadSceneMode::Single);
        Seconds(0.5);
    }

private:
    std::string before_;
    bool had_ = false;
};

TEST_F(FreeDriveSceneSetUp, WithoutAnOrderTheTruckCreatersTruckIsThePlayersVehicleAtTheSpawnMarker) {
    LoadGameSceneWithoutOrder();
    ASSERT_EQ(ActiveScene(), "BSGameScene");
    TruckCreater* creater = TruckCreater::Instance();
    ASSERT_NE(creater, nullptr);
    ASSERT_NE(creater->truckData, nullptr);
    ASSERT_NE(creater->vehicle(), nullptr);
    auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject(), creater->vehicle());
    ASSERT_NE(PlayerCamera::Instance(), nullptr);
    EXPECT_EQ(PlayerCamera::Instance()->chaseCamera->playerCar.get(), car);
    // The world moved so that the spawn place is near the origin.
    ASSERT_NE(GameCreater::Instance, nullptr);
    // Measured against the marker's present position, not fixed coordinates, so a shift of the
    // whole world does not matter.
    EXPECT_LT(Platform::Vector3::Distance(car->transform()->position(),
                                          GameCreater::Instance->spawn->transform()->position()),
              2.0f);
}

TEST_F(FreeDriveSceneSetUp, TheJumpKeysAreOnTheStartUpOnlyWhereSwitchedOnAndJumpThere) {
    setenv("TG_DEBUG_KEYS", "1", 1);
    LoadGameSceneWithoutOrder();
    GameCreater* creater = GameCreater::Instance;
    ASSERT_NE(creater, nullptr);
    ASSERT_NE(creater->GetComponent<TripDebugKeys>(), nullptr);
    auto* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    ASSERT_NE(car, nullptr);

    // K goes down before E and comes up after it, so E arrives as part of a K chord.
    Input::InjectKeyDown(KeyCode::K);
    Input::InjectKeyPress(KeyCode::E);
    Input::InjectKeyUp(KeyCode::K);
    Frame(2);
    // The target is 1 m above the marker and the tolerance 0.5 m, so a truck left exactly on the
    // marker, 1 m away, fails.
    const Platform::Vector3 end = creater->end->transform()->position() + Platform::Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(Platform::Vector3::Distance(car->transform()->position(), end), 0.5f);

    Input::InjectKeyDown(KeyCode::K);
    Input::InjectKeyPress(KeyCode::S);
    Input::InjectKeyUp(KeyCode::K);
    Frame(2);
    const Platform::Vector3 spawn = creater->spawn->transform()->position() + Platform::Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(Platform::Vector3::Distance(car->transform()->position(), spawn), 0.5f);
}

#ifdef NDEBUG
TEST_F(FreeDriveSceneSetUp, APlayersBuildHasNoJumpKeys) {
    // Cleared before the load, so that a value from the developer's shell cannot decide the
    // result.
    unsetenv("TG_DEBUG_KEYS");
    LoadGameSceneWithoutOrder();
    ASSERT_NE(GameCreater::Instance, nullptr);
    EXPECT_EQ(GameCreater::Instance->GetComponent<TripDebugKeys>(), nullptr);
}
#endif

}  // namespace

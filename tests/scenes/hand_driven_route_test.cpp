// The Beijing to Tianjin order driven by hand on the truck's wheels, from
// the departure centre to the arrival area: where the road shifts a cell
// sideways two diagonal chunks meet in one point only, and the chunks
// beside that point are not the road's; the ground there still carries the
// truck and its trailer, so it never drops below the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/input/input_mapping.h"
#include "platform/ui/ui_driver.h"
#include "support/menu_scene_fixture.h"
#include "trip/player_controller.h"
#include "trip/truck_event_trigger.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/navigation_manager.h"
#include "world/player_ai_controller_v2.h"
#include "world/road_network_db.h"

namespace {

using Platform::UIDriver;
using Platform::Vector3;

class HandDrivenRoute : public TestSupport::MenuSceneTest {
protected:
    void EnterGameScene() {
        LoadMenu();
        for (const char* text : {"任务地图", "北京"}) {
            ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
            Seconds(1.0);
        }
        ASSERT_TRUE(UIDriver::TapPath("MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1"))
            << UIDriver::lastError();
        Seconds(0.5);
        ASSERT_TRUE(UIDriver::TapText("开始任务")) << UIDriver::lastError();
        for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
        ASSERT_EQ(ActiveScene(), "BSGameScene");
        Seconds(0.5);
    }
};

// The pedals and the wheel: 60 km/h, steering to the point 14 m ahead on
// the route's drive spline (beyond its end, along its last tangent).
// Returns how far the truck stands below the spline's point beside it.
float Drive(VehiclePhysics::CarController* car, Platform::Splines::Spline* s) {
    Platform::Transform* t = car->transform();
    const Vector3 at = t->position();
    const float length = s->Length();
    const float here = s->GetDistance(s->GetNearestParameter(at));
    const float along = here + 14.0f;
    const Vector3 target = along <= length ? s->GetPoint(s->GetParameterAtDistance(along))
                                           : s->GetPoint(1.0f) + s->GetTangent(1.0f) * (along - length);
    const Vector3 to = target - at;
    const Vector3 fwd = t->forward();
    const float angle = std::atan2(fwd.z * to.x - fwd.x * to.z, fwd.x * to.x + fwd.z * to.z) * 57.29578f;
    InputMapping::InputManager::Hold("Horizontal", std::clamp(angle / 25.0f, -1.0f, 1.0f), 0.1f);
    InputMapping::InputManager::Hold("Vertical", car->speed < 60.0f ? 1.0f : (car->speed > 66.0f ? -0.3f : 0.0f), 0.1f);
    return s->GetPoint(s->GetParameterAtDistance(here)).y - at.y;
}

TEST_F(HandDrivenRoute, TheTruckStaysOnTheGroundAcrossEveryCornerJointToTianjin) {
    EnterGameScene();
    PlayerController* pc = PlayerController::Instance();
    Player* player = Player::Instance();
    BuildingManager* world = BuildingManager::Instance();
    ASSERT_TRUE(pc && player && world && NavigationManager::Instance());
    pc->SetGoodsLoad(true);  // the trailer coupled behind
    NavigationManager::Instance()->StartFirstNavigation();
    auto* route = player->GetComponent<PlayerAIControllerV2>();
    for (int i = 0; i < 600 && !(route && route->path()); ++i) Frame();
    ASSERT_TRUE(route && route->path());
    VehiclePhysics::CarController* car = player->carController.get();
    ASSERT_NE(car, nullptr);

    float deepest = 0;
    int diagonals = 0, last = -1;
    bool arrived = false;
    for (long i = 0; i < 60L * 3600 && !arrived; ++i) {
        Platform::Splines::Spline* s = route->path();
        if (s && s->Length() > 0) deepest = std::max(deepest, Drive(car, s));
        Frame();
        // The diagonal chunks the truck drives through.
        if (Chunck* ck = world->currentChunck.get(); ck && ck->data.id != last) {
            last = ck->data.id;
            if (ck->data.type == ChunckType::Road_135) ++diagonals;
        }
        arrived = PlayerController::Instance() &&
                  PlayerController::Instance()->currentEvent == TruckEventTrigger::TriggerType::GoodsArrave;
    }
    InputMapping::InputManager::ClearHolds();
    EXPECT_TRUE(arrived) << "driven by hand into the arrival area";
    EXPECT_GE(diagonals, 2) << "the route shifts sideways through a corner";
    EXPECT_LT(deepest, 2.5f) << "the truck dropped through the ground";
}

}  // namespace

/*
 * Starts a drive when the game scene opens with no current job. A one-shot behaviour on the
 * creater's object waits for the spawn marker and builds a TruckCreater one metre above it. It
 * then hands the vehicle to the chase camera and the navigation, moves the world and updates the
 * chunks, in that order.
 */
#include "scenes/free_drive_prefab.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "trip/trip_debug_keys.h"
#include "trip/truck_creater.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"

namespace Scenes {

namespace {

// Waits for the start-up's first frame (which places the spawn marker),
// then, when there is no current job, spawns the shown vehicle there.
class FreeDriveStart : public Platform::Behaviour {
public:
    Platform::Ref<GameCreater> creater;

protected:
    void Update() override {
        // Frames are counted only once the marker exists, so a late marker just delays the start.
        if (done_ || !creater || !creater->spawn) return;
        // The first counted update stops here with frames_ at 1; the second goes on and sets
        // done_, so a missing record or vehicle is not tried again.
        if (++frames_ < 2) return;
        done_ = true;
        if (JobsDataManager::CurrentJobData()) return;
        TruckConfig* trucks = TruckConfig::Instance();
        std::shared_ptr<TruckData> record = trucks ? trucks->CurrentShowTruckData() : nullptr;
        if (!record) return;

        Platform::Transform* marker = creater->spawn->transform();
        TruckCreater* truckCreater = nullptr;
        {
            Platform::Engine::BuildScope scope;
            Platform::GameObject* go = Platform::GameObject::Create("TruckCreater");
            go->transform()->SetPosition(marker->position() + Platform::Vector3(0.0f, 1.0f, 0.0f));
            go->transform()->SetRotation(marker->rotation());
            truckCreater = go->AddComponent<TruckCreater>();
            // Set while the build scope is still open; the vehicle is asked for only after it
            // closes.
            truckCreater->truckData = record;
        }
        Platform::GameObject* vehicle = truckCreater->vehicle();
        if (!vehicle) return;
        auto* car = vehicle->GetComponent<VehiclePhysics::CarController>();
        if (PlayerCamera* camera = PlayerCamera::Instance(); camera && camera->chaseCamera && car) {
            camera->chaseCamera->SetTarget(car);
            FitChaseToVehicle(*camera->chaseCamera, *record, false);
        }
        if (auto* nav = NavigationManager::Instance()) nav->SetPlayer(vehicle);
        // As the trip's start-up does: the world moves so that the vehicle
        // stands near the origin, and the chunks round it are built.
        Platform::Engine::ShiftOrigin(-vehicle->transform()->position() + Platform::Vector3(0.0f, 1.0f, 0.0f));
        // Comes after the shift, so it works with the moved positions: a vehicle at (500, 3, -200)
        // now stands at (0, 1, 0).
        if (auto* world = BuildingManager::Instance()) world->UpdateChunck(nullptr);
    }

private:
    int frames_ = 0;
    bool done_ = false;
};

}  // namespace

void BuildFreeDriveAndDebugKeys(GameCreater* creater) {
    Platform::GameObject* go = creater->gameObject();
    go->AddComponent<FreeDriveStart>()->creater = creater;
    if (TripDebugKeys::Enabled()) go->AddComponent<TripDebugKeys>();
}

}  // namespace Scenes

#pragma once
// A flat ground, the shipped catalogue and one catalogue vehicle built as
// the player's, driven through its controller's inputs on the fixed step.
#include <string>

#include "platform/core/prefabs.h"
#include "platform/input/input_mapping.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"
#include "vehicle_fixture.h"

namespace VehicleTest {

class DriveFixture : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        Platform::Engine::BuildScope scope;
        auto* cfg = Platform::GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        cfg->UseShippedCatalogue();
        config = cfg;
        ground = Platform::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Platform::BoxCollider>()->SetSize({20000, 1, 20000});
    }

    VehiclePhysics::CarController* Spawn(const std::string& id, float load = 0.0f, bool trailer = false) {
        auto rec = config->GetTruckDataFromID(id);
        Platform::GameObject* go = VehicleModelBuilder::Build(*rec, load);
        auto* car = go->GetComponent<VehiclePhysics::CarController>();
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car);
        if (trailer) VehicleModelBuilder::AttachNewTrailer(car, config->truckBodyList.front().get(), load);
        Step(1.0f);  // settle on the springs
        return car;
    }
    // Fixed steps of 0.02 s through the engine's frames.
    void Step(float seconds) {
        int n = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < n; ++i) Platform::Engine::Step(0.02);
    }
    static float Kmh(VehiclePhysics::CarController* c) { return c->speed; }

    TruckConfig* config = nullptr;
    Platform::GameObject* ground = nullptr;
};

}  // namespace VehicleTest

/*
 * Watches for E or S pressed while K is held and moves the player's vehicle onto the matching
 * route marker, then reseats the cab and updates the chunk world to suit. Enabled only answers
 * whether the keys are wanted; Update does not consult it, so that choice lies with whoever adds
 * the component.
 */
#include "trip/trip_debug_keys.h"

#include "vehicle/cockpit.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "trip/game_creater.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "world/building_manager.h"

using Platform::Input;
using Platform::KeyCode;

bool TripDebugKeys::Enabled() {
#ifndef NDEBUG
    return true;
#else
    const char* on = std::getenv("TG_DEBUG_KEYS");
    return on && std::strcmp(on, "1") == 0;
#endif
}

bool TripDebugKeys::MoveVehicleTo(Platform::GameObject* marker) {
    VehiclePhysics::CarController* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    if (!car || !marker) return false;
    Platform::Transform* t = car->transform();
    t->SetPosition(marker->transform()->position() + Platform::Vector3(0.0f, 1.0f, 0.0f));
    t->SetEulerAngles(marker->transform()->eulerAngles());
    // The cab hangs on a body of its own: it goes along at rest.
    for (Cockpit* cab : car->GetComponentsInChildren<Cockpit>(true)) cab->Reseat();
    if (auto* world = BuildingManager::Instance()) world->UpdateChunck(nullptr);
    Platform::Debug::Log("debug keys: vehicle moved to " + marker->name());
    return true;
}

void TripDebugKeys::Update() {
    if (!Input::GetKey(KeyCode::K)) return;
    GameCreater* creater = GameCreater::Instance;
    if (!creater) return;
    // GetKeyDown is true only on the frame of the press, so holding E or S does not move the
    // vehicle again; E wins when both go down together.
    if (Input::GetKeyDown(KeyCode::E)) MoveVehicleTo(creater->end.get());
    else if (Input::GetKeyDown(KeyCode::S)) MoveVehicleTo(creater->spawn.get());
}

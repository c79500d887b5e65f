/*
 * Registers the trip's single builder instance under the world's builder type, then creates the
 * object that carries TripPageHold while a build scope is open.
 */
#include "scenes/road_object_bindings.h"

#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "trip/road_object_builder.h"
#include "trip/trip_page_hold.h"
#include "world/env_road_objects.h"

namespace Scenes {

void SetUpRoadObjects() {
    Platform::Bindings::Bind<EnvRoadObjectBuilder>(&TripRoadObjectBuilder::Instance());
    Platform::Engine::BuildScope scope;
    Platform::GameObject::Create("TripPageHold")->AddComponent<TripPageHold>();
}

}  // namespace Scenes

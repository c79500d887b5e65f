#include "scenes/world_bindings.h"

#include "platform/core/bindings.h"
#include "trip/trip_world_links.h"
#include "world/world_host.h"

namespace Scenes {

namespace {
// Of static storage: each forwards to the live trip objects, so a binding
// never outlives what it calls.
TripPlayerVehicle playerVehicle;
TripDrivingDisplay drivingDisplay;
TripCurrentJob currentJob;
}  // namespace

void BindWorld() {
    Platform::Bindings::Bind<WorldPlayerVehicle>(&playerVehicle);
    Platform::Bindings::Bind<WorldDrivingDisplay>(&drivingDisplay);
    Platform::Bindings::Bind<WorldCurrentJob>(&currentJob);
}

}  // namespace Scenes

#pragma once
// The road objects of the chunk world (toll lanes, service-area areas,
// speed cameras, stop lines) are built by the trip, and the auto-drive
// holds at a service area's open page: set up by each scene that streams
// chunks.
namespace Scenes {
void SetUpRoadObjects();
}

#pragma once
// The traffic of the game scene: the car and pool managers, the chunk
// traffic layer with its lane paths and junction lights.
namespace Scenes {
// Creates the traffic's objects in the scene being built.
void BuildTraffic();
// Whether the runs of this process spawn traffic (the player's switch in
// the profile still decides within them). The window game always may; the
// headless runner only when asked, so that the recorded plays without
// traffic stay as they are.
void SetTrafficAllowed(bool allowed);
bool TrafficAllowed();
}  // namespace Scenes

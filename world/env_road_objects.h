#pragma once
// The road objects an environment template lists beside its road: toll
// lanes, the fuel, repair and rest areas of a service area, speed cameras
// with their warnings, and red-light stop lines. The world reads them from
// the template; the trip makes them act on the player's vehicle, through a
// builder the game scene's set-up binds.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class GameObject;
}
class Chunck;

struct EnvRoadObject {
    // "tollLane", "fuel", "fix", "rest", "speedWarning", "speedCamera" or
    // "stopLine" or "railStopLine" (short of a railway crossing's gate); a
    // builder logs and skips a kind it does not know.
    std::string kind;
    // On the road, in the chunk's space.
    Platform::Vector3 position;
    // The direction of the traffic it serves.
    Platform::Vector3 forward{0.0f, 0.0f, 1.0f};
    // Width, height and length of its area (the length along the traffic).
    Platform::Vector3 size{16.0f, 8.0f, 40.0f};
    // A speed camera's limit in km/h.
    float limit = 80.0f;
};

class EnvRoadObjectBuilder {
public:
    virtual ~EnvRoadObjectBuilder() = default;
    // Puts the objects under the chunk's environment root, which stands in
    // its place already; they go with it when the chunk streams out.
    virtual void Build(Chunck& chunck, Platform::GameObject& envRoot, const std::vector<EnvRoadObject>& objects) = 0;
};

#pragma once
// The lamps of the roadside environments: a street lamp (pole, arm and
// head) or a lamp under a canopy (bulb only). By night the head turns to its
// lit look, the bulb and its pool of light on the road show, and the bulb
// carries a lens flare that fades with the player camera's distance; by day
// a canopy lamp shows nothing at all. Each lamp switches a little after the
// sky's night flag, on its own random stream.
#include <string>

#include "platform/core/math.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

struct StreetLampPlace {
    std::string kind = "street";  // "street" or "canopy"
    // The foot of the pole, or the bulb (its pool of light lies on the
    // ground of the environment, at height 0).
    Platform::Vector3 position;
    Platform::Vector3 forward{0, 0, 1};  // the arm reaches this way
};

struct StreetLamp {
    static constexpr float kPoleHeight = 9.0f;
    static constexpr float kArmLength = 2.5f;
    // The random stream the lamps' switching delays are drawn from.
    static constexpr const char* kStream = "lamps";
    // The lamp's object tree under parent; a kind other than the two is
    // logged and built as a street lamp.
    static Platform::GameObject* Build(Platform::Transform* parent, const StreetLampPlace& place);
};

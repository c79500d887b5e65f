#pragma once
// A door leaf of the bus, driven by the bus controller's door flag: when
// the doors open the leaf swings out (local x up to openPos.x) and then
// slides along the body (local z to openPos.z); when they close it slides
// back first and then swings in.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class BusDoorController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> door;
    Platform::Vector3 openPos{0.064f, 0.0f, -0.755f};
    Platform::Vector3 moveSpeed{0.2f, 0.0f, 0.5f};

    // One step of the leaf toward open or closed over dt seconds.
    static Platform::Vector3 Step(Platform::Vector3 local, bool open, const Platform::Vector3& openPos,
                                  const Platform::Vector3& moveSpeed, float dt);

protected:
    void Update() override;
};

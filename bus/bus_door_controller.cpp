/*
 * Moves the door leaf a little each frame, working only from its current local position, so a flag
 * flipped midway simply turns the leaf back from where it stands.
 */
#include "bus/bus_door_controller.h"

#include <algorithm>

#include "bus/bus_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

using namespace Platform;

Vector3 BusDoorController::Step(Vector3 p, bool open, const Vector3& openPos, const Vector3& moveSpeed, float dt) {
    if (open) {
        if (p.x < openPos.x) {
            p.x = std::min(openPos.x, p.x + moveSpeed.x * dt);
        } else if (openPos.z < 0.0f) {
            p.z = std::max(openPos.z, p.z - moveSpeed.z * dt);
        } else if (openPos.z > 0.0f) {
            p.z = std::min(openPos.z, p.z + moveSpeed.z * dt);
        }
        return p;
    }
    // x waits until z is within 0.001 of zero. At the default speeds the slide home from -0.755
    // takes about 1.5 seconds, the swing after it about 0.3.
    if (p.z < -0.001f) p.z = std::min(0.0f, p.z + moveSpeed.z * dt);
    else if (p.z > 0.001f) p.z = std::max(0.0f, p.z - moveSpeed.z * dt);
    else if (p.x > 0.0f) p.x = std::max(0.0f, p.x - moveSpeed.x * dt);
    return p;
}

void BusDoorController::Update() {
    BusController* bus = BusController::Instance();
    if (!bus || !door) return;
    door->SetLocalPosition(Step(door->localPosition(), bus->doorOpen, openPos, moveSpeed, Time::deltaTime()));
}

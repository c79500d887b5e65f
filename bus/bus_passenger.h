#pragma once
// A passenger of a bus stop: waits at the stop, walks to the bus's door and
// takes a seat, and walks from the door back to the stop when it alights.
//
// Drawn as a plain standing figure (a body and a head) until the game's
// drawn human figures and their walking animator are in the engine layer;
// swap Build for the figure template then.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class PassengerController : public Platform::Behaviour {
public:
    static constexpr float kWalkSpeed = 1.6f;  // metres per second
    bool isMoveing = false;
    bool seated = false;

    // A figure at the position, facing along the rotation.
    static PassengerController* Build(Platform::Transform* parent, const Platform::Vector3& position, int look);
    // Walks to the target after the delay, then calls arrive. The target is
    // asked every frame (the bus may be moved with the world).
    void WalkTo(std::function<Platform::Vector3()> target, float delay, std::function<void()> arrive);
    void WalkTo(const Platform::Vector3& target, float delay, std::function<void()> arrive);

protected:
    void Update() override;

private:
    std::function<Platform::Vector3()> target_;
    float delay_ = 0.0f;
    std::function<void()> arrive_;
};

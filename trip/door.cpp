/*
 * Moves progress between 0 and 1 while a direction is set and derives the arm's rotation from it.
 */
#include "trip/door.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void Door::Open() {
    progress = 0.0f;
    direction = 1;
    ++openCount;
}

void Door::Close() {
    if (direction == 0 && progress <= 0.0f) progress = 1.0f;
    direction = -1;
}

void Door::Update() {
    if (direction == 0) return;
    // With duration and AnimSpeed at 1 the swing takes 0.2 seconds; a duration of zero finishes it
    // in one step.
    const float step = duration > 0.0f ? Platform::Time::deltaTime() * 5.0f * AnimSpeed / duration : 1.0f;
    progress = std::clamp(progress + static_cast<float>(direction) * step, 0.0f, 1.0f);
    if (progress <= 0.0f || progress >= 1.0f) direction = 0;
    transform()->SetLocalRotation(Platform::Quaternion::Euler(openEuler * progress));
}

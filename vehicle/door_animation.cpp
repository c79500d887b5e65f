#include "vehicle/door_animation.h"

#include "platform/core/debug.h"

void DoorAnimation::ToggleDoor(int index, bool soundPlay) {
    if (index < 0 || index >= DoorCount()) {
        Platform::Debug::Log("DoorAnimation: no door " + std::to_string(index) + " on " + name());
        return;
    }
    if (open.size() < doors.size()) open.resize(doors.size(), false);
    open[index] = !open[index];
    if (Platform::Transform* d = doors[index].get())
        d->SetLocalEulerAngles({0.0f, open[index] ? -80.0f : 0.0f, 0.0f});
}

#pragma once
// The vehicle's passenger doors, opened and closed one by one.
#include <vector>

#include "platform/core/behaviour.h"

class DoorAnimation : public Platform::Behaviour {
public:
    DoorAnimation() = default;
    DoorAnimation(const DoorAnimation&) = default;
    std::vector<Platform::Ref<Platform::Transform>> doors;
    std::vector<bool> open;
    int DoorCount() const { return static_cast<int>(doors.size()); }
    // An index at or past DoorCount is logged and changes nothing.
    void ToggleDoor(int index, bool soundPlay);
    bool IsOpen(int index) const { return index >= 0 && index < static_cast<int>(open.size()) && open[index]; }
};

#pragma once
// The cab hung on its own body above the chassis. The test bench reads its
// suspension point.
#include "platform/core/behaviour.h"

class Cockpit : public Platform::Behaviour {
public:
    Cockpit() = default;
    Cockpit(const Cockpit&) = default;
    Platform::Ref<Platform::Transform> debugSuspensionPoint;
};

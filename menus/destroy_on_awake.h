#pragma once
// Removes its own object as soon as it wakes.
#include "platform/core/behaviour.h"

class DestroyOnAwake : public Platform::Behaviour {
public:
    void Awake() override;
};

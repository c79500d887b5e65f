#pragma once
// DontDestroy: keeps its object across scene loads.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

class DontDestroy : public Platform::Behaviour {
public:
    void Awake() override { Platform::Object::DontDestroyOnLoad(gameObject()); }
};

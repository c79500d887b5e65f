#pragma once
// DontDestroy: keeps its object across scene loads.
#include "platform/behaviour.h"
#include "platform/game_object.h"

class DontDestroy : public Platform::Behaviour {
public:
    void Awake() override { Platform::Object::DontDestroyOnLoad(gameObject()); }
};

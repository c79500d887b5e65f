#pragma once
// Switches a vehicle model between its third-person and its first-person
// visuals, following the package camera's cab view.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class CarShowController : public Platform::Behaviour {
public:
    CarShowController() = default;
    CarShowController(const CarShowController&) = default;

    std::vector<Platform::Ref<Platform::GameObject>> tpsShow, fpsShow;
    bool isFps = false;

    void Start() override;
    void Update() override { Follow(); }

private:
    void Apply();
    void Follow();
};

#pragma once
// A barrier arm: Open plays its swing forward from the start at five times
// AnimSpeed, Close plays it backward at the same rate from where it stands
// (from the end when it has not started). The swing turns the object's local
// rotation from none to openEuler over duration seconds at speed 1.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class Door : public Platform::Behaviour {
public:
    // The clip's speed factor (scene data).
    float AnimSpeed = 1.0f;
    Platform::Vector3 openEuler{0.0f, 0.0f, 90.0f};
    float duration = 1.0f;
    // 0 closed .. 1 open.
    float progress = 0.0f;
    // +1 opening, -1 closing, 0 standing.
    int direction = 0;
    int openCount = 0;

    void Open();
    void Close();
    bool isOpen() const { return progress >= 1.0f; }
    void Update() override;
};

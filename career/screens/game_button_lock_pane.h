#pragma once
// An overlay that covers a menu button until the company is founded.
#include "platform/core/behaviour.h"

class GameButtonLockPane : public Platform::Behaviour {
public:
    enum class UnlockType { OpenCompany = 0, CityLevelPass2 = 1 };

    UnlockType unlockType = UnlockType::OpenCompany;

    // Hides the overlay unless it waits for the founding of the company.
    void CheckStage();
    // The overlay's button: explains what opens the button below it.
    void TouchButton();
    // Leaves the task map for the company screen.
    void ToCompanyUpGradePage();

    void Start() override { CheckStage(); }
    void Update() override { CheckStage(); }
};

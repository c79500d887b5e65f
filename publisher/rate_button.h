#pragma once
// RateButton: the menus' rate button. It hides itself at start in review
// mode or when the record does not enable rating; a tap opens the store page
// and remembers that the player went to rate.
#include "platform/core/behaviour.h"

class RateButton : public Platform::Behaviour {
public:
    void Start() override;
    // Bound to the button.
    void ToRate();
};

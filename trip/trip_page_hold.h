#pragma once
// While a fuel, repair or rest page is open the auto-drive holds the
// vehicle where it stands, as the pages hold a vehicle driven by hand (the
// logistics pages open where the auto-drive stops by itself).
#include "platform/core/behaviour.h"

class TripPageHold : public Platform::Behaviour {
public:
    void Update() override;

private:
    bool holding_ = false;
};

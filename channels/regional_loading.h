#pragma once
// What the regional real-name form asks of the regional loading screen (the
// component on "Canvas/Loading" of the regional loading scene): to start
// loading the regional menu once the player may enter.
#include "platform/core/behaviour.h"

class RegionalLoading : public Platform::Behaviour {
public:
    virtual void onStartLoading() = 0;
};

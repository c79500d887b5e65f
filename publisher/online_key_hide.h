#pragma once
// OnlineKeyHide: hides its object at start unless the online parameter Key
// is set (non-zero); with the empty parameter store it always hides.
#include <string>

#include "platform/core/behaviour.h"

class OnlineKeyHide : public Platform::Behaviour {
public:
    std::string Key = "WechatAddShow";

    void Start() override;
};

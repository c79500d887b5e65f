#pragma once
// VivoUI: the Vivo adapter's test panel; its handlers are bound to its
// buttons in scene data, and no code opens it.
#include "platform/core/behaviour.h"

class VivoUI : public Platform::Behaviour {
public:
    void LoginBtn();
    void ConfBtn();
    void Jump();
    void SplashBtn();
    void BannerBtn();
    void I_ImageBtn();
    void I_VideoBtn();
    void CloseBannerBtn();
    void RewardBtn();
};

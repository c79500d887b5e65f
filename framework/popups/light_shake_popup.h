#pragma once
// LightShakePopup: a light flash over the screen. The image starts at half
// alpha and fades out over 0.8 s of game time (in-quad); the popup hides
// itself after 0.8 s.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
}

class LightShakePopup : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> lightShake;

    static void Show();

    void ToShow();
    void Hide();
};

#pragma once
// TipPanel: a slide-in tip panel that the game keeps but never shows (the
// static Show does nothing). ToShow slides the pane in to x 0 over 0.3 s of
// game time (out-back) with the localization table's text for the content,
// and after backDelay seconds slides it back to where it started.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Text;
}

class TipPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::Image> pane;
    float oldX = -1000.0f;

    static void Show(const std::string& content, float delayTime = 2.0f) {}

    void Start() override;
    void ToShow(const std::string& content, float backDelay);
    void ToBack();
};

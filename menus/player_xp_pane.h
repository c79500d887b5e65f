#pragma once
// The player's level bar: the fill of the current level's experience, the
// level number and "experience/needed".
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class PlayerXPPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> xpBar;
    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::Text> barText;

    void Start() override { Reflash(); }
    void Update() override { Reflash(); }

private:
    // Nothing changes while no experience manager exists.
    void Reflash();
};

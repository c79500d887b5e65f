#pragma once
// A button with two selection marks that are shown and hidden together.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

class SelectButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> seleImage;
    Platform::Ref<Platform::GameObject> selectImage1;
    // The kind the button stands for.
    int32_t tp = 0;
    Platform::Ref<Platform::Button> headBtn;

    // Subscribes onSelectButton to the button.
    void Start() override;
    // Both marks shown or hidden.
    void SetSelect(bool on);
    // Does nothing; the screens that own the button add their own handlers.
    void onSelectButton() {}
};

#pragma once
// VivoJumpButton: the Vivo forum button. At start it hides its own object
// when there is no Vivo adapter; its press opens the channel's forum page.
#include "platform/core/behaviour.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

class VivoJumpButton : public Platform::Behaviour {
public:
    void Start() override;
    // Bound to the button's press.
    void JumpButton();

    // The forum button template: a button "VivoJumpButton" with the caption
    // "论坛", under parent.
    static Platform::GameObject* Build(Platform::Transform* parent);
};

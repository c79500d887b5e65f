#pragma once
// PopUpMarkPanel: the message popup with a mark image (the bus cleaning
// game's result). Shown like the one-button popup, with the mark's sprite
// set first; its button closes it and runs the stored action.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Sprite;
class Text;
class Transform;
}

class PopUpMarkPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> markImage;
    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::Text> buttonText;  // may be absent
    std::function<void()> action;
    Platform::Ref<Platform::Transform> pane;

    static void Show(const std::string& content, std::shared_ptr<Platform::Sprite> markSprite,
                     std::function<void()> okAction = nullptr, const std::string& button = "确定");
    // True when a canvas exists and its marked popup is active.
    static bool IsShow();

    void ToShow(const std::string& content, std::shared_ptr<Platform::Sprite> markSprite, const std::string& button,
                std::function<void()> okAction);
    // Bound to the button.
    void CloseButton();
};

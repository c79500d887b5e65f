#pragma once
// PopUpTwoButtonPanel: the two-button confirmation popup of the shared top
// canvas. OK closes the popup and runs the stored action; close only closes.
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
class Transform;
}

class PopUpTwoButtonPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::Text> okButtonText;     // may be absent
    Platform::Ref<Platform::Text> closeButtonText;  // may be absent
    std::function<void()> action;
    Platform::Ref<Platform::Transform> pane;

    // The two-button confirmation popup.
    static void Show(const std::string& content, std::function<void()> okAction = nullptr,
                     const std::string& okButton = "继续", const std::string& closeButton = "放弃");

    void ToShow(const std::string& content, const std::string& okButton, const std::string& closeButton,
                std::function<void()> okAction);
    // Bound to the buttons.
    void OKButton();
    void CloseButton();
};

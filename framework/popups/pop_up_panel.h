#pragma once
// PopUpPanel: the one-button message popup of the shared top canvas. The
// static entry points look up the scene's PublicCanvas and do nothing when
// there is none. Showing re-fills an open popup (no queue): text, caption
// and action are replaced. The button closes the popup, then runs the
// stored action. The pane scales in from zero over 0.5 s (out-back) on real
// time, so a popup opens at full speed over a page that slowed time.
//
// The two-button popup is declared in pop_up_two_button_panel.h, included
// here so that callers reach both through this header.
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
class Transform;
}

class PopUpPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> showText;
    Platform::Ref<Platform::Text> buttonText;  // may be absent: the scene's caption stays
    std::function<void()> action;
    Platform::Ref<Platform::Transform> pane;

    // The one-button popup.
    static void Show(const std::string& content, std::function<void()> okAction = nullptr,
                     const std::string& button = "确定");
    // True when a canvas exists and its one-button popup is active.
    static bool IsShow();

    void ToShow(const std::string& content, const std::string& button, std::function<void()> okAction);
    // Bound to the button.
    void CloseButton();

    // The open animation shared by the message popups: the pane's scale from
    // zero to one over 0.5 s, out-back, independent of the time scale.
    static void ScaleIn(Platform::Transform* pane);
};

#include "framework/popups/pop_up_two_button_panel.h"

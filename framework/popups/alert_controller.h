#pragma once
// The stack's alert dialog, shown as an overlay: a title, a content text and
// one button per caption; a tap on a button closes the alert and reports
// the button's index. With forceWaiting the buttons count down the seconds
// of WaitingTime and take no taps until the wait is over.
#include <functional>
#include <string>
#include <vector>

#include "framework/ui_stack/base_controller.h"
#include "framework/utilities/math_util.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform

class AlertController : public BaseController {
public:
    static constexpr float WaitingTime = 6.0f;

    // Scene data.
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Text> content;
    // The row holding the buttons.
    Platform::Ref<Platform::RectTransform> hlg;
    // The template of one button: a button and a text in its children.
    Platform::Ref<Platform::RectTransform> buttonPrefab;
    Platform::Ref<Platform::Button> cancelBt;
    // The dialog frame.
    Platform::Ref<Platform::RectTransform> window;

    std::function<void(int)> onButtonClick;
    std::vector<std::string> buttonList;
    std::vector<Platform::Ref<Platform::Button>> buttons;
    std::vector<Platform::Ref<Platform::Text>> titles;

    // The scene's "VectorCanvas", hidden while the alert is up.
    Platform::Ref<Platform::GameObject> lineCanvas;

    bool forceWaiting = false;
    Tarn::Utility::MathUtil::InterpFloat waitingTimer;

    // Shows the alert of UIManager::defaultManager and fills it at once;
    // null when there is no manager or no alert under it.
    static AlertController* Show(const std::string& title, const std::string& content,
                                 std::function<void(int)> onButtonClick, bool cancelable,
                                 const std::vector<std::string>& btns);

    void SetButtons(const std::vector<std::string>& list);
    void OnClick(int idx);
    // Hides the alert overlay of the default manager.
    void Close();

    void ViewWillAppear(bool animated) override;
    void ViewWillDisappear(bool animated) override;
    void Update() override;

private:
    void WaitStep();
    bool waitOver_ = true;
};

/*
 * Builds the consent popup on a canvas of its own and returns the canvas component. Nodes are
 * created from the outside in, each button is bound to its handler as it is made, and the popup's
 * active state is set last. The two links share one component type and differ only in a number,
 * while the two choices call the popup directly.
 */
#include "scenes/privacy_pop_up_prefab.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/privacy_button.h"
#include "publisher/privacy_pop_up.h"
#include "scenes/ui_builders.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::GameObject;

const Color kPaneColor{0.97f, 0.97f, 0.97f, 1.0f};
const Color kTextColor{0.2f, 0.2f, 0.2f, 1.0f};
const Color kDeclineColor{0.7f, 0.7f, 0.7f, 1.0f};
const Color kLinkColor{0.13f, 0.45f, 0.85f, 1.0f};

// The literals join into one string with no break between them. The document names in it match the
// captions of the two links below.
const char* const kNotice =
    "欢迎来到卡车巴士模拟！我们非常重视您的个人信息和隐私保护。在您使用我们的服务前，"
    "请仔细阅读《隐私政策》和《用户协议》。点击“同意”即表示您已阅读并同意上述条款。";

}  // namespace

BWSDKCanvas* BuildPrivacyPopUp(Platform::Transform* parent, bool open) {
    // Fields are wired before anything wakes, also outside a scene build.
    Platform::Engine::BuildScope scope;
    // The high sorting order draws this canvas above those with a lower one, so the popup covers
    // the scene's other UI.
    GameObject* root = UI::ScaledCanvas("BWSDKCanvas", parent, {.sortingOrder = 200});
    auto* sdkCanvas = root->AddComponent<BWSDKCanvas>();

    GameObject* popupRoot = UI::Backdrop("PrivacyPopUp", root->transform(), UI::kShade);
    auto* popup = popupRoot->AddComponent<PrivacyPopUp>();

    GameObject* pane = UI::Node("Pane", popupRoot->transform(), {1100.0f, 720.0f});
    UI::AddImage(pane, kPaneColor);
    UI::Label("Title", pane->transform(), {1000.0f, 90.0f}, {0.0f, 290.0f}, "用户协议与隐私政策",
              {.fontSize = 48, .color = kTextColor});
    UI::Label("ShowText", pane->transform(), {980.0f, 300.0f}, {0.0f, 90.0f}, kNotice,
              {.fontSize = 34, .color = kTextColor});

    const UI::TextStyle linkStyle{.fontSize = 34, .color = kLinkColor};
    // A clear background leaves only the coloured text visible, so the button looks like a link.
    Platform::Button* privacyLink = UI::CaptionButton("PrivacyLink", pane->transform(), {300.0f, 70.0f},
                                                      {-180.0f, -110.0f}, Color::clear, "《隐私政策》", linkStyle)
                                        .button;
    auto* privacyTarget = privacyLink->gameObject()->AddComponent<PrivacyButton>();
    // Selects the page to open: 0 is the privacy policy, 1 the user agreement.
    privacyTarget->privacyType = 0;
    privacyLink->onClick.Add(privacyTarget, &PrivacyButton::TouchButton);

    Platform::Button* userLink = UI::CaptionButton("UserLink", pane->transform(), {300.0f, 70.0f}, {180.0f, -110.0f},
                                                   Color::clear, "《用户协议》", linkStyle)
                                     .button;
    auto* userTarget = userLink->gameObject()->AddComponent<PrivacyButton>();
    userTarget->privacyType = 1;
    userLink->onClick.Add(userTarget, &PrivacyButton::TouchButton);

    const UI::TextStyle choiceStyle{.fontSize = 42, .color = Color::white};
    UI::CaptionButton("CancleButton", pane->transform(), {340.0f, 110.0f}, {-220.0f, -260.0f}, kDeclineColor,
                      "不同意", choiceStyle)
        .button->onClick.Add(popup, &PrivacyPopUp::CancleButton);
    UI::CaptionButton("OKButton", pane->transform(), {340.0f, 110.0f}, {220.0f, -260.0f}, UI::kAccent, "同意",
                      choiceStyle)
        .button->onClick.Add(popup, &PrivacyPopUp::OKButton);

    sdkCanvas->privacyPopUp = popup;
    // Only the popup is switched, so with open false the canvas stays active and privacyPopUp can
    // still be reached and shown later.
    popupRoot->SetActive(open);
    return sdkCanvas;
}

}  // namespace Scenes

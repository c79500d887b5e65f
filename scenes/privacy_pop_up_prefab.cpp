#include "scenes/privacy_pop_up_prefab.h"

#include <string>

#include "platform/engine.h"
#include "platform/ui/ui.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/privacy_button.h"
#include "publisher/privacy_pop_up.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kPaneColor{0.97f, 0.97f, 0.97f, 1.0f};
const Color kTextColor{0.2f, 0.2f, 0.2f, 1.0f};
const Color kAgreeColor{0.96f, 0.62f, 0.12f, 1.0f};
const Color kDeclineColor{0.7f, 0.7f, 0.7f, 1.0f};
const Color kLinkColor{0.13f, 0.45f, 0.85f, 1.0f};

const char* const kNotice =
    "欢迎来到卡车巴士模拟！我们非常重视您的个人信息和隐私保护。在您使用我们的服务前，"
    "请仔细阅读《隐私政策》和《用户协议》。点击“同意”即表示您已阅读并同意上述条款。";

GameObject* Node(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position = {}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Platform::Text* AddLabel(GameObject* go, const std::string& text, int fontSize, Color color) {
    auto* label = go->AddComponent<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Platform::Button* AddButton(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position,
                            Color color, const std::string& caption, int fontSize, Color captionColor) {
    GameObject* go = Node(name, parent, size, position);
    auto* image = go->AddComponent<Platform::Image>();
    image->SetColor(color);
    auto* button = go->AddComponent<Platform::Button>();
    GameObject* label = GameObject::CreateWith<RectTransform>("Text", go->transform());
    RectTransform::Of(label)->Stretch();
    AddLabel(label, caption, fontSize, captionColor);
    return button;
}

}  // namespace

BWSDKCanvas* BuildPrivacyPopUp(Platform::Transform* parent, bool open) {
    // Fields are wired before anything wakes, also outside a scene build.
    Platform::Engine::BuildScope scope;
    GameObject* root = GameObject::CreateWith<RectTransform>("BWSDKCanvas", parent);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetSortingOrder(200);
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<Platform::GraphicRaycaster>();
    auto* sdkCanvas = root->AddComponent<BWSDKCanvas>();

    GameObject* popupRoot = GameObject::CreateWith<RectTransform>("PrivacyPopUp", root->transform());
    RectTransform::Of(popupRoot)->Stretch();
    popupRoot->AddComponent<Platform::Image>()->SetColor(kShade);
    auto* popup = popupRoot->AddComponent<PrivacyPopUp>();

    GameObject* pane = Node("Pane", popupRoot->transform(), {1100.0f, 720.0f});
    pane->AddComponent<Platform::Image>()->SetColor(kPaneColor);
    AddLabel(Node("Title", pane->transform(), {1000.0f, 90.0f}, {0.0f, 290.0f}), "用户协议与隐私政策", 48, kTextColor);
    AddLabel(Node("ShowText", pane->transform(), {980.0f, 300.0f}, {0.0f, 90.0f}), kNotice, 34, kTextColor);

    auto* privacyLink = AddButton("PrivacyLink", pane->transform(), {300.0f, 70.0f}, {-180.0f, -110.0f},
                                  Color::clear, "《隐私政策》", 34, kLinkColor);
    auto* privacyTarget = privacyLink->gameObject()->AddComponent<PrivacyButton>();
    privacyTarget->privacyType = 0;
    privacyLink->onClick.Add(privacyTarget, &PrivacyButton::TouchButton);

    auto* userLink = AddButton("UserLink", pane->transform(), {300.0f, 70.0f}, {180.0f, -110.0f}, Color::clear,
                               "《用户协议》", 34, kLinkColor);
    auto* userTarget = userLink->gameObject()->AddComponent<PrivacyButton>();
    userTarget->privacyType = 1;
    userLink->onClick.Add(userTarget, &PrivacyButton::TouchButton);

    AddButton("CancleButton", pane->transform(), {340.0f, 110.0f}, {-220.0f, -260.0f}, kDeclineColor, "不同意", 42,
              Color::white)
        ->onClick.Add(popup, &PrivacyPopUp::CancleButton);
    AddButton("OKButton", pane->transform(), {340.0f, 110.0f}, {220.0f, -260.0f}, kAgreeColor, "同意", 42,
              Color::white)
        ->onClick.Add(popup, &PrivacyPopUp::OKButton);

    sdkCanvas->privacyPopUp = popup;
    popupRoot->SetActive(open);
    return sdkCanvas;
}

}  // namespace Scenes

#include "scenes/public_canvas_prefab.h"

#include <string>

#include "framework/light_shake_popup.h"
#include "framework/pop_up_mark_panel.h"
#include "framework/pop_up_panel.h"
#include "framework/pop_up_two_button_panel.h"
#include "framework/public_canvas.h"
#include "framework/round_popup.h"
#include "framework/shielding_words_checker.h"
#include "framework/tip_panel.h"
#include "framework/tips_unit.h"
#include "framework/video_round_popup.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui/ui.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kPaneColor{0.16f, 0.2f, 0.27f, 1.0f};
const Color kButtonColor{0.96f, 0.62f, 0.12f, 1.0f};

GameObject* Node(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position = {}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* FullScreen(const std::string& name, Platform::Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform::Of(go)->Stretch();
    return go;
}

Platform::Image* AddImage(GameObject* go, Color color, bool takesTaps = true) {
    auto* image = go->AddComponent<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesTaps);
    return image;
}

Platform::Text* AddLabel(GameObject* go, const std::string& text, int fontSize) {
    auto* label = go->AddComponent<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A button with a caption child "Text"; returns the button, the caption in *caption.
Platform::Button* AddButton(const std::string& name, Platform::Transform* parent, Vector2 position,
                            const std::string& text, Platform::Text** caption) {
    GameObject* go = Node(name, parent, {300.0f, 100.0f}, position);
    AddImage(go, kButtonColor);
    auto* button = go->AddComponent<Platform::Button>();
    GameObject* label = FullScreen("Text", go->transform());
    *caption = AddLabel(label, text, 40);
    return button;
}

// A popup root over the whole screen whose shade keeps taps from the page
// below, with its pane.
GameObject* PopupRoot(const std::string& name, Platform::Transform* parent, GameObject** pane) {
    GameObject* root = FullScreen(name, parent);
    AddImage(root, kShade);
    *pane = Node("Pane", root->transform(), {900.0f, 520.0f});
    AddImage(*pane, kPaneColor);
    return root;
}

Platform::Text* AddShowText(GameObject* pane, Vector2 position, Vector2 size) {
    GameObject* go = Node("ShowText", pane->transform(), size, position);
    return AddLabel(go, "", 36);
}

void BuildPopUpPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpPanel>();
    popup->pane = pane->transform();
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    Platform::Text* caption = nullptr;
    AddButton("Button", pane->transform(), {0.0f, -170.0f}, "确定", &caption)
        ->onClick.Add(popup, &PopUpPanel::CloseButton);
    popup->buttonText = caption;
    root->SetActive(false);
    canvas->popUpPanel = popup;
}

void BuildPopUpTwoButtonPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpTwoButtonPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpTwoButtonPanel>();
    popup->pane = pane->transform();
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    Platform::Text* caption = nullptr;
    AddButton("CloseButton", pane->transform(), {-200.0f, -170.0f}, "放弃", &caption)
        ->onClick.Add(popup, &PopUpTwoButtonPanel::CloseButton);
    popup->closeButtonText = caption;
    AddButton("OKButton", pane->transform(), {200.0f, -170.0f}, "继续", &caption)
        ->onClick.Add(popup, &PopUpTwoButtonPanel::OKButton);
    popup->okButtonText = caption;
    root->SetActive(false);
    canvas->popUpTwoButtonPanel = popup;
}

void BuildPopUpMarkPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpMarkPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpMarkPanel>();
    popup->pane = pane->transform();
    popup->markImage = AddImage(Node("MarkImage", pane->transform(), {160.0f, 160.0f}, {0.0f, 140.0f}),
                                Color::white, false);
    popup->showText = AddShowText(pane, {0.0f, -20.0f}, {800.0f, 160.0f});
    Platform::Text* caption = nullptr;
    AddButton("Button", pane->transform(), {0.0f, -170.0f}, "确定", &caption)
        ->onClick.Add(popup, &PopUpMarkPanel::CloseButton);
    popup->buttonText = caption;
    root->SetActive(false);
    canvas->popUpMarkPanel = popup;
}

void BuildCovers(PublicCanvas* canvas) {
    GameObject* round = FullScreen("RoundPopup", canvas->transform());
    AddImage(round, {0.0f, 0.0f, 0.0f, 0.3f});
    AddImage(Node("Round", round->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->roundPopup = round->AddComponent<RoundPopup>();
    round->SetActive(false);

    GameObject* flash = FullScreen("LightShakePopup", canvas->transform());
    auto* shake = flash->AddComponent<LightShakePopup>();
    GameObject* light = FullScreen("LightShake", flash->transform());
    shake->lightShake = AddImage(light, {1.0f, 1.0f, 1.0f, 0.0f}, false);
    canvas->lightShakePopup = shake;
    flash->SetActive(false);

    GameObject* video = FullScreen("VideoRoundPopup", canvas->transform());
    AddImage(video, {0.0f, 0.0f, 0.0f, 0.5f});
    auto* cover = video->AddComponent<VideoRoundPopup>();
    video->AddComponent<Platform::Button>()->onClick.Add(cover, &VideoRoundPopup::TouchScreen);
    AddImage(Node("Round", video->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->videoRoundPopup = cover;
    video->SetActive(false);
}

void BuildTipPanel(PublicCanvas* canvas) {
    GameObject* root = FullScreen("TipPanel", canvas->transform());
    auto* panel = root->AddComponent<TipPanel>();
    GameObject* pane = Node("Pane", root->transform(), {600.0f, 80.0f}, {-1000.0f, 300.0f});
    panel->pane = AddImage(pane, kPaneColor, false);
    panel->showText = AddShowText(pane, {}, {560.0f, 70.0f});
}

void BuildTipTemplate(PublicCanvas* canvas) {
    GameObject* tip = Node("TipPrefab", canvas->transform(), {800.0f, 80.0f}, {0.0f, 200.0f});
    AddImage(tip, {0.0f, 0.0f, 0.0f, 0.7f}, false);
    auto* group = tip->AddComponent<Platform::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    auto* unit = tip->AddComponent<TipsUnit>();
    unit->rect = RectTransform::Of(tip);
    unit->canvasGroup = group;
    unit->markImage = AddImage(Node("MarkImage", tip->transform(), {60.0f, 60.0f}, {-360.0f, 0.0f}), Color::white,
                               false);
    unit->showText = AddLabel(Node("ShowText", tip->transform(), {640.0f, 70.0f}), "", 34);
    tip->SetActive(false);
    canvas->tipPrefab = tip;
}

}  // namespace

PublicCanvas* BuildPublicCanvas(Platform::Transform* parent) {
    // Fields are wired before anything wakes, also outside a scene build.
    Platform::Engine::BuildScope scope;
    GameObject* root = GameObject::CreateWith<RectTransform>("PublicCanvas", parent);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetSortingOrder(100);
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<Platform::GraphicRaycaster>();
    auto* publicCanvas = root->AddComponent<PublicCanvas>();

    BuildTipPanel(publicCanvas);
    BuildCovers(publicCanvas);
    BuildPopUpPanel(publicCanvas);
    BuildPopUpTwoButtonPanel(publicCanvas);
    BuildPopUpMarkPanel(publicCanvas);
    // The video cover goes over the message popups (a popup's video button opens it).
    publicCanvas->videoRoundPopup->transform()->SetAsLastSibling();
    BuildTipTemplate(publicCanvas);

    GameObject* words = GameObject::Create("ShieldingWordsChecker", root->transform());
    auto* checker = words->AddComponent<ShieldingWordsChecker>();
    checker->data = Platform::Resources::LoadText("ShieldingWords");
    return publicCanvas;
}

}  // namespace Scenes

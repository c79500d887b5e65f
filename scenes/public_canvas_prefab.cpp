#include "scenes/public_canvas_prefab.h"

#include <string>

#include "framework/popups/light_shake_popup.h"
#include "framework/popups/pop_up_mark_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/round_popup.h"
#include "framework/popups/shielding_words_checker.h"
#include "framework/popups/tip_panel.h"
#include "framework/popups/tips_unit.h"
#include "framework/popups/video_round_popup.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

const Color kPaneColor{0.16f, 0.2f, 0.27f, 1.0f};

// The popups' buttons: orange, with a caption child "Text".
UI::CaptionedButton PopupButton(const std::string& name, Platform::Transform* parent, Vector2 position,
                                const std::string& text) {
    return UI::CaptionButton(name, parent, {300.0f, 100.0f}, position, UI::kAccent, text, {.fontSize = 40});
}

// A popup root over the whole screen whose shade keeps taps from the page
// below, with its pane.
GameObject* PopupRoot(const std::string& name, Platform::Transform* parent, GameObject** pane) {
    GameObject* root = UI::Backdrop(name, parent, UI::kShade);
    *pane = UI::Node("Pane", root->transform(), {900.0f, 520.0f});
    UI::AddImage(*pane, kPaneColor);
    return root;
}

Platform::Text* AddShowText(GameObject* pane, Vector2 position, Vector2 size) {
    return UI::Label("ShowText", pane->transform(), size, position, "", {.fontSize = 36});
}

void BuildPopUpPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpPanel>();
    popup->pane = pane->transform();
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    UI::CaptionedButton ok = PopupButton("Button", pane->transform(), {0.0f, -170.0f}, "确定");
    ok.button->onClick.Add(popup, &PopUpPanel::CloseButton);
    popup->buttonText = ok.caption;
    root->SetActive(false);
    canvas->popUpPanel = popup;
}

void BuildPopUpTwoButtonPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpTwoButtonPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpTwoButtonPanel>();
    popup->pane = pane->transform();
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    UI::CaptionedButton close = PopupButton("CloseButton", pane->transform(), {-200.0f, -170.0f}, "放弃");
    close.button->onClick.Add(popup, &PopUpTwoButtonPanel::CloseButton);
    popup->closeButtonText = close.caption;
    UI::CaptionedButton ok = PopupButton("OKButton", pane->transform(), {200.0f, -170.0f}, "继续");
    ok.button->onClick.Add(popup, &PopUpTwoButtonPanel::OKButton);
    popup->okButtonText = ok.caption;
    root->SetActive(false);
    canvas->popUpTwoButtonPanel = popup;
}

void BuildPopUpMarkPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpMarkPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpMarkPanel>();
    popup->pane = pane->transform();
    popup->markImage = UI::AddImage(UI::Node("MarkImage", pane->transform(), {160.0f, 160.0f}, {0.0f, 140.0f}),
                                    Color::white, false);
    popup->showText = AddShowText(pane, {0.0f, -20.0f}, {800.0f, 160.0f});
    UI::CaptionedButton ok = PopupButton("Button", pane->transform(), {0.0f, -170.0f}, "确定");
    ok.button->onClick.Add(popup, &PopUpMarkPanel::CloseButton);
    popup->buttonText = ok.caption;
    root->SetActive(false);
    canvas->popUpMarkPanel = popup;
}

void BuildCovers(PublicCanvas* canvas) {
    GameObject* round = UI::Backdrop("RoundPopup", canvas->transform(), {0.0f, 0.0f, 0.0f, 0.3f});
    UI::AddImage(UI::Node("Round", round->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->roundPopup = round->AddComponent<RoundPopup>();
    round->SetActive(false);

    GameObject* flash = UI::StretchedNode("LightShakePopup", canvas->transform());
    auto* shake = flash->AddComponent<LightShakePopup>();
    GameObject* light = UI::StretchedNode("LightShake", flash->transform());
    shake->lightShake = UI::AddImage(light, {1.0f, 1.0f, 1.0f, 0.0f}, false);
    canvas->lightShakePopup = shake;
    flash->SetActive(false);

    GameObject* video = UI::Backdrop("VideoRoundPopup", canvas->transform(), {0.0f, 0.0f, 0.0f, 0.5f});
    auto* cover = video->AddComponent<VideoRoundPopup>();
    video->AddComponent<Platform::Button>()->onClick.Add(cover, &VideoRoundPopup::TouchScreen);
    UI::AddImage(UI::Node("Round", video->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->videoRoundPopup = cover;
    video->SetActive(false);
}

void BuildTipPanel(PublicCanvas* canvas) {
    GameObject* root = UI::StretchedNode("TipPanel", canvas->transform());
    auto* panel = root->AddComponent<TipPanel>();
    // Rests wholly left of the screen (also on screens wider than 16:9).
    GameObject* pane = UI::Node("Pane", root->transform(), {600.0f, 80.0f}, {-1600.0f, 300.0f});
    panel->pane = UI::AddImage(pane, kPaneColor, false);
    panel->showText = AddShowText(pane, {}, {560.0f, 70.0f});
}

void BuildTipTemplate(PublicCanvas* canvas) {
    GameObject* tip = UI::Node("TipPrefab", canvas->transform(), {800.0f, 80.0f}, {0.0f, 200.0f});
    UI::AddImage(tip, {0.0f, 0.0f, 0.0f, 0.7f}, false);
    auto* group = tip->AddComponent<Platform::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    auto* unit = tip->AddComponent<TipsUnit>();
    unit->rect = RectTransform::Of(tip);
    unit->canvasGroup = group;
    unit->markImage = UI::AddImage(UI::Node("MarkImage", tip->transform(), {60.0f, 60.0f}, {-360.0f, 0.0f}),
                                   Color::white, false);
    unit->showText = UI::Label("ShowText", tip->transform(), {640.0f, 70.0f}, {}, "", {.fontSize = 34});
    tip->SetActive(false);
    canvas->tipPrefab = tip;
}

}  // namespace

PublicCanvas* BuildPublicCanvas(Platform::Transform* parent) {
    // Fields are wired before anything wakes, also outside a scene build.
    Platform::Engine::BuildScope scope;
    GameObject* root = UI::ScaledCanvas("PublicCanvas", parent, {.sortingOrder = 100});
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

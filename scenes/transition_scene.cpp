#include "scenes/transition_scene.h"

#include "framework/transition_controller.h"
#include "platform/ui/ui.h"

namespace Scenes {

void BuildTransitionScene(Platform::Scene) {
    using Platform::GameObject;
    using Platform::RectTransform;

    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Platform::Canvas>();
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    scaler->matchWidthOrHeight = 0.5f;
    auto* controller = root->AddComponent<TransitionController>();
    controller->canvasRect = RectTransform::Of(root);

    GameObject* background = GameObject::CreateWith<RectTransform>("Background", root->transform());
    RectTransform::Of(background)->Stretch();
    background->AddComponent<Platform::Image>()->SetColor({0.09f, 0.12f, 0.18f, 1.0f});

    auto label = [&](const char* name, Platform::Vector2 position, int fontSize, const char* text) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, root->transform());
        RectTransform::Of(go)->SetSizeDelta({1600.0f, 80.0f});
        RectTransform::Of(go)->SetAnchoredPosition(position);
        auto* t = go->AddComponent<Platform::Text>();
        t->SetFontSize(fontSize);
        t->SetAlignment(Platform::TextAnchor::MiddleCenter);
        t->SetText(text);
        return t;
    };
    controller->title = label("Title", {0.0f, 120.0f}, 56, "请稍候");

    GameObject* bar = GameObject::CreateWith<RectTransform>("Bar", root->transform());
    RectTransform* barRect = RectTransform::Of(bar);
    barRect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    barRect->SetSizeDelta({0.0f, 24.0f});
    barRect->SetAnchoredPosition({0.0f, -300.0f});
    auto* fill = bar->AddComponent<Platform::Image>();
    fill->SetColor({0.96f, 0.62f, 0.12f, 1.0f});
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(Platform::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0.0f);
    controller->bar = fill;

    // Anchored to the left edge: its x runs from 0 to the canvas width.
    GameObject* truck = GameObject::CreateWith<RectTransform>("TruckIcon", root->transform());
    RectTransform* truckRect = RectTransform::Of(truck);
    truckRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    truckRect->SetPivot({1.0f, 0.0f});
    truckRect->SetSizeDelta({120.0f, 72.0f});
    truckRect->SetAnchoredPosition({0.0f, -288.0f});
    truck->AddComponent<Platform::Image>();
    controller->truckRect = truckRect;

    controller->progressText = label("ProgressText", {0.0f, -370.0f}, 36, "");
}

}  // namespace Scenes

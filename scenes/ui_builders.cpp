/*
 * Builds UI objects in layers: the node functions create a GameObject with a RectTransform and
 * place it, the Add functions put a graphic on an object that already exists, and Backdrop, Label
 * and CaptionButton combine the two. Nothing is kept between calls, so the caller wires up what
 * comes back and builds parents before their children. Taps are decided per graphic through the
 * raycast target flag, which is on by default for images and off for texts.
 */
#include "scenes/ui_builders.h"

#include "framework/sound/game_sound_manager.h"
#include "platform/ui/ui.h"
#include "scenes/screen_fit.h"

namespace Scenes::UI {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

GameObject* ScaledCanvas(const std::string& name, Platform::Transform* parent, const CanvasOptions& options) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetSortingOrder(options.sortingOrder);
    auto* scaler = root->AddComponent<Platform::CanvasScaler>();
    scaler->uiScaleMode = Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    // Applied once during the build, so the scaler is already adjusted when the caller starts
    // adding children. The component added next sits on the same object as that scaler.
    ScreenFit::Apply(scaler);
    root->AddComponent<ScreenFit>();
    if (options.raycaster) root->AddComponent<Platform::GraphicRaycaster>();
    return root;
}

GameObject* Node(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectTransform::Of(go);
    // The anchors are left at their default, a single point, so the size delta is the full size of
    // the rect here.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* AnchoredNode(const std::string& name, Platform::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 size, Vector2 position, std::optional<Vector2> pivot) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectTransform::Of(go);
    rect->SetAnchors(anchorMin, anchorMax);
    if (pivot) rect->SetPivot(*pivot);
    // The size delta is added to the span between the anchors. With anchors 0 to 1 across a 1920
    // wide parent, a width of -40 gives 1880; with equal anchors it is simply the width.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* StretchedNode(const std::string& name, Platform::Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform::Of(go)->Stretch();
    return go;
}

GameObject* Backdrop(const std::string& name, Platform::Transform* parent, Color color, bool takesTaps) {
    GameObject* go = StretchedNode(name, parent);
    AddImage(go, color, takesTaps);
    return go;
}

Platform::Image* AddImage(GameObject* go, Color color, bool takesTaps) {
    auto* image = go->AddComponent<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesTaps);
    return image;
}

Platform::Image* AddFillBar(GameObject* go, Color color, bool takesTaps) {
    auto* fill = AddImage(go, color, takesTaps);
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    // The origin is passed as an int because its meaning depends on the fill method, so it has to
    // change together with the line above.
    fill->SetFillOrigin(static_cast<int>(Platform::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0.0f);
    return fill;
}

Platform::Text* AddText(GameObject* go, const std::string& text, const TextStyle& style) {
    auto* label = go->AddComponent<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(style.fontSize);
    label->SetColor(style.color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    // Off unless the style asks for it, so a caption lets the tap through to the image beneath it.
    label->SetRaycastTarget(style.takesTaps);
    return label;
}

Platform::Text* Label(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position,
                      const std::string& text, const TextStyle& style) {
    return AddText(Node(name, parent, size, position), text, style);
}

CaptionedButton CaptionButton(const std::string& name, Platform::Transform* parent, Vector2 size, Vector2 position,
                              Color color, const std::string& caption, const TextStyle& style) {
    GameObject* go = Node(name, parent, size, position);
    // This image takes taps by default and covers the whole node, which makes it the area where
    // the button can be pressed.
    AddImage(go, color);
    CaptionedButton made;
    made.button = go->AddComponent<Platform::Button>();
    go->AddComponent<ButtonSfx>()->clip = Platform::AudioClip::Load(kButtonClickClip);
    // The stretched child follows the button's rect, so resizing the button later keeps the
    // caption centred.
    made.caption = AddText(StretchedNode("Text", go->transform()), caption, style);
    return made;
}

}  // namespace Scenes::UI

/*
 * Shows one instruction bubble at a control and undoes its changes to that control afterwards.
 * Show records what the control had before raising it, places the bubble and starts an endless
 * bobbing tween; Update keeps the frame fitted to the text. ToDestroy relies on those records, so
 * each bubble takes one Show and then one ToDestroy.
 */
#include "menus/guide/guide_help_pane.h"

#include "menus/guide/guide_text.h"
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using Platform::Vector2;

Platform::RectTransform* GuideHelpPane::rect() const { return Platform::RectTransform::Of(gameObject()); }

void GuideHelpPane::FitToText() {
    if (!pane || !showText) return;
    // Text measuring 200 by 40 gets a frame of 250 by 90.
    pane->SetSizeDelta({showText->preferredWidth() + 50.0f, showText->preferredHeight() + 50.0f});
}

void GuideHelpPane::Show(const std::string& showWord, Platform::RectTransform* target, PointType type,
                         Vector2 movePos) {
    const std::string wrapped = GuideText::Wrap(showWord);
    gameObject()->SetActive(true);
    if (wrapped.empty()) gameObject()->SetActive(false);
    if (showText) showText->SetText(wrapped);

    pointTarget = target;
    pointType = type;
    // The arrows in points must stand in the order of the PointType values, since the index is
    // compared with the type.
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i]) points[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));

    if (target) {
        Platform::GameObject* go = target->gameObject();
        Platform::Canvas* canvas = go->GetComponent<Platform::Canvas>();
        // These flags tell ToDestroy whether to remove the component or only to restore its
        // settings.
        startHaveCanvas = canvas != nullptr;
        if (!canvas) {
            canvas = go->AddComponent<Platform::Canvas>();
        } else {
            startOverrideSorting = canvas->overrideSorting();
            startSortingOrder = canvas->sortingOrder();
        }
        targetCanvas = canvas;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(10);
        Platform::GraphicRaycaster* raycaster = go->GetComponent<Platform::GraphicRaycaster>();
        startHaveGraphicRaycaster = raycaster != nullptr;
        if (!raycaster) raycaster = go->AddComponent<Platform::GraphicRaycaster>();
        graphicRaycaster = raycaster;
    }

    FitToText();
    // The pivot puts the arrow's edge of the bubble on the control's centre, and the bob leads
    // away from it. For Left the left edge sits there and the bubble swings 50 to the right and
    // back.
    Vector2 pivot{0.5f, 1.0f}, bob{0.0f, -50.0f};
    switch (type) {
        case PointType::Up: pivot = {0.5f, 1.0f}; bob = {0.0f, -50.0f}; break;
        case PointType::Down: pivot = {0.5f, 0.0f}; bob = {0.0f, 50.0f}; break;
        case PointType::Left: pivot = {0.0f, 0.5f}; bob = {50.0f, 0.0f}; break;
        case PointType::Right: pivot = {1.0f, 0.5f}; bob = {-50.0f, 0.0f}; break;
    }
    Platform::RectTransform* self = rect();
    if (!self) return;
    self->SetPivot(pivot);
    if (target) self->transform()->SetPosition(target->worldCenter());
    const Vector2 at = self->anchoredPosition();
    // movePos is added in anchored units after the world placement: an x of 100 with an offset of
    // 20 starts the bob at 120.
    self->SetAnchoredPosition({at.x + movePos.x, at.y + movePos.y});
    const Vector2 from = self->anchoredPosition();
    tweener = Platform::DOAnchorPos(self, {from.x + bob.x, from.y + bob.y}, 0.7f)
                  .SetEase(Platform::Ease::InOutSine)
                  .SetLoops(-1, Platform::LoopType::Yoyo);
}

void GuideHelpPane::Update() { FitToText(); }

void GuideHelpPane::ToDestroy() {
    if (tweener.IsActive()) tweener.Pause();
    // Immediate removal matters here: a deferred one would let a bubble shown on the same control
    // in this frame take the added components for the control's own. The raycaster goes first
    // because it depends on the canvas.
    if (graphicRaycaster && !startHaveGraphicRaycaster) Platform::Object::DestroyImmediate(graphicRaycaster.get());
    if (targetCanvas) {
        if (!startHaveCanvas) {
            Platform::Object::DestroyImmediate(targetCanvas.get());
        } else {
            targetCanvas->SetOverrideSorting(startOverrideSorting);
            targetCanvas->SetSortingOrder(startSortingOrder);
        }
    }
    // The tween loops without end, so it has to be killed before its object goes.
    if (tweener.IsActive()) tweener.Kill();
    Platform::Object::Destroy(gameObject());
}

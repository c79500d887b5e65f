/*
 * Runs a tip's whole life from one call: Init fills it in and starts ShowRoutine, which ends by
 * destroying the game object, so a tip serves once.
 */
#include "framework/popups/tips_unit.h"

#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void TipsUnit::Init(const std::string& text, std::shared_ptr<Platform::Sprite> markSprite) {
    if (showText) showText->SetText(text);
    if (markImage) {
        if (markSprite) {
            markImage->SetSprite(std::move(markSprite));
            markImage->gameObject()->SetActive(true);
        } else {
            markImage->gameObject()->SetActive(false);
        }
    }
    // Activation comes before StartCoroutine because a routine cannot run on an inactive object.
    gameObject()->SetActive(true);
    StartCoroutine(ShowRoutine());
}

Platform::Coroutine TipsUnit::ShowRoutine() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    // Nothing waits for the drift; it runs beside the fades, and at time scale 1 its 3 s match
    // their 0.5 + 2 + 0.5.
    if (rect) Platform::DOAnchorPos(rect.get(), rect->anchoredPosition() + Platform::Vector2(0.0f, 100.0f), 3.0f);
    if (canvasGroup) {
        // Testing IsActive as well ends the wait if the tween is killed before it completes.
        Platform::Tweener fadeIn =
            Platform::DOFade(canvasGroup.get(), 1.0f, 0.5f).SetEase(Platform::Ease::InSine).SetUpdate(true);
        while (fadeIn.IsActive() && !fadeIn.IsComplete()) co_await Platform::WaitForEndOfFrame();
    }
    co_await Platform::WaitForSecondsRealtime(2.0);
    if (canvasGroup) {
        Platform::Tweener fadeOut =
            Platform::DOFade(canvasGroup.get(), 0.0f, 0.5f).SetEase(Platform::Ease::OutSine).SetUpdate(true);
        while (fadeOut.IsActive() && !fadeOut.IsComplete()) co_await Platform::WaitForEndOfFrame();
    }
    Platform::Object::Destroy(gameObject());
}

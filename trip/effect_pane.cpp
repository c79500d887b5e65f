/*
 * Puts messages on the driving display in three ways: tips cloned from a template, a warning row
 * checked every frame, and a centre line that fades in and out. The player's tip event feeds the
 * clones through ShowTip, from the pane's waking until it is destroyed. The static calls find
 * their target through the registered pane.
 */
#include "trip/effect_pane.h"

#include "career/data/tc_game_config.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/tips_unit.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"

void EffectPane::CreateTip(const std::string& text, std::shared_ptr<Platform::Sprite> markSprite) {
    EffectPane* pane = Instance();
    if (!pane) return;
    if (!pane->tipPrefab) {
        PublicCanvas::CreateTip(text);
        return;
    }
    Platform::GameObject* tip = Platform::Object::Instantiate(pane->tipPrefab->gameObject(), pane->transform());
    if (!tip) return;
    tip->transform()->SetPosition(pane->tipPrefab->transform()->position());
    // The template is switched off in Start, so its copy has to be switched on.
    tip->SetActive(true);
    if (auto* unit = tip->GetComponent<TipsUnit>()) unit->Init(text, std::move(markSprite));
}

void EffectPane::OnWake() {
    SingletonComponent::OnWake();
    if (Instance() == this) PlayerController::tip.Add(this, &EffectPane::ShowTip);
}

void EffectPane::OnDestroyed() {
    // Noted before the base class runs, since the instance may be cleared there and the handler
    // would then stay subscribed.
    const bool registered = Instance() == this;
    SingletonComponent::OnDestroyed();
    if (registered) PlayerController::tip.Remove(this, &EffectPane::ShowTip);
}

void EffectPane::Start() {
    if (topWarning) topWarning->SetActive(false);
    if (tipPrefab) tipPrefab->gameObject()->SetActive(false);
}

void EffectPane::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !topWarning) return;
    const bool due = JobsDataManager::CurrentJobData() && TCGameConfig::gameMode() == 0 && !player->isLoadGoods &&
                     player->parkingType == 0;
    if (due) {
        static const std::string kToLoad = "请前往载客区";  // built once: read each frame while due
        if (topWarningText) topWarningText->SetText(kToLoad);
    }
    // Touches the object only when the state changes, not on each frame.
    if (topWarning->activeSelf() != due) topWarning->SetActive(due);
}

void EffectInfoShowPane::Show(const std::string& text) {
    EffectPane* pane = EffectPane::Instance();
    if (pane && pane->infoShowPane) pane->infoShowPane->ToShow(text);
}

void EffectInfoShowPane::ToShow(const std::string& text) {
    if (showText) showText->SetText(text);
    // A line already on screen just changes its text. Its routine is not restarted, so the new
    // text gets only the time that is left.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    StartCoroutine(ShowRoutine());
}

Platform::Coroutine EffectInfoShowPane::ShowRoutine() {
    co_await Platform::WaitForSeconds(0.1);
    if (canvasGroup) {
        Platform::DOFade(canvasGroup.get(), 1.0f, 0.5f).SetUpdate(true).SetEase(Platform::Ease::InSine);
        // The wait after each fade equals the fade's 0.5 seconds, so the 3-second hold starts at
        // full alpha.
        co_await Platform::WaitForSecondsRealtime(0.5);
    }
    co_await Platform::WaitForSecondsRealtime(3.0);
    if (canvasGroup) {
        Platform::DOFade(canvasGroup.get(), 0.0f, 0.5f).SetUpdate(true).SetEase(Platform::Ease::OutSine);
        co_await Platform::WaitForSecondsRealtime(0.5);
        co_yield nullptr;
    }
    // Being inactive is also the sign for ToShow that a new run may start.
    gameObject()->SetActive(false);
}

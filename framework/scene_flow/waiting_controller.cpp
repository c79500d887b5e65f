/*
 * Show and Hide act on the default manager, while Close uses the page's own. Enabling the page
 * starts a delayed Close and disabling it kills that call, so a timer from an earlier showing
 * cannot close a later one.
 */
#include "framework/scene_flow/waiting_controller.h"

#include "framework/ui_stack/ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_shortcuts.h"

using Platform::Ref;

void WaitingController::Show() {
    if (UIManager* manager = UIManager::defaultManager.get()) manager->Show<WaitingController>();
}

void WaitingController::Hide() {
    if (UIManager* manager = UIManager::defaultManager.get()) manager->Hide<WaitingController>();
}

void WaitingController::Close() {
    if (manager) manager->Hide<WaitingController>();
}

void WaitingController::Start() {
    // Bound to the indicator, so the page's own cancellations leave it running.
    if (indicator)
        Platform::DORotate(indicator.get(), Platform::Vector3(0.0f, 0.0f, 360.0f), kTurnSeconds,
                           Platform::RotateMode::WorldAxisAdd)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Restart);
}

void WaitingController::OnEnable() {
    Ref<WaitingController> self = this;
    // The game object is the tag by which OnDisable finds this call.
    Platform::Tweens::DelayedCall(kAutoCloseSeconds, [self] {
        if (self) self->Close();
    }).SetTarget(gameObject());
}

void WaitingController::OnDisable() { Platform::Tweens::Kill(gameObject()); }

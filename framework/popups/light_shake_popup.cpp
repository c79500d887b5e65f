/*
 * Activates the canvas's flash popup, then runs a fade and a hide timer of equal length side by
 * side.
 */
#include "framework/popups/light_shake_popup.h"

#include "framework/popups/public_canvas.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"

void LightShakePopup::Show() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (canvas && canvas->lightShakePopup) canvas->lightShakePopup->ToShow();
}

void LightShakePopup::ToShow() {
    gameObject()->SetActive(true);
    if (lightShake) {
        // Set on every show, since a finished fade leaves the image at zero alpha.
        lightShake->SetAlpha(0.5f);
        Platform::DOFade(lightShake.get(), 0.0f, 0.8f).SetEase(Platform::Ease::InQuad).SetAutoKill(false);
    }
    // Timed apart from the fade, so the popup also goes away when no image is set.
    Invoke(&LightShakePopup::Hide, 0.8f);
}

void LightShakePopup::Hide() { gameObject()->SetActive(false); }

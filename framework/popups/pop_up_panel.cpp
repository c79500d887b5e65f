/*
 * Routes the static calls to the one popup instance the scene's canvas holds, and supplies the
 * opening animation that the other message popups share.
 */
#include "framework/popups/pop_up_panel.h"

#include "framework/popups/public_canvas.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/text.h"

void PopUpPanel::Show(const std::string& content, std::function<void()> okAction, const std::string& button) {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (!canvas || !canvas->popUpPanel) return;
    canvas->popUpPanel->ToShow(content, button, std::move(okAction));
}

bool PopUpPanel::IsShow() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    return canvas && canvas->popUpPanel && canvas->popUpPanel->gameObject()->activeSelf();
}

void PopUpPanel::ToShow(const std::string& content, const std::string& button, std::function<void()> okAction) {
    gameObject()->SetActive(true);
    if (showText) showText->SetText(content);
    if (buttonText) buttonText->SetText(button);
    // Passing no action clears the earlier one, so the button then only closes.
    action = std::move(okAction);
    ScaleIn(pane);
}

void PopUpPanel::CloseButton() {
    gameObject()->SetActive(false);
    // A copy: the action may show this popup again with a new one.
    if (std::function<void()> run = action) run();
}

void PopUpPanel::ScaleIn(Platform::Transform* pane) {
    // Without a pane the popup still opens, just unanimated.
    if (!pane) return;
    // A re-shown popup starts its animation over.
    Platform::DOKill(pane);
    // A killed tween leaves the scale wherever it stopped, so growth restarts from zero. Out-back
    // then carries the pane slightly past full size before it settles at 1.
    pane->SetLocalScale(Platform::Vector3::zero);
    Platform::DOScale(pane, 1.0f, 0.5f).SetEase(Platform::Ease::OutBack, 1.70158f).SetUpdate(true);
}

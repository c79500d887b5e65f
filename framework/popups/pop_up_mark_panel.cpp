/*
 * Forwards the static calls to the scene canvas's marked popup, fills it, and borrows PopUpPanel's
 * opening animation.
 */
#include "framework/popups/pop_up_mark_panel.h"

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void PopUpMarkPanel::Show(const std::string& content, std::shared_ptr<Platform::Sprite> markSprite,
                          std::function<void()> okAction, const std::string& button) {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (!canvas || !canvas->popUpMarkPanel) return;
    canvas->popUpMarkPanel->ToShow(content, std::move(markSprite), button, std::move(okAction));
}

bool PopUpMarkPanel::IsShow() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    // Tests the popup's own active flag, not whether its parents are active too.
    return canvas && canvas->popUpMarkPanel && canvas->popUpMarkPanel->gameObject()->activeSelf();
}

void PopUpMarkPanel::ToShow(const std::string& content, std::shared_ptr<Platform::Sprite> markSprite,
                            const std::string& button, std::function<void()> okAction) {
    // Set before activation so that the popup does not come up with the previous mark.
    if (markImage) markImage->SetSprite(std::move(markSprite));
    gameObject()->SetActive(true);
    if (showText) showText->SetText(content);
    if (buttonText) buttonText->SetText(button);
    action = std::move(okAction);
    PopUpPanel::ScaleIn(pane);
}

void PopUpMarkPanel::CloseButton() {
    gameObject()->SetActive(false);
    // Run from a local copy, because an action that shows this popup again overwrites the member
    // while it is still running.
    if (std::function<void()> run = action) run();
}

/*
 * Forwards a confirmation request to the scene canvas's popup, which keeps the action until OK is
 * tapped or another request replaces it.
 */
#include "framework/popups/pop_up_two_button_panel.h"

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/ui/text.h"

void PopUpTwoButtonPanel::Show(const std::string& content, std::function<void()> okAction,
                               const std::string& okButton, const std::string& closeButton) {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (!canvas || !canvas->popUpTwoButtonPanel) return;
    canvas->popUpTwoButtonPanel->ToShow(content, okButton, closeButton, std::move(okAction));
}

void PopUpTwoButtonPanel::ToShow(const std::string& content, const std::string& okButton,
                                 const std::string& closeButton, std::function<void()> okAction) {
    gameObject()->SetActive(true);
    if (showText) showText->SetText(content);
    if (okButtonText) okButtonText->SetText(okButton);
    if (closeButtonText) closeButtonText->SetText(closeButton);
    action = std::move(okAction);
    PopUpPanel::ScaleIn(pane);
}

void PopUpTwoButtonPanel::OKButton() {
    gameObject()->SetActive(false);
    // The popup is already inactive here, and the action runs from a copy, so it may show this
    // popup again and store a new action.
    if (std::function<void()> run = action) run();
}

// Leaves the stored action in place without running it; the next ToShow overwrites it.
void PopUpTwoButtonPanel::CloseButton() { gameObject()->SetActive(false); }

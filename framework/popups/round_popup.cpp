/*
 * Passes the static calls on to the canvas's cover, if there is one; showing also starts a timer,
 * so the cover comes down even without a call to Hide.
 */
#include "framework/popups/round_popup.h"

#include "framework/popups/public_canvas.h"

void RoundPopup::Show() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (canvas && canvas->roundPopup) canvas->roundPopup->ToShow();
}

void RoundPopup::Hide() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    if (canvas && canvas->roundPopup) canvas->roundPopup->ToHide();
}

void RoundPopup::ToShow() {
    gameObject()->SetActive(true);
    Invoke(&RoundPopup::ToHide, 30.0f);
}

void RoundPopup::ToHide() { gameObject()->SetActive(false); }

/*
 * Asks for privacy consent and keeps the answer in PlayerPrefs. Show opens the popup through the
 * SDK canvas unless consent is stored, OKButton stores it and closes the popup, and CancleButton
 * quits. The stored value outlives the run, while isAgree is cleared by an init hook.
 */
#include "publisher/privacy_pop_up.h"

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_sdk_canvas.h"

namespace {

const int kResetHook = Platform::Engine::AddInitHook([] { PrivacyPopUp::isAgree = false; });

}  // namespace

int PrivacyPopUp::HaveAgree() { return Platform::PlayerPrefs::GetInt(ConsentKey, 0); }

void PrivacyPopUp::SetHaveAgree(int value) {
    Platform::PlayerPrefs::SetInt(ConsentKey, value);
    Platform::PlayerPrefs::Save();
}

void PrivacyPopUp::Show() {
    BWSDKCanvas* canvas = BWSDKCanvas::Instance();
    if (!canvas) return;
    if (HaveAgree() != 0) {
        ToAgree();
        return;
    }
    if (PrivacyPopUp* popup = canvas->privacyPopUp.get()) popup->ToShow();
}

void PrivacyPopUp::ToAgree() { isAgree = true; }

void PrivacyPopUp::ToShow() { gameObject()->SetActive(true); }

void PrivacyPopUp::OKButton() {
    // PrivacyCanvas polls this stored value, so this write is what lets the player leave the first
    // scene.
    SetHaveAgree(1);
    gameObject()->SetActive(false);
    ToAgree();
}

void PrivacyPopUp::CancleButton() { Platform::Application::Quit(); }

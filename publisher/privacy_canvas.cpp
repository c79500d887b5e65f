/*
 * Holds the first scene until consent is stored, then switches scenes. Awake hides the canvas, and
 * the coroutine begun in Start shows it, polls the stored consent, hides it and loads.
 */
#include "publisher/privacy_canvas.h"

#include "platform/core/scene_manager.h"
#include "platform/ui/canvas.h"
#include "publisher/privacy_pop_up.h"

void PrivacyCanvas::Awake() {
    if (!canvas) canvas = GetComponent<Platform::Canvas>();
    if (canvas) canvas->SetEnabled(false);
}

void PrivacyCanvas::Start() { StartCoroutine(WaitForConsent()); }

Platform::Coroutine PrivacyCanvas::WaitForConsent() {
    // With consent already stored the loop is skipped, so the canvas is hidden again without
    // waiting a frame.
    if (canvas) canvas->SetEnabled(true);
    while (PrivacyPopUp::HaveAgree() == 0) co_await Platform::WaitForEndOfFrame();
    if (canvas) canvas->SetEnabled(false);
    EnterLoadingScene();
}

void PrivacyCanvas::EnterLoadingScene() { Platform::SceneManager::LoadScene(LoadingSceneIndex); }

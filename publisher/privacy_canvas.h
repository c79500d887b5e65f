#pragma once
// PrivacyCanvas: the consent gate of the first scene. It holds the player
// until privacy consent is stored, checking at start and at the end of every
// frame, then loads the loading scene (build index 1) directly.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Canvas;
}

class PrivacyCanvas : public Platform::Behaviour {
public:
    // The canvas of its own object (found on wake when the scene leaves it unset).
    Platform::Ref<Platform::Canvas> canvas;

    static constexpr int LoadingSceneIndex = 1;

    // Loads build scene 1, not through the transition scene.
    void EnterLoadingScene();

    void Awake() override;
    void Start() override;

private:
    Platform::Coroutine WaitForConsent();
};

#pragma once
// The stack's busy page, shown as an overlay: a spinning symbol; the page
// closes itself 30 s after it was last enabled.
#include "framework/ui_stack/base_controller.h"

class WaitingController : public BaseController {
public:
    static constexpr float kAutoCloseSeconds = 30.0f;
    static constexpr float kTurnSeconds = 0.75f;

    // The spinning busy symbol (scene data).
    Platform::Ref<Platform::Transform> indicator;

    // Show or hide the busy page of UIManager::defaultManager; nothing
    // without a manager.
    static void Show();
    static void Hide();
    // Hides the page through its own manager.
    void Close();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include <functional>
// LoadingMenu: the screen of the loading scene, the last step of the
// start-up. It runs a progress bar with a truck icon while the interface
// manager builds the remote interface record; once the record is announced
// it leaves 4 s later (review status 0) or 3 s later (any other status),
// and at the latest 30 s after its own start. Leaving asks the popup manager
// for the update prompt, fills the bar, runs the first-start benchmark and
// then enters the menu scene through the scene changer.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}
class BrookwayInterface;

class LoadingMenu : public Platform::Behaviour {
public:
    static inline const char* const kProgressText = "场景加载中（不消耗流量）";
    static constexpr float kFallbackDelay = 30.0f;
    static constexpr float kReviewDelay = 4.0f;    // review status 0
    static constexpr float kReleasedDelay = 3.0f;  // any other status

    bool isGo = false;         // set once the screen has begun to leave
    float currentPer = 0.0f;   // the progress shown, 0..1
    bool isFinish = false;     // the record arrived with a non-zero review status
    // A random fraction between 0.4 and 0.7 drawn every frame until isFinish;
    // the bar does not wait for it.
    float holdPer = 0.0f;

    // Set in the scene.
    Platform::Ref<Platform::RectTransform> canvasRect;  // its width is the truck's run
    Platform::Ref<Platform::Image> bar;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::RectTransform> truckRect;
    std::string sceneName = "GameMenu";  // read by nothing
    // Where the screen leaves for once the benchmark is done, set by the
    // scene (a new career's first start plays the intro first); unset, the
    // menu scene.
    std::function<void()> leaveAction;

    void Start() override;
    void Update() override;

    // Listener of InterfaceManager::onInterfaceFinish.
    void HandleonInterfaceFinish(const BrookwayInterface& record);
    // Leaves the screen; runs as a delayed call, once.
    void GotoMainScene();

private:
    void DisplayStep();
    void StopListening();
};

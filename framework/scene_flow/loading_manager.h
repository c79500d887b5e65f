#pragma once
// LoadingManager: the one persistent scene changer. A change waits its delay
// in real time, replaces every loaded scene by "TransitionScene", waits for
// the next physics step, then loads the target asynchronously (single mode)
// and feeds the load's progress to the transition screen every frame until
// the target is active.
//
// Each ChangeScene starts its own routine; nothing queues or merges them.
// Two changes under way cannot strand the game on the transition screen:
// each routine keeps its own load, a change asks for its target only after
// its own transition screen was shown, and the engine activates loads in
// the order they were asked for, so the last transition screen shown is
// always followed by the target of the same change. A scene that is not in
// the build list is refused before the transition screen is shown.
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/scene_manager.h"

class LoadingManager : public Tarn::Template::SingletonComponent<LoadingManager> {
public:
    static inline const std::string TransitionScene = "TransitionScene";

    // Changes to sceneName after delayTime seconds of real time.
    void ChangeScene(const std::string& sceneName, float delayTime);
    // Loads the transition scene synchronously in single mode.
    void Show();
    // Nothing to do: the target replaces the transition scene.
    void Hide() {}

    void Start() override;

protected:
    void OnDestroyed() override;

private:
    Platform::Coroutine ChangeRoutine(std::string sceneName, float delayTime);
    void OnSceneLoaded(Platform::Scene scene, Platform::LoadSceneMode mode) {}
    void OnActiveSceneChanged(Platform::Scene previous, Platform::Scene next) {}
};

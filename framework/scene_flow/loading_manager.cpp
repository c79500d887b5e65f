/*
 * Carries out scene changes in a coroutine on an object that outlives the scenes it replaces.
 * ChangeScene checks the name and starts ChangeRoutine, which shows the transition scene, requests
 * the target and passes the progress on until the load is done.
 */
#include "framework/scene_flow/loading_manager.h"

#include <memory>

#include "framework/scene_flow/transition_controller.h"
#include "platform/core/debug.h"

void LoadingManager::Start() {
    // Without this, the single-mode load in Show would destroy this object and the routine running
    // on it.
    Platform::Object::DontDestroyOnLoad(gameObject());
    Platform::SceneManager::sceneLoaded().Add(this, &LoadingManager::OnSceneLoaded);
    Platform::SceneManager::activeSceneChanged().Add(this, &LoadingManager::OnActiveSceneChanged);
}

void LoadingManager::OnDestroyed() {
    Platform::SceneManager::activeSceneChanged().Remove(this, &LoadingManager::OnActiveSceneChanged);
    SingletonComponent::OnDestroyed();
}

void LoadingManager::ChangeScene(const std::string& sceneName, float delayTime) {
    if (Platform::SceneManager::BuildIndexOf(sceneName) < 0) {
        Platform::Debug::LogError("LoadingManager: scene '" + sceneName +
                                  "' is not in the build list; staying in the current scene");
        return;
    }
    StartCoroutine(ChangeRoutine(sceneName, delayTime));
}

void LoadingManager::Show() {
    Platform::SceneManager::LoadScene(TransitionScene, Platform::LoadSceneMode::Single);
}

// The name is taken by value because the caller's string may be gone when the routine resumes.
Platform::Coroutine LoadingManager::ChangeRoutine(std::string sceneName, float delayTime) {
    co_await Platform::WaitForSecondsRealtime(delayTime);
    Show();
    co_await Platform::WaitForFixedUpdate();
    std::shared_ptr<Platform::AsyncOperation> load =
        Platform::SceneManager::LoadSceneAsync(sceneName, Platform::LoadSceneMode::Single);
    if (!load) co_return;  // refused by the scene manager, which logged why
    while (!load->isDone) {
        // Looked up on every pass, since the screen may not exist yet or may already be gone.
        if (TransitionController* screen = TransitionController::Instance()) screen->targetPer = load->progress;
        co_await Platform::NextFrame();
    }
}

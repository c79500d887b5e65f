/*
 * Sends both entry points through Enter, which picks the loader; only the way to the menu runs
 * CleanupScene first.
 */
#include "framework/scene_flow/scene_config.h"

#include "framework/scene_flow/loading_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

void SceneConfig::EnterGameScene() { Enter(GameScene); }

void SceneConfig::EnterMenuScene() {
    // Runs before the change is requested, so the object is gone even if LoadingManager refuses
    // the scene.
    CleanupScene();
    Enter(MenuScene);
}

void SceneConfig::CleanupScene() {
    if (Platform::GameObject* painting = Platform::GameObject::Find("PaintingSystem"))
        Platform::Object::DestroyImmediate(painting);
}

void SceneConfig::Enter(const std::string& sceneName) {
    if (LoadingManager* loading = LoadingManager::Instance())
        loading->ChangeScene(sceneName, 0.0f);
    else
        Platform::SceneManager::LoadScene(sceneName, Platform::LoadSceneMode::Single);
}

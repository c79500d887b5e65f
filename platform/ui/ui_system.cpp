#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace UISystem {

namespace {
// Plugged into the frame at program start.
const int kLayoutSystem = Engine::AddSystem(EnginePhase::UILayout, [] { Canvas::ForceUpdateCanvases(); });
}  // namespace

void Ensure() { (void)kLayoutSystem; }

std::vector<int> HierarchyKey(const GameObject* go) {
    std::vector<int> key;
    if (!go) return key;
    const Transform* t = go->transform();
    while (t->parent()) {
        key.push_back(t->GetSiblingIndex());
        t = t->parent();
    }
    const GameObject* root = t->gameObject();
    Scene scene = root->scene();
    int sceneIndex = SceneManager::sceneCount();  // the persistent scene draws last
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (SceneManager::GetSceneAt(i) == scene) sceneIndex = i;
    int rootIndex = 0;
    auto roots = scene.GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == root) rootIndex = static_cast<int>(i);
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    return std::vector<int>(key.rbegin(), key.rend());
}

}  // namespace UISystem
}  // namespace Platform

/*
 * Holds the change counter and controller list behind the UI's layout pass and plugs that pass
 * into the frame. Setters raise the version, controllers contribute a settings hash, and
 * HierarchyKey separately gives objects a sortable drawing position. The state sits in
 * function-local statics, so static initialisers in other files can use it before this file's own
 * have run.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_element.h"

#include <algorithm>

namespace Platform {
namespace UISystem {

namespace {
uint64_t& Version() {
    static uint64_t version = 1;
    return version;
}
int& Runs() {
    static int runs = 0;
    return runs;
}
}  // namespace

void MarkLayoutDirty() { ++Version(); }
uint64_t LayoutVersion() { return Version(); }
int LayoutRuns() { return Runs(); }
void CountLayoutRun() { ++Runs(); }

namespace {
std::vector<ILayoutController*>& Controllers() {
    static std::vector<ILayoutController*> list;
    return list;
}
}  // namespace

void RegisterController(ILayoutController* c) { Controllers().push_back(c); }
void UnregisterController(ILayoutController* c) {
    auto& list = Controllers();
    auto it = std::find(list.begin(), list.end(), c);
    // The last entry fills the gap, which loses the list order. Unknown pointers are ignored; a
    // controller registered twice needs two calls.
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t ControllersHash() {
    uint64_t h = 1469598103934665603ull;
    for (ILayoutController* c : Controllers()) {
        uint64_t v = c->SettingsHash();
        // Order-free: the list is unordered after removals.
        h += (v ^ reinterpret_cast<uintptr_t>(c)) * 0x9E3779B97F4A7C15ull;
    }
    return h;
}

namespace {
// Plugged into the frame at program start.
const int kLayoutSystem = Engine::AddSystem(EnginePhase::UILayout, [] { Canvas::UpdateCanvasesIfChanged(); });
// The origin shift moves every scene root, the screen canvases among them.
const int kOriginShift = Engine::AddOriginShiftListener([](const Vector3&) { Canvas::PlaceScreenCanvases(); });
}  // namespace

// The initialisers above do the registering; a call from elsewhere makes the linker pull this file
// in from a static library.
void Ensure() {
    (void)kLayoutSystem;
    (void)kOriginShift;
}

// Collects indexes from the object upwards, then reverses them: child 2 of child 0 under root 3 in
// scene 1 pushes 2, 0, 3, 1 and returns {1, 3, 0, 2}. A parent's key is a prefix of its
// children's, so it sorts before them. Null gives an empty key.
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

// The build list of scenes, their loading and unloading.
#include "platform/core/bindings.h"
#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

// Handles come from a rising counter, so two loads of the same build entry still get different
// handles. Adding the record may move the others in memory, so a SceneRecord pointer taken before
// this call has to be looked up again after it.
int EngineAccess::NewScene(const std::string& name, int buildIndex) {
    auto& e = E();
    SceneRecord rec;
    rec.handle = e.nextSceneHandle++;
    rec.name = name;
    rec.buildIndex = buildIndex;
    e.scenes.push_back(rec);
    return rec.handle;
}

// An unknown handle is ignored, so unloading the same scene twice does nothing the second time.
// The record stays listed while the roots are destroyed and sceneUnloaded runs, so listeners can
// still read the scene's name and build index.
void EngineAccess::UnloadSceneNow(int handle) {
    SceneRecord* s = FindScene(handle);
    if (!s) return;
    DestroyRoots(*s);
    auto& e = E();
    Scene scene{handle};
    e.sceneUnloaded.Invoke(scene);
    // The record is searched again by handle, because destroyed objects and listeners may have
    // changed the list since the first lookup.
    e.scenes.erase(std::remove_if(e.scenes.begin(), e.scenes.end(),
                                  [&](const SceneRecord& r) { return r.handle == handle; }),
                   e.scenes.end());
    // The first remaining scene that isn't the persistent one takes over, or 0 when there is none.
    // With scenes 2, 3 and 5 loaded, unloading the active 3 makes 2 active. No activeSceneChanged
    // is raised here.
    if (e.activeScene == handle) {
        e.activeScene = 0;
        for (auto& r : e.scenes)
            if (r.handle != kPersistentHandle) {
                e.activeScene = r.handle;
                break;
            }
    }
}

void EngineAccess::LoadNow(int buildIndex, LoadSceneMode mode) {
    auto& e = E();
    // The index is checked again although the callers checked it, because a queued load runs
    // later, when the build list may have become shorter.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(P().buildList.size())) return;
    // Read before the unloads, since UnloadSceneNow rewrites activeScene and listeners must be
    // told the scene that was active at the start.
    Scene previous{e.activeScene};
    if (mode == LoadSceneMode::Single) {
        // The handles are copied out first, because UnloadSceneNow erases from the very list this
        // loop walks.
        std::vector<int> handles;
        for (auto& s : e.scenes)
            if (s.handle != kPersistentHandle) handles.push_back(s.handle);
        for (int h : handles) UnloadSceneNow(h);
        // The new scene's set-up binds what its components call.
        Bindings::Clear();
    }
    const auto& entry = P().buildList[static_cast<size_t>(buildIndex)];
    int handle = NewScene(entry.first, buildIndex);
    // Set before the builder runs, so the builder already sees the new scene as active. An
    // additive load takes this place only when no scene is active.
    if (mode == LoadSceneMode::Single || e.activeScene == 0) e.activeScene = handle;
    {
        Engine::BuildScope scope;
        // The earlier value is put back afterwards instead of 0, so a load nested in another
        // builder returns the outer scene to its place.
        int savedBuilding = e.buildingScene;
        e.buildingScene = handle;
        Guarded("scene builder", nullptr, [&] { entry.second(Scene{handle}); });
        e.buildingScene = savedBuilding;
    }
    // Skipped when the builder made another scene active. After a single load from scene 4 to
    // scene 5 the listeners get 4 and 5, though 4 is already unloaded and is no longer valid.
    if (e.activeScene == handle && previous.handle != handle)
        e.activeSceneChanged.Invoke(previous, Scene{handle});
    e.sceneLoaded.Invoke(Scene{handle}, mode);
}

void EngineAccess::RunSceneActivation() {
    auto& e = E();
    // Unloads first.
    if (!e.pendingUnloads.empty()) {
        // The list is moved to a local one, so unloads requested by listeners collect in the
        // emptied queue and wait for the next call.
        auto unloads = std::move(e.pendingUnloads);
        e.pendingUnloads.clear();
        for (auto& u : unloads) {
            UnloadSceneNow(u.handle);
            // The operation is marked finished before completed is raised, so its listeners read
            // the final state.
            u.op->progress = 1.0f;
            u.op->isDone = true;
            u.op->completed.Invoke(u.op.get());
        }
    }
    // Set by the first async load that isn't ready, and holds back later async loads but not plain
    // ones. With A waiting, B ready and C plain in the queue, C loads now while A and B stay.
    bool asyncBlocked = false;
    size_t i = 0;
    // The size is read on each pass because a builder can queue more loads, and those are handled
    // in this same call.
    while (i < e.pendingLoads.size()) {
        // A copy, since the entry is erased before it is loaded and loading can grow the queue.
        PendingLoad load = e.pendingLoads[i];
        if (!load.op) {
            // Erased before loading, so the entry can't run again. The index stays put because the
            // next entry has moved into this position.
            e.pendingLoads.erase(e.pendingLoads.begin() + static_cast<long>(i));
            LoadNow(load.buildIndex, load.mode);
            continue;
        }
        double elapsed = e.unscaledTime - load.startReal;
        // With a simulated time of 2 seconds, 1 second gives 0.45 and 2 or more give 0.9. A time
        // of zero goes straight to 0.9 and avoids the division.
        float progress = P().simulatedLoadTime <= 0.0f
                             ? 0.9f
                             : static_cast<float>(std::min(0.9, 0.9 * elapsed / P().simulatedLoadTime));
        // Keeps the reported progress from falling when the simulated load time is raised during
        // the load.
        if (!load.op->isDone) load.op->progress = std::max(load.op->progress, progress);
        bool ready = progress >= 0.9f && load.op->allowSceneActivation && !asyncBlocked;
        if (!ready) {
            // Loads activate in the order they were asked for.
            asyncBlocked = true;
            ++i;
            continue;
        }
        e.pendingLoads.erase(e.pendingLoads.begin() + static_cast<long>(i));
        LoadNow(load.buildIndex, load.mode);
        load.op->progress = 1.0f;
        load.op->isDone = true;
        load.op->completed.Invoke(load.op.get());
    }
}

void EngineAccess::AddRoot(GameObject* go, int sceneHandle) {
    SceneRecord* s = FindScene(sceneHandle);
    if (!s) {
        // No scene: start an empty one so the object has a home.
        sceneHandle = NewScene("Untitled", -1);
        E().activeScene = sceneHandle;
        // Looked up again because NewScene added a record and the earlier lookup found none.
        s = FindScene(sceneHandle);
    }
    go->sceneHandle_ = sceneHandle;
    s->roots.push_back(go);
}

// The handle is read from the topmost object, because AddRoot writes it on the root alone and a
// child's own field may be out of date.
int EngineAccess::RootScene(const GameObject* go) {
    const Transform* t = go->transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject_->sceneHandle_;
}

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------

std::string Scene::name() const {
    // A Scene holds just a handle, so each query looks its record up anew. After an unload it
    // yields an empty name, -1 or 0 instead of reading a removed record.
    SceneRecord* s = FindScene(handle);
    return s ? s->name : std::string();
}
int Scene::buildIndex() const {
    SceneRecord* s = FindScene(handle);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const { return FindScene(handle) != nullptr; }
bool Scene::IsValid() const { return FindScene(handle) != nullptr; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneRecord* s = FindScene(handle);
    // Returns a copy of the list, so a caller may destroy or reparent roots while walking it.
    return s ? s->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    SceneRecord* s = FindScene(handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

void SceneManager::SetBuildList(std::vector<std::pair<std::string, Builder>> scenes) { P().buildList = std::move(scenes); }
// A known name keeps its build index and gets the new builder; a new name goes to the end, so
// existing indices don't shift.
void SceneManager::AddToBuild(const std::string& name, Builder builder) {
    auto& list = P().buildList;
    for (auto& entry : list)
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    list.emplace_back(name, std::move(builder));
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(P().buildList.size()); }
std::string SceneManager::BuildSceneName(int buildIndex) {
    auto& list = P().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(buildIndex)].first;
}
int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = P().buildList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].first == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& e = E();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(P().buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build list");
        return;
    }
    // Loading at once would destroy objects in the middle of a frame or of a scene being built, so
    // the request waits for RunSceneActivation.
    if (e.inFrame || e.buildDepth > 0) {
        // The null operation marks a plain load, which skips the progress and readiness checks.
        // The queue keeps the index, not the name.
        e.pendingLoads.push_back({buildIndex, mode, nullptr, e.unscaledTime});
        return;
    }
    EngineAccess::LoadNow(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& e = E();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(P().buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Queued even when no frame is running, so the caller can set allowSceneActivation or listen
    // to completed before the load happens. Caller and queue share the operation.
    e.pendingLoads.push_back({buildIndex, mode, op, e.unscaledTime});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene s = GetSceneByName(name);
    if (!s.IsValid() || s.handle == kPersistentHandle) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // Two requests for one scene before the unload both finish: the second finds no record, yet
    // its operation is still completed.
    E().pendingUnloads.push_back({s.handle, op});
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene{E().activeScene}; }
bool SceneManager::SetActiveScene(Scene scene) {
    auto& e = E();
    if (!scene.IsValid() || scene.handle == kPersistentHandle) return false;
    if (e.activeScene == scene.handle) return true;
    Scene previous{e.activeScene};
    e.activeScene = scene.handle;
    e.activeSceneChanged.Invoke(previous, scene);
    return true;
}
// With the same scene loaded twice, the one loaded first is returned. Handle 0 stands for no
// scene.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : E().scenes)
        if (s.name == name && s.handle != kPersistentHandle) return Scene{s.handle};
    return Scene{0};
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : E().scenes)
        if (s.buildIndex == buildIndex && s.handle != kPersistentHandle) return Scene{s.handle};
    return Scene{0};
}
int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : E().scenes)
        if (s.handle != kPersistentHandle) ++n;
    return n;
}
// Counts as sceneCount does, leaving out the persistent scene. With the persistent scene, 2 and 3
// listed, index 1 gives scene 3; a negative or too large index gives handle 0.
Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : E().scenes) {
        if (s.handle == kPersistentHandle) continue;
        if (n++ == index) return Scene{s.handle};
    }
    return Scene{0};
}
Scene SceneManager::PersistentScene() { return Scene{kPersistentHandle}; }
void SceneManager::SetSimulatedLoadTime(float realSeconds) { P().simulatedLoadTime = std::max(0.0f, realSeconds); }
float SceneManager::SimulatedLoadTime() { return P().simulatedLoadTime; }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return E().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return E().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return E().activeSceneChanged; }

}  // namespace Platform

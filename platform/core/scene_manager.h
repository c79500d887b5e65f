#pragma once
// The build list of named scenes and their loading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/event.h"

namespace Platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A value naming a loaded (or once loaded) scene.
struct Scene {
    int handle = 0;
    std::string name() const;
    int buildIndex() const;
    bool isLoaded() const;
    bool IsValid() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
    bool operator!=(const Scene& o) const { return handle != o.handle; }
};

class SceneManager {
public:
    // Builds the objects of a scene; wakes happen after it returns.
    using Builder = std::function<void(Scene)>;

    static void SetBuildList(std::vector<std::pair<std::string, Builder>> scenes);
    static void AddToBuild(const std::string& name, Builder builder);
    static int sceneCountInBuildSettings();
    static std::string BuildSceneName(int buildIndex);
    static int BuildIndexOf(const std::string& name);

    // Loads at the scene-activation step of this frame (or at once when no
    // frame is running). An unknown scene is refused with a log line.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress climbs to 0.9 over the simulated load time (real seconds),
    // then the scene activates when allowed; isDone and progress 1 follow.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The scene that holds persistent objects.
    static Scene PersistentScene();

    static void SetSimulatedLoadTime(float realSeconds);
    static float SimulatedLoadTime();

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace Platform

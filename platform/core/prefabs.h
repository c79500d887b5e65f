#pragma once
// Prefabs: registered functions that build an object tree, found by their
// asset path ("Cars/" + model name, "Prefabs/CarHorn").
#include <functional>
#include <string>

namespace Platform {

class GameObject;
class Transform;

class Prefabs {
public:
    // Builds the tree under parent (or as a root of the active scene) and
    // returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& path, Builder builder);
    static void Unregister(const std::string& path);
    static bool Has(const std::string& path);
    // A new copy of the prefab; its components wake once the whole tree is
    // built. Null, with a log line, for a path nothing is registered under.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace Platform

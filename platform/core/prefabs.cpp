/*
 * Keeps a table from asset path to builder function and runs the builder to make each copy.
 * Registering a path again replaces its builder.
 */
#include "platform/core/prefabs.h"

#include <unordered_map>

#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace Platform {
namespace {
std::unordered_map<std::string, Prefabs::Builder>& Registry() {
    static std::unordered_map<std::string, Prefabs::Builder> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(const std::string& path, Builder builder) { Registry()[path] = std::move(builder); }
void Prefabs::Unregister(const std::string& path) { Registry().erase(path); }
bool Prefabs::Has(const std::string& path) { return Registry().count(path) != 0; }

GameObject* Prefabs::Instantiate(const std::string& path, Transform* parent) {
    auto it = Registry().find(path);
    // An empty function counts as registered for Has but is treated as missing here, since calling
    // it would throw.
    if (it == Registry().end() || !it->second) {
        Debug::LogWarning("no prefab at " + path);
        return nullptr;
    }
    // Copied so that a builder which registers or unregisters its own path does not destroy the
    // function being run.
    Builder builder = it->second;
    Engine::BuildScope scope;
    GameObject* root = nullptr;
    try {
        root = builder(parent);
    } catch (const std::exception& ex) {
        Debug::LogError("prefab " + path + " failed to build: " + ex.what());
    }
    return root;
}

}  // namespace Platform

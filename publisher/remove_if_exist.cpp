/*
 * Keeps the first object of each name by registering it in a static map, and destroys later ones
 * at their start.
 */
#include "publisher/remove_if_exist.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

const int kResetHook = Platform::Engine::AddInitHook([] { RemoveIfExist::dicts().clear(); });

}  // namespace

// The map is built on first use, so callers do not depend on the order of static initialisation.
std::map<std::string, Platform::Ref<Platform::GameObject>>& RemoveIfExist::dicts() {
    static std::map<std::string, Platform::Ref<Platform::GameObject>> entries;
    return entries;
}

void RemoveIfExist::Start() {
    Platform::GameObject* self = gameObject();
    auto it = dicts().find(self->name());
    // An object that finds itself registered, for example through a second component of this type,
    // is left alone.
    if (it != dicts().end()) {
        // A dead registration reads null, which is never this object.
        if (it->second.get() != self) Platform::Object::Destroy(self);
        return;
    }
    dicts().emplace(self->name(), self);
}

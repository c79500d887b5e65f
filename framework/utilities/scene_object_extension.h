#pragma once
// Helpers on a scene object: search of a descendant by name and adding a
// component once.
#include <string>

#include "platform/core/game_object.h"

class SceneObjectExtension {
public:
    // A descendant named aName, never the object itself: children from the
    // last to the first, and inside each child its descendants before the
    // child itself. nullptr for a missing object or an empty name.
    static Platform::GameObject* FindChild(const Platform::GameObject* sceneObject, const std::string& aName) {
        if (!sceneObject || aName.empty()) return nullptr;
        const auto& children = sceneObject->transform()->children();
        for (size_t i = children.size(); i-- > 0;) {
            Platform::GameObject* child = children[i]->gameObject();
            if (Platform::GameObject* hit = FindChild(child, aName)) return hit;
            if (child->name() == aName) return child;
        }
        return nullptr;
    }

    // The object's component of kind T, or a newly added one.
    template <class T>
    static T* AddComponentOnce(Platform::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
};

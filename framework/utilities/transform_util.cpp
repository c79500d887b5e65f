/*
 * Walks and edits the scene tree through parent and child links. Searches and path building only
 * read the tree, while the other helpers create, reparent or destroy objects. CreateChild and
 * MakeChild both finish through ResetLocalTransform, so a child lands exactly on its parent unless
 * the caller opts out.
 */
#include "framework/utilities/transform_util.h"

#include "platform/core/debug.h"
#include "platform/core/math.h"

using Platform::GameObject;
using Platform::Transform;

std::string TransformUtil::GetSceneObjectPath(const Transform* transform) {
    if (!transform) return std::string();
    std::vector<const Transform*> chain;
    for (const Transform* t = transform; t; t = t->parent()) chain.push_back(t);
    std::string path;
    // The chain was gathered from the object upwards, so it is read backwards: wheel, body, root
    // becomes "root/body/wheel". Index 0 is the object itself and gets no slash after it.
    for (size_t i = chain.size(); i-- > 0;) {
        path += chain[i]->name();
        if (i > 0) path += '/';
    }
    return path;
}

void TransformUtil::RemoveAllChildren(Transform* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        // Each pass must lower the count. If a destroy call leaves it unchanged, the loop stops
        // with an error instead of spinning forever on the same first child.
        const int before = parent->childCount();
        Platform::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
        if (parent->childCount() >= before) {
            Platform::Debug::LogError("TransformUtil::RemoveAllChildren: a child of " + parent->name() +
                                      " could not be destroyed");
            return;
        }
    }
}

Transform* TransformUtil::FindTransformRecursive(Transform* transform, const std::string& childName) {
    if (!transform) return nullptr;
    if (transform->name() == childName) return transform;
    for (Transform* child : transform->children())
        if (Transform* hit = FindTransformRecursive(child, childName)) return hit;
    return nullptr;
}

void TransformUtil::FindTransformsRecursive(Transform* transform, const std::string& childName,
                                            std::vector<Transform*>& children) {
    if (!transform) return;
    if (transform->name() == childName) children.push_back(transform);
    // The search goes on below a match, so nested objects of the same name are collected too. The
    // list is not cleared first, and earlier entries stay.
    for (Transform* child : transform->children()) FindTransformsRecursive(child, childName, children);
}

Transform* TransformUtil::CreateChild(Transform* parent, const std::string& childName) {
    if (!parent) {
        Platform::Debug::LogWarning("TransformUtil::CreateChild: no parent for " + childName);
        return nullptr;
    }
    // An existing child is returned as it is, keeping its local transform; only a new one is
    // reset.
    if (Transform* existing = parent->Find(childName)) return existing;
    Transform* child = GameObject::Create(childName, parent)->transform();
    ResetLocalTransform(child);
    return child;
}

void TransformUtil::MakeChild(Transform* parent, Transform* child, bool resetLocalTransform) {
    if (!child) return;
    child->SetParent(parent, true);
    // The reset has to follow SetParent, which rewrites the local values to hold the world
    // placement and would overwrite an earlier reset.
    if (resetLocalTransform) ResetLocalTransform(child);
}

void TransformUtil::MakeChild(Transform* parent, GameObject* child, bool resetLocalTransform) {
    if (!child) return;
    MakeChild(parent, child->transform(), resetLocalTransform);
}

void TransformUtil::ResetLocalTransform(Transform* transform) {
    if (!transform) return;
    transform->SetLocalPosition(Platform::Vector3::zero);
    transform->SetLocalRotation(Platform::Quaternion::identity);
    transform->SetLocalScale(Platform::Vector3::one);
}

void TransformUtil::UnparentAndDestroy(Transform* transform) {
    if (!transform) return;
    // Detaching takes effect immediately, so the old parent no longer counts this child while the
    // destruction is still pending.
    transform->SetParent(nullptr, true);
    Platform::Object::Destroy(transform->gameObject());
}

#pragma once
// Static helpers over the scene tree: paths, child lists, recursive search
// by name and local-transform resets.
#include <string>
#include <vector>

#include "platform/core/game_object.h"

class TransformUtil {
public:
    // The names from the root down to the object joined by "/" (root/body/wheel).
    static std::string GetSceneObjectPath(const Platform::Transform* transform);

    // Destroys the children at once (not at the end of the frame), first
    // child first, until none is left.
    static void RemoveAllChildren(Platform::Transform* parent);

    // The first object named childName in depth-first pre-order, the object
    // itself first; nullptr when there is none.
    static Platform::Transform* FindTransformRecursive(Platform::Transform* transform, const std::string& childName);
    // Appends every object named childName, in the same order, to children.
    static void FindTransformsRecursive(Platform::Transform* transform, const std::string& childName,
                                        std::vector<Platform::Transform*>& children);

    // The child that parent->Find(childName) finds, or a new empty child of
    // that name with its local transform reset.
    static Platform::Transform* CreateChild(Platform::Transform* parent, const std::string& childName);

    // Parents child under parent keeping its world placement, then resets its
    // local transform when asked. Nothing for a missing child.
    static void MakeChild(Platform::Transform* parent, Platform::Transform* child, bool resetLocalTransform = true);
    static void MakeChild(Platform::Transform* parent, Platform::GameObject* child, bool resetLocalTransform = true);

    // Local position zero, local rotation identity, local scale one.
    static void ResetLocalTransform(Platform::Transform* transform);

    // Detaches from the parent and destroys the object at the end of the frame.
    static void UnparentAndDestroy(Platform::Transform* transform);
};

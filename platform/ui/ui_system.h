#pragma once
// The UI's place in the frame (internal): the layout pass registered once per
// process, state reset at every engine start, and hierarchy ordering.
#include <vector>

namespace Platform {

class GameObject;

namespace UISystem {
// Registers the frame's layout pass and the reset hook (once per process).
void Ensure();
// Scene order, root order and sibling indexes from the root: a key that
// sorts objects in hierarchy (drawing) order.
std::vector<int> HierarchyKey(const GameObject* go);
}  // namespace UISystem

}  // namespace Platform

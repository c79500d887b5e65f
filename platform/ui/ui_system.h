#pragma once
// The UI's place in the frame (internal): the layout pass registered once per
// process, state reset at every engine start, and hierarchy ordering.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

class GameObject;
class ILayoutController;

namespace UISystem {
// Registers the frame's layout pass and the reset hook (once per process).
void Ensure();
// Scene order, root order and sibling indexes from the root: a key that
// sorts objects in hierarchy (drawing) order.
std::vector<int> HierarchyKey(const GameObject* go);

// Layout runs only when something it reads changed: setters of rects,
// texts, images and layout components mark it here (a label's text and a
// rect's anchored position only where a layout reads or places them); changes of the tree
// (objects made, removed, activated, reparented, components added) and of
// the screen size are seen by a walk that allocates nothing.
void MarkLayoutDirty();
uint64_t LayoutVersion();
// How many times the frame's layout pass really laid the canvases out.
int LayoutRuns();
void CountLayoutRun();
// Layout controllers whose settings the change check reads.
void RegisterController(ILayoutController* controller);
void UnregisterController(ILayoutController* controller);
uint64_t ControllersHash();
// Bytes of plain settings mixed into a hash.
uint64_t HashBytes(uint64_t h, const void* data, size_t size);
}  // namespace UISystem

}  // namespace Platform

/*
 * Switches the fly-over's world cameras so that one is on at a time, and has the world updated for
 * the chunk around the camera being shown.
 */
#include "menus/guide/guide_camera_unit.h"

#include "platform/core/game_object.h"
#include "world/building_manager.h"
#include "world/chunck.h"

void GuideCameraUnit::OnWake() {
    ListedComponent<GuideCameraUnit>::OnWake();
    if (guideCamera) guideCamera->SetActive(false);
    // The nearest ancestor with a chunk wins; without one the camera still shows, but Show skips
    // the world update.
    for (Platform::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Chunck>()) {
            chunck = c;
            break;
        }
}

void GuideCameraUnit::Show() {
    if (guideCamera) guideCamera->SetActive(true);
    if (BuildingManager* world = BuildingManager::Instance(); world && chunck) world->UpdateChunck(chunck.get());
}

void GuideCameraUnit::Hide() {
    if (guideCamera) guideCamera->SetActive(false);
}

void GuideCameraUnit::ShowNext() {
    const auto& units = All();
    if (units.empty()) return;
    // With three units the calls show 0, 1, 2 and then 0 again; this also catches an index left
    // over from a scene with more units.
    if (currentID >= static_cast<int>(units.size()) || currentID < 0) currentID = 0;
    for (int i = 0; i < static_cast<int>(units.size()); ++i)
        if (i != currentID) units[i]->Hide();
    units[currentID]->Show();
    ++currentID;
}

void GuideCameraUnit::HideAll() {
    for (GuideCameraUnit* unit : All()) unit->Hide();
}

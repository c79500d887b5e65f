/*
 * Sorts touches on the pad into taps, decal drags and camera turns. OnBeginDrag picks the mode for
 * the whole drag, and turning_ keeps it until OnEndDrag. dragged_ is cleared on touch down and set
 * when a drag begins, so a release counts as a tap only if no drag came between.
 */
#include "menus/decal_touch_pad.h"

#include "customisation/orbit_camera_controller.h"
#include "menus/painting_system_panel.h"
#include "vehicle/cameras/focus_rotate_camera.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"

using namespace Platform;

void DecalTouchPad::OnPointerDown(PointerEventData& e) {
    dragged_ = false;
    if (orbit) orbit->touchingPad = false;
    if (panel) panel->TouchDown(e.position);
}

void DecalTouchPad::OnPointerUp(PointerEventData& e) {
    if (orbit) orbit->touchingPad = true;
    if (panel && !dragged_) panel->TouchTap(e.position);
}

void DecalTouchPad::OnBeginDrag(PointerEventData&) {
    dragged_ = true;
    // With no decal under edit the drag turns the showroom camera instead.
    turning_ = panel && !panel->editingDecal() && FocusRotateCameraController::Instance();
}

void DecalTouchPad::OnDrag(PointerEventData& e) {
    if (turning_) {
        // A move of 40 units turns the board by 2.
        FocusRotateCameraBoard::AddBoardDrag(e.delta * kTurnScale);
        return;
    }
    if (panel) panel->TouchDrag(e.position);
}

void DecalTouchPad::OnEndDrag(PointerEventData& e) {
    if (turning_) {
        turning_ = false;
        FocusRotateCameraBoard::ResetDrag();
        return;
    }
    if (panel) panel->TouchEnd(e.position);
}

void DecalTouchPad::OnDisable() {
    // Undoes OnPointerDown if the pad is disabled under a finger.
    if (orbit) orbit->touchingPad = true;
}

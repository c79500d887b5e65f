/*
 * Puts a tappable label over the anchored parts of a vehicle and keeps it in step with the orbit
 * camera. An anchor waits in a coroutine until the board exists, then has the board clone its
 * template and bind the clone to it. After that the two sides meet only in shared state: the
 * anchor casts a ray each frame and stores the outcome in canShow, and its hotspot reads that flag
 * to fade and to take input. The board fades through a canvas group of its own.
 */
#include "customisation/focus_part.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"

namespace {

struct PartInfo {
    const char* name;
    const char* row;
};

// Indexed by the numeric value of FocusPartType, so the entries must stay in the enum's order:
// WheelBack is 8 and reads the ninth. Both wheels share the row "Tire", and GetSelectChangeID
// tells them apart.
const PartInfo kParts[] = {
    {"车身涂装", "Body"},       {"顶部", "Rack"},         {"后盖", "Tail"},         {"前盖", "Hood"},
    {"前包围", "BumperFront"}, {"后包围", "BumperRear"}, {"侧裙板", "BumperSide"}, {"前轮", "Tire"},
    {"后轮", "Tire"},           {"前大灯", "LightFront"}, {"底灯", "LightBottom"},  {"挡风玻璃", "GlassFB"},
    {"车门窗", "GlassDoor"},   {"车门", "Door"},         {"车身颜色", ""},         {"车牌", ""},
};

const PartInfo* Info(FocusPartType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n < static_cast<int>(std::size(kParts)) ? &kParts[n] : nullptr;
}

FocusRotateCamera* OrbitCamera() {
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    return controller ? controller->rotateCamera.get() : nullptr;
}

// The fade eases at 5 x the frame time and settles on its end once close,
// so a faded-out hotspot is gone rather than nearly transparent.
float Ease(float alpha, bool up) {
    const float target = up ? 1.0f : 0.0f;
    // At a frame time of 0.02 s the factor is 0.1, so a fade in from 0 goes to 0.1, then 0.19.
    // Each step covers a share of what is left.
    const float next = Platform::Mathf::Lerp(alpha, target, 5.0f * Platform::Time::deltaTime());
    return std::abs(next - target) < 0.004f ? target : next;
}

}  // namespace

std::string FocusPartConfig::FocusPartName(FocusPartType type) {
    const PartInfo* info = Info(type);
    return info ? info->name : "";
}

std::string FocusPartConfig::GetBlueprintModifiedRowID(FocusPartType type) {
    const PartInfo* info = Info(type);
    return info ? info->row : "";
}

std::string FocusPartConfig::GetSelectChangeID(const std::string& rowID, bool wheelPage, FocusPartType part) {
    if (!wheelPage) return rowID;
    // "Tire" becomes "Tire_1" for WheelBack; any other part gets "_0", not just the front wheel.
    return rowID + (part == FocusPartType::WheelBack ? "_1" : "_0");
}

// ---- anchors ----

void FocusPartUnit::Start() { StartCoroutine(CreateRoutine()); }

Platform::Coroutine FocusPartUnit::CreateRoutine() {
    // Lights and glass get no hotspot, so their uiPoint stays empty.
    switch (partType) {
        case FocusPartType::LightFront:
        case FocusPartType::LightBottom:
        case FocusPartType::GlassFB:
        case FocusPartType::GlassDoor:
            co_return;
        default:
            break;
    }
    while (!FocusPartBoard::Instance()) co_await Platform::WaitForEndOfFrame();
    uiPoint = FocusPartBoard::Create(this);
}

void FocusPartUnit::Update() {
    FocusRotateCamera* camera = OrbitCamera();
    // Without a camera or a point, canShow keeps its last value, which starts as true.
    if (!camera || !partPoint) return;
    const Platform::Vector3 from = camera->transform()->position();
    const Platform::Vector3 to = partPoint->position();
    const Platform::Vector3 way = to - from;
    const float length = way.magnitude();
    // The length test comes first so that a camera standing on the point never divides by zero.
    canShow = length <= 0.0f || Platform::Physics::RaycastAll(from, way / length, length).empty();
}

// ---- hotspots ----

void FocusPartUIUnit::Init(FocusPartUnit* unit) {
    // Update destroys a hotspot without an anchor, so the board binds the clone before handing it
    // back.
    partUnit = unit;
    if (nameText && unit) nameText->SetText(FocusPartConfig::FocusPartName(unit->partType));
}

void FocusPartUIUnit::Start() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    canvas = transform()->root()->gameObject()->GetComponent<Platform::Canvas>();
}

void FocusPartUIUnit::Update() {
    if (!partUnit) {
        Platform::Object::Destroy(gameObject());
        return;
    }
    FocusRotateCamera* orbit = OrbitCamera();
    Platform::Camera* camera = orbit ? orbit->mainCamera.get() : nullptr;
    if (camera && partUnit->partPoint) {
        const Platform::Vector3 screen = camera->WorldToScreenPoint(partUnit->partPoint->position());
        Platform::RectTransform* parent = Platform::RectTransform::Of(transform()->parent()->gameObject());
        const Platform::Camera* uiCamera =
            canvas && canvas->renderMode() == Platform::RenderMode::ScreenSpaceCamera ? canvas->worldCamera() : nullptr;
        Platform::Vector2 local;
        // Measured in the parent's rectangle because a local position is relative to the parent.
        // If the conversion fails, the hotspot keeps its last place.
        if (parent && Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y},
                                                                                          uiCamera, local))
            transform()->SetLocalPosition({local.x, local.y, 0.0f});
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(Ease(canvasGroup->alpha(), partUnit->canShow));
        // Input follows canShow at once while the alpha is still easing, so a fading hotspot takes
        // no taps.
        canvasGroup->SetInteractable(partUnit->canShow);
        canvasGroup->SetBlocksRaycasts(partUnit->canShow);
    }
}

void FocusPartUIUnit::TouchButton() {
    if (!partUnit) return;
    if (FocusRotateCameraController* controller = FocusRotateCameraController::Instance())
        controller->SetTargetPoint(partUnit->focusCameraPoint.get());
    // Raised even when no camera controller exists.
    FocusPartSelect.Invoke(partUnit->partType);
}

// ---- the board ----

void FocusPartBoard::Awake() {
    // Setting this ends the wait in the anchors' CreateRoutine.
    instance = this;
    if (hotspotTemplate) hotspotTemplate->SetActive(false);
}

void FocusPartBoard::Start() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void FocusPartBoard::Update() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(Ease(canvasGroup->alpha(), isShow));
    canvasGroup->SetBlocksRaycasts(isShow);
}

FocusPartUIUnit* FocusPartBoard::Create(FocusPartUnit* unit) {
    FocusPartBoard* board = Instance();
    if (!board || !board->hotspotTemplate) return nullptr;
    Platform::GameObject* go = Platform::Object::Instantiate(board->hotspotTemplate.get(), board->transform());
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Awake switched the template off, and the clone starts out in the same state.
    go->SetActive(true);
    auto* hotspot = go->GetComponent<FocusPartUIUnit>();
    if (hotspot) hotspot->Init(unit);
    return hotspot;
}

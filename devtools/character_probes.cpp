/*
 * Drives a small third-person scene: an orbiting camera, a walking figure, a button that picks up
 * a box while held, and a line of text with their values. Input changes angles and positions
 * directly, scaled by frame time. LookPad passes drags to CharacterDriver::Rotate, which turns the
 * body sideways and tilts its own camera. The readout only reads the other components and copes
 * with each of them being absent.
 */
#include "devtools/character_probes.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_mapping.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

using namespace Platform;

// ---- the third-person camera ----

void ThirdPersonCam::Update() {
    if (!cam) {
        Debug::LogError("ThirdPersonCam脚本没有绑定摄像机!");
        return;
    }
    if (!player) {
        Debug::LogError("ThirdPersonCam脚本没有指定玩家");
        return;
    }
    Aim(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), Time::deltaTime());
    Place();
}

// Mouse input is cut to one unit either way, so a fast flick turns the view by no more than the
// aiming speed times dt in a frame. Only the vertical angle is limited; the horizontal one runs on
// freely.
void ThirdPersonCam::Aim(float mouseX, float mouseY, float dt) {
    angleH += std::clamp(mouseX, -1.0f, 1.0f) * horizontalAimingSpeed * dt;
    angleV += std::clamp(mouseY, -1.0f, 1.0f) * verticalAimingSpeed * dt;
    angleV = std::clamp(angleV, minVerticalAngle, maxVerticalAngle);
    distance = std::clamp(distance, minDistance, maxDistance);
}

void ThirdPersonCam::Place() {
    if (!cam || !player) return;
    Transform* camera = cam->transform();
    const Quaternion aim = Quaternion::Euler(-angleV, angleH, 0.0f);
    camera->SetRotation(aim);
    // The offset turns with the horizontal angle only, so looking up or down doesn't swing the
    // pivot around the player.
    const Vector3 pivot = player->position() + Quaternion::Euler(0.0f, angleH, 0.0f) * pivotOffset;
    // Normalised, so distance is a true length whatever the length of baseAxis.
    const Vector3 direction = (aim * baseAxis).normalized();
    Vector3 position = pivot + direction * distance;
    // The first collider behind the pivot that is not a walking figure.
    for (const RaycastHit& hit : Physics::RaycastAll(pivot, direction, distance)) {
        // Walking figures are passed over; otherwise the player's own controller could pull the
        // camera in.
        if (dynamic_cast<CharacterController*>(hit.collider)) continue;
        // Stops short of the surface: a hit 4 units out with a return distance of 0.5 puts the
        // camera at 3.5, if that lies within the distance limits.
        const Vector3 pulled = hit.point - direction * collisionReturnDis;
        const float along = std::clamp((pulled - pivot).magnitude(), minDistance, maxDistance);
        position = pivot + direction * along;
        break;
    }
    camera->SetPosition(position);
}

// ---- the walking character ----

void CharacterDriver::OnEnable() {
    controller_ = GetComponent<CharacterController>();
    if (rotateSlider) {
        // The value is set before the handler is added, so this first setting doesn't reach
        // OnRotateSlider. The view slider follows the same order.
        rotateSlider->SetValue(rotateSensitivity);
        rotateSlider->onValueChanged.Add(this, &CharacterDriver::OnRotateSlider);
    }
    if (viewSlider) {
        viewSlider->SetValue(viewSensitivity);
        viewSlider->onValueChanged.Add(this, &CharacterDriver::OnViewSlider);
    }
}

// Undoes each Add of OnEnable, so switching the component off and on doesn't leave a handler
// registered twice.
void CharacterDriver::OnDisable() {
    if (rotateSlider) rotateSlider->onValueChanged.Remove(this, &CharacterDriver::OnRotateSlider);
    if (viewSlider) viewSlider->onValueChanged.Remove(this, &CharacterDriver::OnViewSlider);
}

void CharacterDriver::Update() {
    InputMapping::Player* input = InputMapping::InputManager::GetPlayer(0);
    const float h = input->GetAxis("Horizontal");
    const float v = input->GetAxis("Vertical");
    if (h == 0.0f && v == 0.0f) return;
    const Vector3 motion = transform()->TransformDirection(Vector3(h, 0.0f, v)) * (speed * Time::deltaTime());
    // The controller moves the figure with collisions; without one the position is simply shifted.
    if (controller_)
        controller_->Move(motion);
    else
        transform()->SetPosition(transform()->position() + motion);
}

// Brings the angle into -180 to 180, so that a slight tilt stored as 350 reads as -10 and can be
// compared with the pitch limits.
float CharacterDriver::pitch() const {
    if (!cam) return 0.0f;
    float x = cam->localEulerAngles().x;
    while (x > 180.0f) x -= 360.0f;
    while (x < -180.0f) x += 360.0f;
    return x;
}

// Shortens a step so it ends at the limit: if kMaxPitch were 60, a pitch of 58 and a step of 5
// would give 2. A pitch already past a limit can't move further out but can still come back.
float CharacterDriver::AllowedPitchStep(float pitch, float step) {
    if (step < 0.0f) return pitch > kMinPitch ? std::max(step, kMinPitch - pitch) : 0.0f;
    if (step > 0.0f) return pitch < kMaxPitch ? std::min(step, kMaxPitch - pitch) : 0.0f;
    return 0.0f;
}

void CharacterDriver::Rotate(float x, float y) {
    const float dt = Time::deltaTime();
    transform()->Rotate(Vector3::up, x * rotateSensitivity * dt);
    if (!cam) return;
    const float now = pitch();
    const float step = AllowedPitchStep(now, -y * viewSensitivity * dt);
    // Only the tilt is kept on the camera; its other two local angles are written as zero, since
    // turning sideways belongs to the body.
    if (step != 0.0f) cam->SetLocalEulerAngles(Vector3(now + step, 0.0f, 0.0f));
}

void LookPad::OnDrag(PointerEventData& eventData) {
    if (driver) driver->Rotate(eventData.delta.x * scale, eventData.delta.y * scale);
}

// ---- the pick-up button ----

bool FireButtonBehaviour::CanPickUp(const Vector3& characterPosition, const Vector3& characterForward,
                                    const Vector3& cubePosition, const Vector3& viewportPoint) {
    const bool inFront = Vector3::Dot(characterForward, cubePosition - characterPosition) > 0.0f;
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    const bool inView = viewportPoint.x >= 0.0f && viewportPoint.x <= 1.0f && viewportPoint.y >= 0.0f &&
                        viewportPoint.y <= 1.0f && viewportPoint.z > 0.0f;
    return inFront && inView;
}

void FireButtonBehaviour::OnPointerDown(PointerEventData&) {
    Camera* main = Camera::main();
    if (!cube || !character || !main || holding_) return;
    Transform* box = cube->transform();
    if (!CanPickUp(character->position(), character->forward(), box->position(),
                   main->WorldToViewportPoint(box->position())))
        return;
    // Made kinematic before it is attached, so physics doesn't pull the box away from the hand
    // that carries it.
    cube->SetKinematic(true);
    box->SetParent(character.get(), true);
    box->SetLocalScale(box->localScale() * kHeldScale);
    holding_ = true;
    Debug::Log("FireButton: picked up " + box->name());
}

void FireButtonBehaviour::OnPointerUp(PointerEventData&) {
    if (!holding_) return;
    // Cleared before the cube is checked, so a box that vanished while held doesn't block the next
    // pick-up.
    holding_ = false;
    if (!cube) return;
    Transform* box = cube->transform();
    // Detached before the scale is set, because a local scale is relative to the parent.
    box->SetParent(nullptr, true);
    box->SetLocalScale(Vector3::one);
    cube->SetKinematic(false);
    Debug::Log("FireButton: put down " + box->name());
}

// Runs after the Update calls of the frame, so it shows the camera and figure where they have just
// been placed.
void CharacterReadout::LateUpdate() {
    if (!text) return;
    char buf[256];
    const float look = driver ? driver->pitch() : 0.0f;
    const Vector3 at = driver ? driver->transform()->position() : Vector3::zero;
    const float distance = follow && follow->cam && follow->player
                               ? (follow->cam->transform()->position() - follow->player->position() - follow->pivotOffset).magnitude()
                               : 0.0f;
    // The comparison with 0 turns a negative zero into a plain one, so the pitch doesn't print as
    // -0.0. Text beyond the buffer is cut off.
    std::snprintf(buf, sizeof buf, "位置 (%.2f, %.2f, %.2f) 朝向 %.1f 俯仰 %.1f 镜头 %.1f/%.1f 距离 %.2f 拾取 %s", at.x, at.y,
                  at.z, driver ? driver->transform()->eulerAngles().y : 0.0f, look == 0.0f ? 0.0f : look,
                  follow ? follow->angleH : 0.0f, follow ? follow->angleV : 0.0f, distance,
                  fire && fire->holding() ? "是" : "否");
    text->SetText(buf);
}

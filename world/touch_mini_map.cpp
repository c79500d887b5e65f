/*
 * Moves and zooms a camera from touches, or from the mouse while no finger is down. Each Update
 * first rereads the camera, so currentDistance and targetPan start the frame from its real state,
 * then serves no touch, one finger or two. Pinch, wheel and slider all change currentDistance and
 * hand it to ApplyDistance. Without a target nothing moves.
 */
#include "world/touch_mini_map.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/slider.h"

using namespace Platform;

Camera* TouchMiniMap::MapCamera() { return GetComponent<Camera>(); }

void TouchMiniMap::ReadState(Camera* cam) {
    currentDistance = Vector3::Distance(transform()->position(), target->position());
    // An orthographic camera's size replaces the measured distance, and the next pan starts from
    // where the camera now stands.
    if (cam && cam->orthographic) {
        targetPan = currentPan = transform()->position();
        currentDistance = cam->orthographicSize;
    }
    // The zoom buttons change the size too: the slider follows.
    if (shiju && !isTouch) shiju->SetValueWithoutNotify(currentDistance);
}

void TouchMiniMap::ApplyDistance(Camera* cam) {
    // Set without notifying, otherwise the write would come back through onChangeShiJu and set
    // isTouch.
    if (shiju) shiju->SetValueWithoutNotify(currentDistance);
    if (cam && cam->orthographic)
        cam->orthographicSize = currentDistance;
    else
        transform()->SetPosition(target->position() - transform()->forward() * currentDistance);
}

void TouchMiniMap::Pan(Camera* cam, const Vector2& movement) {
    if (!cam || !cam->orthographic || !canPan) return;
    // The camera goes against the drag: a movement of 10 along x shifts it by -2. Screen y drives
    // world z.
    targetPan.x -= movement.x / 5.0f;
    targetPan.z -= movement.y / 5.0f;
    transform()->SetPosition(targetPan);
    m_isSinleFinger = true;
}

void TouchMiniMap::Update() {
    if (!target) return;
    Camera* cam = MapCamera();
    ReadState(cam);
    const float dt = Time::unscaledDeltaTime();
    const int count = Input::touchCount();
    if (count == 0) {
        isTouch = false;
        pinching_ = false;
        // In a window the mouse is the finger: held and moved it pans, its
        // wheel zooms.
        const Vector3 m = Input::mousePosition();
        const Vector2 mouse(m.x, m.y);
        const bool down = Input::GetMouseButton(mouseSettings.mouseButtonID);
        if (down && mouseDown_ && mouse != lastMouse_) Pan(cam, (mouse - lastMouse_) * (mouseSettings.pointerSensitivity * 0.5f));
        mouseDown_ = down;
        lastMouse_ = mouse;
        const float wheel = Input::mouseScrollDelta().y;
        if (wheel != 0.0f && canScale) {
            // The wheel acts at once, without damping. Two limits apply in turn: with the defaults
            // 1 to 1000, then 9 to 40.
            targetDistance = std::clamp(currentDistance - wheel * mouseSettings.wheelSensitivity * 10.0f,
                                        distanceRange.min, distanceRange.max);
            currentDistance = std::clamp(targetDistance, static_cast<float>(minShiju), static_cast<float>(maxShiju));
            ApplyDistance(cam);
        }
        return;
    }
    mouseDown_ = false;
    if (count == 1) {
        pinching_ = false;
        const Touch t = Input::GetTouch(0);
        // isTouch stays set until all fingers lift, so dragging the slider does not pan the map
        // too.
        if (t.phase == TouchPhase::Moved && !isTouch) Pan(cam, t.deltaPosition);
        return;
    }
    if (!canScale) return;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // A pinch measures from the pair it starts with: after a pan, and also
    // when the two fingers come down together.
    if (m_isSinleFinger || !pinching_ || a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        oldPos1 = a.position;
        oldPos2 = b.position;
        targetDistance = currentDistance;
        m_isSinleFinger = false;
        pinching_ = true;
    }
    // Leaving here keeps oldPos1 and oldPos2, so the spread of skipped frames counts once both
    // fingers move.
    if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return;
    // Fingers going from 100 to 120 apart give 20, which lowers the distance and so zooms in.
    const float spread = Vector2::Distance(a.position, b.position) - Vector2::Distance(oldPos1, oldPos2);
    targetDistance = std::clamp(targetDistance - spread * dt * mouseSettings.wheelSensitivity, distanceRange.min,
                                distanceRange.max);
    // With damper 2 and dt 0.05 a tenth of the gap is closed; the cap of 1 prevents overshooting
    // on long frames.
    currentDistance = std::clamp(currentDistance + (targetDistance - currentDistance) * std::min(1.0f, damper * dt),
                                 static_cast<float>(minShiju), static_cast<float>(maxShiju));
    ApplyDistance(cam);
    oldPos1 = a.position;
    oldPos2 = b.position;
}

void TouchMiniMap::onChangeShiJu(float value) {
    isTouch = true;
    if (!target || value == currentDistance) return;
    currentDistance = std::clamp(value, static_cast<float>(minShiju), static_cast<float>(maxShiju));
    ApplyDistance(MapCamera());
}

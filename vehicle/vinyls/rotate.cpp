/*
 * Turns an object by pointer input, either directly or by easing. MouseInput orbits the transform
 * about _pos, which Start takes from target or setPos supplies beforehand; Refresh instead eases
 * smoothY and smoothZ and overwrites the whole rotation with them. TouchInput passes to MouseInput
 * below two touches and otherwise works on current, which all instances share.
 */
#include "vehicle/vinyls/rotate.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"

namespace Tarn::VehicleSimulationEngine::Vinyls {

using namespace Platform;

std::vector<RaycastResult> Rotate::UIRaycast(const Vector2& screenPosition) const {
    std::vector<RaycastResult> hits;
    if (!gra || !_mEventSystem) return hits;
    PointerEventData data;
    data.position = screenPosition;
    gra->Raycast(data, hits);
    return hits;
}

void Rotate::SetRotation(float, float euler_y, float euler_z) {
    // Goal and eased value start equal, so no easing is left from an earlier pose. The transform
    // itself turns only when Refresh runs, which applies xEuler as the tilt about z.
    smoothY = yEuler = euler_y;
    smoothZ = xEuler = euler_z;
    differenceX = differenceZ = 0.0f;
}

void Rotate::overPos() {
    if (target) _pos = target->position();
}

bool Rotate::isEnlarge(const Vector2& oP1, const Vector2& oP2, const Vector2& nP1, const Vector2& nP2) {
    return Vector2::Distance(nP1, nP2) > Vector2::Distance(oP1, oP2);
}

float Rotate::ClampAngle(float angle, float lo, float hi) {
    // At most one turn is taken off: 370 becomes 10, but 800 becomes 440 and ends at hi.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, lo, hi);
}

void Rotate::Start() {
    list.clear();
    if (camera1) smooth = camera1->transform()->position();
    yEuler = transform()->eulerAngles().y;
    xEuler = transform()->eulerAngles().x;
    overPos();
    i = 10;
}

void Rotate::LateUpdate() {
    Vector3 m = Input::mousePosition();
    list = UIRaycast({m.x, m.y});
    isPressLeft = false;
}

void Rotate::TouchInput() {
    if (Input::touchCount() < 2) {
        last = -1.0f;
        MouseInput();
        return;
    }
    Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    if (t0.phase != TouchPhase::Moved || t1.phase != TouchPhase::Moved) return;
    float d = Vector2::Distance(t0.position, t1.position);
    if (last == -1.0f) last = d;
    float a = d - last;
    // With current 2, max 4 and the fingers 30 further apart, a is cut to 2 and current becomes
    // 2.2. The field of view changes only in such a cut step.
    if (current + a < min) {
        a = min - current;
        if (camera1 && camera1->fieldOfView < 80) camera1->fieldOfView += 2;
    } else if (current + a > max) {
        a = max - current;
        if (camera1 && camera1->fieldOfView > 20) camera1->fieldOfView -= 2;
    }
    current += 0.1f * a;
    last = d;
}

void Rotate::MouseInput() {
    if (Input::GetMouseButton(0)) {
        Vector3 m = Input::mousePosition();
        newPosition = {m.x, m.y};
        // The first call of a press only notes the pointer, or the way from the last drag would
        // count as movement.
        if (!isPressLeft) {
            oldPosition = newPosition;
            isPressLeft = true;
            dire = 0;
            return;
        }
        float h = newPosition.x - oldPosition.x;
        if (std::fabs(h) > 0.25f) {
            dire += h > 0 ? 1 : -1;
            transform()->RotateAround(_pos, Vector3::up, h / 5.0f);
        }
        float v = newPosition.y - oldPosition.y;
        if (std::fabs(v) > 0.25f) {
            // A 3 degree step must end strictly between 0 and 90: from 86 it may go to 89, from 87
            // it is refused.
            float z = transform()->localEulerAngles().z;
            if (v < 0 && z + 3 < 90) transform()->RotateAround(_pos, transform()->forward(), 3.0f);
            else if (v > 0 && z - 3 > 0) transform()->RotateAround(_pos, transform()->forward(), -3.0f);
        }
        oldPosition = newPosition;
        curTiem = 1;
    } else {
        // After release the object turns on by 2 degrees a call for nine calls, if the drag's
        // steps one way outnumbered the others by more than 2.
        if (curTiem >= 1 && curTiem <= 9) {
            if (std::abs(dire) > 2) {
                Vector3 e = transform()->localEulerAngles();
                e.y += dire > 2 ? 2.0f : -2.0f;
                transform()->SetRotation(Quaternion::Euler(e));
            }
            ++curTiem;
        }
        isPressLeft = false;
    }
}

void Rotate::Refresh() {
    Vector3 m = Input::mousePosition();
    differenceX = (m.x - previous.x) / 5.0f;
    differenceZ = (m.y - previous.y) / 5.0f;
    float k = Time::fixedDeltaTime() * speed;
    smoothY = Mathf::Lerp(smoothY, yEuler + differenceX, k);
    // A pointer 50 above previous gives differenceZ 10, so an xEuler of 30 eases towards 20.
    smoothZ = std::max(0.0f, Mathf::Lerp(smoothZ, xEuler - differenceZ, k));
    transform()->SetRotation(Quaternion::Euler(0.0f, smoothY, std::clamp(smoothZ, 0.0f, 90.0f)));
}

}  // namespace Tarn::VehicleSimulationEngine::Vinyls

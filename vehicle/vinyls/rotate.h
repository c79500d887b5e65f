#pragma once
// The livery view's orbit component: each frame it only records the UI
// elements under the pointer; its drag, spin, pinch and refresh routines are
// there for a view that calls them.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"

namespace Tarn::VehicleSimulationEngine::Vinyls {

class Rotate : public Platform::Behaviour {
public:
    Rotate() = default;
    Rotate(const Rotate&) = default;

    float speed = 1.0f;
    Platform::Ref<Platform::Camera> camera1;
    Platform::Ref<Platform::Transform> m_zoom, target;
    Platform::Vector3 _pos, previous;
    float differenceX = 0, differenceZ = 0, xEuler = 0, yEuler = 0, smoothY = 0, smoothZ = 0;
    Platform::Vector3 lastPos, smooth;
    int i = 0;
    int uiLayer = 0;
    bool flg = false;
    Platform::Vector2 oldPosition1, oldPosition2;
    float RspeedX = 2.0f, resistanceSpeed = 4.0f;
    float max = 4.0f, min = 0.2f;
    static inline float current = 2.0f;
    float last = -1.0f;
    Platform::Ref<Platform::EventSystem> _mEventSystem;
    Platform::Ref<Platform::GraphicRaycaster> gra;
    std::vector<Platform::RaycastResult> list;
    bool isPressLeft = false;
    Platform::Vector2 newPosition, oldPosition;
    int curTiem = 0, dire = 0;

    std::vector<Platform::RaycastResult> UIRaycast(const Platform::Vector2& screenPosition) const;
    void SetRotation(float euler_x, float euler_y, float euler_z);
    void setPos(const Platform::Vector3& pos) { _pos = pos; }
    void overPos();
    static bool isEnlarge(const Platform::Vector2& oP1, const Platform::Vector2& oP2, const Platform::Vector2& nP1,
                          const Platform::Vector2& nP2);
    static float ClampAngle(float angle, float min, float max);
    // The routines nothing calls here.
    void TouchInput();
    void MouseInput();
    void Refresh();

    void Start() override;
    void LateUpdate() override;
};

}  // namespace Tarn::VehicleSimulationEngine::Vinyls

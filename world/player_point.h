#pragma once
// The player vehicle's reference point for traffic and its remembered safe
// pose: refreshed while it drives steadily, restored by the rescue button,
// and a reset pose (refreshed at start and after every world shift)
// restored when the vehicle falls far below the road.
#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class PlayerPoint : public Tarn::Template::SingletonComponent<PlayerPoint> {
public:
    Platform::Vector3 lastTruckLocalPosition;
    float lastTruckY = 0.0f;
    Platform::Vector3 lastTruckLocalEulerAngles;
    Platform::Vector3 lastTrailEulerAngles;
    Platform::Vector3 lastReflashLocalPosition;
    Platform::Vector3 lastReflashTruckLocalEulerAngles;
    Platform::Vector3 lastReflashTrailEulerAngles;

    static bool IsIn(const Platform::Transform* point, float distance);
    static bool IsInForward(const Platform::Transform* point, float distance);
    void SavePosition();
    void SaveReflashPosition();
    void ResetPosition();
    void ResetReflashPosition();
    void CheckFallDownUpdate();
    // Stops the rigid bodies of the vehicle and of its trailer.
    void StopRigid();
    // Clears the NPC cars within 20 m (once there is traffic).
    void CleanCar();

    void Start() override;
    void Update() override;

private:
    Platform::Coroutine StartRoutine();
    void Restore(const Platform::Vector3& pos, const Platform::Vector3& euler, const Platform::Vector3& trail);
};

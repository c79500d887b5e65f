#pragma once
// A trip event area on the road: fuel and repair stations, rest areas and
// the loading, arrival and unloading areas of a logistics centre. While the
// player's vehicle counts as inside (optionally wholly inside and facing the
// area's way) the area sets the controller's current trip event.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "trip/trip_event_type.h"

class TruckEventTrigger : public Platform::Behaviour {
public:
    using TriggerType = TripEventType;

    TriggerType triggerType = TriggerType::None;
    bool needAllIn = false;
    bool needForward = false;
    std::vector<Platform::Ref<Platform::GameObject>> enterObjects;
    std::vector<Platform::Ref<Platform::GameObject>> unEnterObjects;
    // The vehicle's colliders (components) inside the area.
    std::vector<Platform::Ref<Platform::Component>> playerColliders;
    bool isEnter = false;
    bool playSfx = false;
    Platform::Ref<Platform::GameObject> trailerGo;

    static std::string GetTriggerName(TriggerType type);
    static std::string GetTriggerEventName(TriggerType type);
    static std::string GetTriggerAsking(TriggerType type);
    static Platform::Vector2 GetImagePos(TriggerType type);
    static Platform::Vector2 getWidthHeight(TriggerType type);

    // Every bound marker of the vehicle is missing or inside.
    bool CheckAllIn() const;
    // A collider of the player's vehicle entered or left.
    void PlayerColliderEnter(Platform::Component* collider);
    void PlayerColliderExit(Platform::Component* collider);

    // The physics' trigger hooks: colliders of the player's vehicle enter and leave.
    void OnTriggerEnter(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;
    // A collider on the player controller's vehicle (its object or below).
    static bool IsPlayerCollider(const Platform::Component* collider);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// A collider that vanished or whose object is no longer active.
bool TripColliderGone(const Platform::Ref<Platform::Component>& collider);

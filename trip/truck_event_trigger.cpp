/*
 * Tracks which of the player's colliders are inside a trigger area and, from that, publishes the
 * area's type as the player's current event. The enter and exit callbacks only maintain the
 * collider list; Update decides each frame whether the player counts as inside, then sets the
 * event, the arrival voice and the objects shown for either state. The static lookups supply the
 * texts and image rectangles for each trigger type.
 */
#include "trip/truck_event_trigger.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "trip/player_controller.h"
#include "trip/trip_sound.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Type = TruckEventTrigger::TriggerType;

// Counts a collider as gone when it is destroyed, its object is inactive or it is disabled. A
// component that is not a Behaviour has no enabled flag to read here, so it counts as present
// while its object is active.
bool TripColliderGone(const Platform::Ref<Platform::Component>& collider) {
    if (!collider) return true;
    if (!collider->gameObject()->activeInHierarchy()) return true;
    if (auto* b = dynamic_cast<Platform::Behaviour*>(collider.get())) return !b->enabled();
    return false;
}

std::string TruckEventTrigger::GetTriggerName(TriggerType type) {
    switch (type) {
        case Type::Fuel: return "加油站";
        case Type::Fix: return "维修站";
        case Type::Rest: return "休息区";
        case Type::GoodsArrave: return "交货区";
        case Type::Unload: return "卸货区";
        case Type::Load: return "装货区";
        default: return "";
    }
}

std::string TruckEventTrigger::GetTriggerEventName(TriggerType type) {
    switch (type) {
        case Type::Fuel: return "加油";
        case Type::Fix: return "维修";
        case Type::Rest: return "休息";
        case Type::GoodsArrave: return "到达";
        case Type::Unload: return "卸货";
        case Type::Load: return "装货";
        default: return "";
    }
}

std::string TruckEventTrigger::GetTriggerAsking(TriggerType type) {
    switch (type) {
        case Type::Fuel: return "是否进行加油？";
        case Type::Fix: return "是否进行维修？";
        case Type::Rest: return "是否进行休息？";
        case Type::GoodsArrave: return "是否进行交货？";
        case Type::Unload: return "是否进行卸货？";
        case Type::Load: return "是否进行装货？";
        default: return "";
    }
}

Platform::Vector2 TruckEventTrigger::GetImagePos(TriggerType type) {
    switch (type) {
        case Type::Fuel: return {75, 191};
        case Type::Fix: return {0, 82};
        case Type::Rest: return {101, 170};
        case Type::GoodsArrave:
        case Type::Unload:
        case Type::Load: return {17, 127};
        default: return {0, 0};
    }
}

Platform::Vector2 TruckEventTrigger::getWidthHeight(TriggerType type) {
    switch (type) {
        case Type::Fuel: return {1019, 550};
        case Type::Fix: return {822, 316};
        case Type::Rest: return {982, 505};
        case Type::GoodsArrave:
        case Type::Unload:
        case Type::Load: return {1394, 398};
        default: return {0, 0};
    }
}

// Each bound unit is looked for by its collider, or by the unit itself when it has none. With four
// units and three of them in the list, the result is false. Empty units are skipped, so with
// nothing to check the result is true; Update therefore tests for an empty list first.
bool TruckEventTrigger::CheckAllIn() const {
    PlayerController* player = PlayerController::Instance();
    if (!player) return false;
    for (const auto& unit : player->boundUnits) {
        const Platform::Component* marker = unit ? (unit->col ? unit->col.get() : unit.get()) : nullptr;
        if (!marker) continue;
        bool inside = false;
        for (const auto& c : playerColliders)
            if (c.get() == marker) inside = true;
        if (!inside) return false;
    }
    return true;
}

// Keeps each collider in the list once, so a single exit removes it completely.
void TruckEventTrigger::PlayerColliderEnter(Platform::Component* collider) {
    for (const auto& c : playerColliders)
        if (c.get() == collider) return;
    playerColliders.emplace_back(collider);
}

// Does not ask whether the collider is still the player's, so one detached from the vehicle while
// inside is removed too. An unknown collider changes nothing.
void TruckEventTrigger::PlayerColliderExit(Platform::Component* collider) {
    std::erase_if(playerColliders, [collider](const auto& c) { return c.get() == collider; });
}

// Climbs the parents from the collider, so any part below the controller's object counts, however
// deeply nested.
bool TruckEventTrigger::IsPlayerCollider(const Platform::Component* collider) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !collider) return false;
    for (const Platform::Transform* t = collider->transform(); t; t = t->parent())
        if (t == player->transform()) return true;
    return false;
}

void TruckEventTrigger::OnTriggerEnter(Platform::Collider* other) {
    if (IsPlayerCollider(other)) PlayerColliderEnter(other);
}

void TruckEventTrigger::OnTriggerExit(Platform::Collider* other) { PlayerColliderExit(other); }

// Only a loading area with a trailer object is adjusted. Missing truck data is treated like a
// truck that is not big, so the trailer is moved then as well.
void TruckEventTrigger::Start() {
    if (triggerType != Type::Load || !trailerGo) return;
    TruckConfig* trucks = TruckConfig::Instance();
    const bool big = trucks && trucks->CurrentTruckData() && trucks->CurrentTruckData()->truckSize == TruckData::TruckSize::Big;
    if (!big) trailerGo->transform()->SetLocalPosition(Platform::Vector3(0.0f, 1.34f, 0.0f));
}

void TruckEventTrigger::OnEnable() { playerColliders.clear(); }

// Update does not run while the area is disabled, so the event is withdrawn here.
void TruckEventTrigger::OnDisable() {
    playerColliders.clear();
    if (PlayerController* player = PlayerController::Instance()) player->currentEvent = Type::None;
}

void TruckEventTrigger::Update() {
    // Dropped before the inside test, so that a collider switched off without an exit callback
    // cannot hold the area occupied.
    std::erase_if(playerColliders, [](const auto& c) { return TripColliderGone(c); });
    PlayerController* player = PlayerController::Instance();
    bool inside = !playerColliders.empty() && (!needAllIn || CheckAllIn());
    // Compares headings, not positions: a vehicle turned 30 degrees from the area's forward axis
    // passes, one turned 120 degrees does not, and exactly 90 still passes.
    if (inside && needForward && player &&
        Platform::Vector3::Angle(transform()->forward(), player->transform()->forward()) > 90.0f)
        inside = false;

    if (!inside) {
        // The event is cleared only on the change from inside to outside. Clearing it every frame
        // would let an empty area wipe the event set by another one.
        if (isEnter) {
            if (player) player->currentEvent = Type::None;
            isEnter = false;
        }
    } else {
        if (player) player->currentEvent = triggerType;
        isEnter = true;
        // The flag stays set after the player leaves, so driving in again does not repeat the
        // voice.
        if (triggerType == Type::GoodsArrave && !playSfx) {
            playSfx = true;
            TripSound::PlayOneShot("voicenav_19");
        }
    }
    for (const auto& go : enterObjects)
        if (go) go->SetActive(isEnter);
    for (const auto& go : unEnterObjects)
        if (go) go->SetActive(!isEnter);
}

/*
 * Draws random bend settings for a curved road, and grows the map around the player from unit
 * prefabs. An unlinked link point near the player has MapCreater make a unit, then moves and turns
 * that unit until one of its points meets this one face to face. A unit destroys itself once the
 * player is near none of its points. Bends and units draw from separate streams, so neither
 * disturbs the other's sequence.
 */
#include "world/strip/curved_world.h"

#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/text/text_format.h"
#include "world/player_point.h"

// ---- bend values ----

CurvedWorldAutoValue::BendBias CurvedWorldAutoValue::currentBendBias;

Platform::RandomStream& CurvedWorldAutoValue::Stream() { return Platform::Random::Stream("curved-world"); }

void CurvedWorldAutoValue::GetRandomBendBias() {
    Platform::RandomStream& r = Stream();
    if (fadeDisable) {
        active = false;
        ResetValues();
    }
    BendBias b;
    int bend;
    // Redrawn until it differs from the last type, so no bend type comes twice in a row.
    do bend = r.Range(0, 4);
    while (static_cast<Bend>(bend) == previousBend);
    b.bend = previousBend = static_cast<Bend>(bend);
    b.effectTime = r.Range(minStraightTime, maxStraightTime);
    int dx;
    // With only two values and no repeats, the side simply alternates from one call to the next:
    // 0, 1, 0. The vertical direction below works the same way.
    do dx = r.Range(0, 2);
    while (dx == previousDirectionX);
    previousDirectionX = dx;
    b.bendX = r.Range(minBendX, maxBendX);
    if (dx == 1) b.bendX = -b.bendX;
    int dy;
    do dy = r.Range(0, 2);
    while (dy == previousDirectionY);
    previousDirectionY = dy;
    b.bendY = r.Range(minBendY, maxBendY);
    if (dy == 1) b.bendY = -b.bendY;
    b.biasX = r.Range(minBiasX, maxBiasX);
    b.biasY = r.Range(minBiasY, maxBiasY);
    // Bends and biases for both axes are filled in whatever the type, even for Straight, so a
    // reader has to look at bend to know which apply.
    currentBendBias = b;
    ResetValues();
    if (debugText) Platform::Debug::Log(DebugText(b));
}

std::string CurvedWorldAutoValue::DebugText(const BendBias& b) {
    // Indexed by the enum's value, so the names must stay in the order of Bend.
    static const char* const kNames[] = {"X", "Y", "XY", "Straight"};
    std::string text = "Eğim Tipi: ";
    text += b.bend == Bend::Straight ? "Düz Yol" : kNames[static_cast<int>(b.bend)];
    if (b.bend == Bend::X || b.bend == Bend::XY)
        text += "\n Eğim X: " + Platform::ToString(b.bendX) + "\n Pivot X: " + Platform::ToString(b.biasX);
    if (b.bend == Bend::Y || b.bend == Bend::XY)
        text += "\n Eğim Y: " + Platform::ToString(b.bendY) + "\n Pivot Y: " + Platform::ToString(b.biasY);
    if (b.bend == Bend::Straight) text += "\n Düz Yol Süresi: " + Platform::ToString(b.effectTime);
    return text;
}

void CurvedWorldAutoValue::Disable() {
    active = false;
    ResetValues();
}

void CurvedWorldAutoValue::ResetValues() { startBendX = startBendY = bendCountX = bendCountY = 0.0f; }

void CurvedWorldAutoValue::DisableFade() {
    fadeDisable = true;
    // Saved before it is overwritten, because EnableFade restores the speed from it.
    rememberedMultiplier = effectSpeedMultiplier;
    effectSpeedMultiplier = 5.0f;
}

void CurvedWorldAutoValue::EnableFade() {
    effectSpeedMultiplier = rememberedMultiplier;
    fadeDisable = true;
    GetRandomBendBias();
}

void CurvedWorldTrigger::OnTriggerEnter(Platform::Collider* other) {
    if (triggered || !other || !other->gameObject()->CompareTag("Player")) return;
    triggered = true;
}

// ---- map units ----

void MapCreater::Start() { CreateRandomUnit(); }

// Returns null when there are no templates, when instantiation fails, or when the prefab's root
// has no MapUnit. The unit is left unturned at the origin, and a link point that asked for it
// moves it afterwards.
MapUnit* MapCreater::CreateRandomUnit() {
    if (mapPrefabList.empty()) {
        Platform::Debug::LogWarning("MapCreater: no unit templates");
        return nullptr;
    }
    const std::string& path =
        mapPrefabList[Platform::Random::Stream("map-units").Range(0, static_cast<int>(mapPrefabList.size()))];
    Platform::GameObject* go = Platform::Prefabs::Instantiate(path);
    if (!go) return nullptr;
    go->transform()->SetPosition(Platform::Vector3::zero);
    go->transform()->SetRotation(Platform::Quaternion::identity);
    return go->GetComponent<MapUnit>();
}

MapUnit* MapLinkPoint::selfMap() {
    // Looked up on first use and then remembered.
    if (!selfMap_) selfMap_ = GetComponentInParent<MapUnit>();
    return selfMap_.get();
}

void MapLinkPoint::Update() {
    if (linkMap || !PlayerPoint::IsIn(transform(), kAttachDistance)) return;
    auto* creater = MapCreater::Instance();
    MapUnit* unit = creater ? creater->CreateRandomUnit() : nullptr;
    if (!unit || unit->linkPoints.empty()) return;
    MapLinkPoint* picked =
        unit->linkPoints[Platform::Random::Stream("map-units").Range(0, static_cast<int>(unit->linkPoints.size()))]
            .get();
    if (!picked) return;
    // Move the unit so the picked point lies on this one, then turn it about
    // that point so the two points face each other.
    Platform::Transform* u = unit->transform();
    u->SetPosition(u->position() + (transform()->position() - picked->transform()->position()));
    // Example: with this point at yaw 90 and the picked one at 0, the turn is 270, which leaves
    // the picked point at 270, directly opposite 90.
    const float yaw = transform()->eulerAngles().y - picked->transform()->eulerAngles().y + 180.0f;
    const Platform::Vector3 pivot = transform()->position();
    const Platform::Quaternion turn = Platform::Quaternion::Euler(0.0f, yaw, 0.0f);
    // Position and rotation take the same turn about the shared point, so the picked point stays
    // where the move above put it.
    u->SetPosition(pivot + turn * (u->position() - pivot));
    u->SetRotation(turn * u->rotation());
    linkMap = unit;
    // The link is recorded on both sides; otherwise the new unit's point, lying at the same spot,
    // would attach yet another unit here.
    picked->linkMap = selfMap();
}

void MapUnit::Awake() {
    // The unit's link points are known as soon as it exists, so the point
    // that attached it can pick one at once.
    linkPoints.clear();
    for (MapLinkPoint* p : GetComponentsInChildren<MapLinkPoint>()) linkPoints.push_back(p);
}

void MapUnit::Update() {
    // One near point is enough to keep the unit, and a unit without points goes on its first
    // update. kRemoveDistance must not be below kAttachDistance, or a unit could be removed right
    // after being attached.
    for (const auto& p : linkPoints)
        if (p && PlayerPoint::IsIn(p->transform(), kRemoveDistance)) return;
    Platform::Object::Destroy(gameObject());
}

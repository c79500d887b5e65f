#pragma once
// Two small pieces of the road world beside the chunk world: the bend values
// of a curved-world look, drawn at random and switched on and off by the
// strip world's highway triggers (nothing applies them to the drawn world),
// and a prototype of an endless map made of units that attach new units at
// their link points as the player nears them and remove themselves when the
// player is far from all of them.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

namespace Platform {
class Collider;
class RandomStream;
}  // namespace Platform

class CurvedWorldAutoValue : public Tarn::Template::SingletonComponent<CurvedWorldAutoValue> {
public:
    enum class Bend { X = 0, Y = 1, XY = 2, Straight = 3 };
    struct BendBias {
        Bend bend = Bend::Straight;
        float effectTime = 0.0f;
        float bendX = 0.0f, bendY = 0.0f, biasX = 0.0f, biasY = 0.0f;
    };

    bool active = true;
    bool fadeDisable = false;
    bool debugText = false;
    Platform::Ref<Platform::GameObject> trigger;
    float effectSpeedMultiplier = 5.0f;
    float rememberedMultiplier = 1.0f;
    float minStraightTime = 5.0f, maxStraightTime = 60.0f;
    float minBendX = -3.0f, maxBendX = 3.0f, minBiasX = 0.0f, maxBiasX = 0.0f;
    float minBendY = -3.0f, maxBendY = 3.0f, minBiasY = 0.0f, maxBiasY = 0.0f;
    float startBendX = 0.0f, startBendY = 0.0f, bendCountX = 0.0f, bendCountY = 0.0f;
    Bend previousBend = Bend::Straight;
    int previousDirectionX = 0;
    int previousDirectionY = 1;
    static BendBias currentBendBias;

    void Start() override { GetRandomBendBias(); }
    void GetRandomBendBias();
    static std::string DebugText(const BendBias& b);
    void Disable();
    void ResetValues();
    void DisableFade();
    void EnableFade();
    void EffectMultiplier(float value) { effectSpeedMultiplier = value; }

private:
    static Platform::RandomStream& Stream();
};

// An area that notes the player's entry, once.
class CurvedWorldTrigger : public Platform::Behaviour {
public:
    enum class Trigger { None = 0, Disabler = 1, Enabler = 2 };
    Trigger trigger = Trigger::None;
    bool triggered = false;
    void OnTriggerEnter(Platform::Collider* other) override;
};

class MapUnit;

class MapCreater : public Tarn::Template::SingletonComponent<MapCreater> {
public:
    // Unit templates by prefab path.
    std::vector<std::string> mapPrefabList;
    void Start() override;
    // A random unit of the list at the origin, unrotated; none for an empty list.
    MapUnit* CreateRandomUnit();
};

class MapLinkPoint : public Platform::Behaviour {
public:
    static constexpr float kAttachDistance = 300.0f;
    Platform::Ref<MapUnit> linkMap;
    MapUnit* selfMap();
    void Update() override;

private:
    Platform::Ref<MapUnit> selfMap_;
};

class MapUnit : public Platform::Behaviour {
public:
    static constexpr float kRemoveDistance = 600.0f;
    Platform::Ref<MapLinkPoint> startPoint;
    std::vector<Platform::Ref<MapLinkPoint>> linkPoints;
    void Awake() override;
    void Update() override;
};

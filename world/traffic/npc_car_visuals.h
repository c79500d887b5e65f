#pragma once
// The look of an NPC car: brake lights and indicators that follow its brain,
// hazard lights after the player hits it, a body colour, a texture variant, a
// pulsing beacon colour, a licence plate and a horn that never sounds. The
// car template decides which of them a car carries; draws come from their own
// random streams, so the traffic's own sequence never moves.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace Platform {
class AudioSource;
class MeshRenderer;
class TextMesh;
}  // namespace Platform
class CarAIController;
class FlareDistanceController;

// The region prefix of NPC plates while a bus-line task runs (its city's
// licence title); the bus scene binds it, and without it plates read "巴A".
class NpcPlateRegion {
public:
    virtual ~NpcPlateRegion() = default;
    // Empty when no bus-line task exists.
    virtual std::string CurrentLicenseTitle() const = 0;
};

class NpcCarLightingController : public Platform::Behaviour {
public:
    static constexpr float kShowDistance = 200.0f;
    static constexpr float kEmergencySeconds = 5.0f;
    std::vector<Platform::Ref<FlareDistanceController>> breakLights, leftIndicatorLights, rightIndicatorLights;
    Platform::Ref<CarAIController> carAIController;
    float emergencyTime = 0.0f;

    void SetEmergency() { emergencyTime = kEmergencySeconds; }
    void Start() override;
    void Update() override;

private:
    static void Show(std::vector<Platform::Ref<FlareDistanceController>>& lights, bool on);
};

class NpcCarLightingMove : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Transform>> breakLights, leftIndicatorLights, rightIndicatorLights;
    void CheckAndMove();
    void Start() override { CheckAndMove(); }
};

struct ColorUnit {
    Platform::Ref<Platform::MeshRenderer> meshRenderer;
    int materialID = 0;
};

class CarChangeColor : public Platform::Behaviour {
public:
    std::vector<ColorUnit> units;
    std::vector<Platform::Color> colors;
    // The drawn colour's index (-1: none drawn).
    int drawn = -1;
    void Start() override;
    static Platform::RandomStream& Rng() { return Platform::Random::Stream("npc_look"); }
};

class ColorShake : public Platform::Behaviour {
public:
    struct ColorUnit {
        Platform::Ref<Platform::MeshRenderer> meshRenderer;
        int materialID = 0;
        float shakeSpeed = 1.0f;
        float shakeDelay = 0.0f;
        float time = 0.0f;
        bool isBlack = true;
        std::shared_ptr<Platform::Material> material;
        Platform::Color defaultColor;
    };
    std::vector<ColorUnit> units;
    static bool Same(const Platform::Color& a, const Platform::Color& b);
    void Start() override;
    void Update() override;
};

class MaterialChangeTexture : public Platform::Behaviour {
public:
    std::vector<std::shared_ptr<Platform::Asset>> textures;
    int materialIndex = 0;
    Platform::Ref<Platform::MeshRenderer> mesh;
    void Awake() override;
    void OnEnable() override;
};

class NPCLicensePlate : public Platform::Behaviour {
public:
    static constexpr const char* kDefaultTitle = "巴A";
    std::vector<Platform::Ref<Platform::TextMesh>> texts;
    std::vector<std::string> letterList;
    NPCLicensePlate();

    void SetNumber();
    // A new five-character number: each a digit, or one time in five a letter.
    std::string TrailNumber();
    std::string TitalString() const;
    std::string OtherCityTitleString() const { return TitalString(); }
    static Platform::RandomStream& Rng() { return Platform::Random::Stream("npc_plate"); }

    void Awake() override;
    void OnEnable() override;
};

class CarAIHornManager : public Platform::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/CarHorn";
    Platform::Ref<Platform::AudioSource> audioSource;
    // A new horn (none, logged, when the prefab is missing).
    static CarAIHornManager* Create();
    static void RegisterPrefab();
    void Play() {}
    void Start() override;
};

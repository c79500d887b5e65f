#pragma once
// The root of a chunk's roadside environment: its spawn point, one barrier
// per slot (shown where the road ends open), its colliders (switched off
// around a world shift), the guard-rail flag the chunk triggers read, and
// the road-sign and voice layout of junctions (switched off for the game by
// BuildingConfig::DisableEnvLayout).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "world/env_road_objects.h"

class Chunck;
class CityData;
class RoadData;

enum class EnvLayout : int32_t {
    None = 0,
    X_Lijiao = 1,
    X_Lukou = 2,
    T_Lijiao = 3,
    T_Lukou = 4,
    Y_GS_LJ = 5,
    Y_CS_LK = 6,
    X_Huandao = 7,
    X_Guodao_Lijiao = 8,
    Count = 9,
};

// A trigger of a voice prompt; the layout switches it on and off.
class VoiceNavigationTrigger : public Platform::Behaviour {
public:
    static constexpr int VoiceNumber = 32;
    static constexpr float TriggerDelta = 16.0f;
    std::string voice;
    bool isAutoDisable = true;
    // Game time it last spoke; far in the past at first.
    double lastTime = -1.0e9;
    static std::vector<std::string> Voices();
    void SetEnable(bool value);
    // A collider entered; true when the prompt spoke (or would have with the
    // navigation voice on). The voice plays on the game's sound source.
    bool Enter(Platform::Component* collider);
};

// A city-and-road text of a sign; it takes the records and shows nothing.
class RoadCityNameText : public Platform::Behaviour {
public:
    void Init(const CityData* cityData, const RoadData* roadData) {}
};

class RoadSign : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<RoadCityNameText>> texts;
    // 0 straight on, 1 right, 2 left, 3 back.
    std::vector<Platform::Ref<VoiceNavigationTrigger>> voiceTriggers;
};

struct VoiceTriggerList {
    std::vector<Platform::Ref<VoiceNavigationTrigger>> list;
};

// The root of an environment: its obstacles, spawn and end points, its
// colliders (switched off and on around a world shift) and its junction
// signs and voice prompts.
class EnvReference : public Platform::Behaviour {
public:
    static constexpr float StraightNum = 0.95f;

    std::vector<Platform::Ref<Platform::GameObject>> obstacles;
    Platform::Ref<Platform::GameObject> spawnPoint;
    Platform::Ref<Platform::GameObject> endPoint;
    bool noGuardrail = false;
    // Every collider of the environment, gathered on wake: the template's
    // collider records (EnvCollider), whose enabled flag switches the
    // physics box beside each.
    std::vector<Platform::Ref<Platform::Behaviour>> colliders;
    // Toll lanes, service-area areas, cameras and stop lines of the
    // template; the chunk has them built when it takes the environment.
    std::vector<EnvRoadObject> roadObjects;
    EnvLayout layout = EnvLayout::None;
    int32_t layoutId = 0;
    std::vector<Platform::Ref<RoadSign>> x_1, x_2, x_3, x_1_notice;
    std::vector<Platform::Ref<RoadSign>> t_1, t_1_notice;
    std::vector<Platform::Ref<RoadSign>> y_1, y_1_notice;
    std::vector<VoiceTriggerList> additionVoiceTriggers;
    Platform::Ref<Chunck> chunck;

    void Awake() override;
    void Init(Chunck* ck);
    void Init2(Chunck* ck);
    void SetCollidersEnable(bool value);
    void DisableAllVoiceTriggers();
    void UpdateNavigation();
    // The turn through the active link: 0 straight on, 1 right, 2 left, 3 back.
    static int ClassifyTurn(const Platform::Vector3& nodeForward, const Platform::Vector3& nodeRight,
                            const Platform::Vector3& toEnd);
    int initCount() const { return initCount_; }

private:
    void SetupSigns(std::vector<Platform::Ref<RoadSign>>& signs, const std::vector<std::vector<int>>& table);
    int initCount_ = 0;
};

// A collider of an environment template (ground, guard rail, barrier) as a
// box in the object's space; the physics layer gives it a body.
// A collider record of an environment template; its enabled flag switches
// the physics box beside it on the same object.
class EnvCollider : public Platform::Behaviour {
public:
    Platform::Vector3 center;
    Platform::Vector3 size{1, 1, 1};
    std::string kind;  // "ground", "guardrail", "barrier"

    // Puts up the physics box of the record (centre and size as set).
    void AddBox();
    void OnEnable() override;
    void OnDisable() override;
};

class AttachEnable : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> attachments;
    void OnEnable() override;
    void OnDisable() override;
};

class ActivateChance : public Platform::Behaviour {
public:
    float activateChance = 1.0f;
    Platform::Ref<Platform::GameObject> myObject;
    void Awake() override;
    // Draws once from the engine's random source.
};

class FreezeWorldRotation : public Platform::Behaviour {
public:
    Platform::Vector4 target;
    bool freezeX = false, freezeY = false, freezeZ = false;
    void LateUpdate() override;
};

#pragma once
// Highway emergencies: a spawner on an expressway chunk rolls, once as its
// environment starts, whether an accident or road works is due (a chance in
// percent, at most a few per drive, a cool-down after each, never in sight
// of the player); when the roll comes up it shows its two-sided site, which
// picks the carriageway facing the player, a lane position and a scene. The
// emergency zone before the scene slows the NPC cars passing it to a crawl
// and, during its first second, clears away those standing in it; the
// finish zone behind it sends half of them back across.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "world/traffic/car_ai_controller.h"

class HighWayEmergency135Controller;

class HighWayEmergencyCreater : public Platform::Behaviour {
public:
    enum class WayType { HighWayZL, HighWay135 };
    WayType wayType = WayType::HighWayZL;
    bool haveCreate = false;
    float reflashRom = 5.0f;   // chance of an emergency, percent
    int showTimeMax = 2;       // emergencies per drive at most
    float needCDTime = 120.0f; // cool-down after one, seconds
    // Shared by every spawner: emergencies of this drive, cool-down left
    // (the safe point resets the first and runs the second down).
    static inline int showTimes = 0;
    static inline float cdTimes = 0.0f;
    // The site the roll shows (this game's: the sites show only on a roll).
    Platform::Ref<HighWayEmergency135Controller> site;

    // Whether the roll came up (the decision of this start).
    bool Decide();
    void Create() {}
    void Start() override;
};

// One lane position of a site.
class EmergencyWayUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> showParent, warningParent;
    // Shows the unit with a scene drawn from the list (prefab names); an
    // empty list leaves it hidden.
    void CreateEffect(const std::vector<std::string>& showList);
};

class HighWayEmergencyController : public Platform::Behaviour {
public:
    bool needCheckAngle = false;
    std::vector<Platform::Ref<EmergencyWayUnit>> oneWayList, twoWayList;
    std::vector<std::string> oneWayShowPrefabList, twoWayShowPrefabList;
    Platform::Ref<EmergencyWayUnit> currentEmergency;

    void HideAll();
    void CreateRandom();
    void CheckAngle();
    void Start() override;
};

class HighWayEmergency135Controller : public Platform::Behaviour {
public:
    Platform::Ref<HighWayEmergencyController> leftEmergency, rightEmergency;
    void Init();
    void Awake() override;
    void Start() override { Init(); }
};

class EmergencyCollider : public Platform::Behaviour {
public:
    NpcLaneChangeSide changeSide = NpcLaneChangeSide::All;
    float clearCarTime = 1.0f;
    void Update() override;
    void OnTriggerStay(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;
};

class EmergencyFinishCollider : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
};

// The angle in degrees (0 to 180) between the player vehicle's forward and
// a transform's, on the horizontal plane; -1 without a player vehicle.
float EmergencyAngleToPlayer(const Platform::Transform* t);

// Builds the emergency site an expressway environment lists: the spawner,
// its two-sided site (asleep until a roll shows it), one site a carriageway
// with its lane positions on the outer lane and hard shoulder, its zones,
// and the scene templates "Emergency/Accident", "Emergency/Breakdown" and
// "Emergency/RoadWorks" (drawn only: the cars meet an emergency through its
// zone, never through their rays).
struct HighWayEmergencyBuilder {
    static HighWayEmergencyCreater* Build(Platform::Transform* parent, const Platform::Vector3& position,
                                          const Platform::Vector3& forward);
    // The scene templates, once per process.
    static void RegisterPrefabs();
};

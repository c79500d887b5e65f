#pragma once
// A logistics-centre station in the world, dressed for the current job: the
// load point at the departure centre, the arrival point at the destination,
// entry and exit walls, and animated arrow chains that lead the driver
// through it. The goods points follow the vehicle's goods flag as it
// changes, so a station of a same-city order shows its unload point once
// the goods are loaded.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class ArrowPointUnit : public Platform::Behaviour {};

// One straight run of arrows sliding from its start towards its end.
class ArrowPointGroupController : public Platform::Behaviour {
public:
    static constexpr const char* kTemplatePath = "GameItem/ArrowGroupController";
    Platform::Ref<Platform::GameObject> unitClone;
    float unitDis = 2.0f;
    float moveSpeed = 2.0f;
    float moveAdd = 0.0f;
    std::vector<Platform::Ref<ArrowPointUnit>> unitList;

    // A chain of runs from start through the present middle markers to end;
    // later runs sit under the first, so the first shows or hides them all.
    static ArrowPointGroupController* Create(Platform::Transform* parent, const Platform::Vector3& start,
                                             const Platform::Vector3& end,
                                             const std::vector<Platform::Ref<Platform::Transform>>& middlePoints);
    // floor(floor(length) / spacing) arrows.
    static int ArrowCount(float length, float spacing);
    void ToCreate(const Platform::Vector3& from, const Platform::Vector3& to);
    void Update() override;
};

class FreightStationController : public Platform::Behaviour {
public:
    enum class ShowType : int { None = 0, Load = 1, Unload = 2, All = 3 };
    enum class ParkingType : int { None = 0, Easy = 1, Hard = 2 };

    Platform::Ref<Platform::Transform> spawnPoint, enterPoint, roadEnterPoint, exitPoint;
    Platform::Ref<Platform::GameObject> enterAirWall, exitAirWall;
    Platform::Ref<Platform::GameObject> GoodsLoadPoint, GoodsArrivePoint;
    std::vector<Platform::Ref<Platform::GameObject>> EasyParkingPoints, HardParkingPoints;
    ShowType showType = ShowType::None;
    Platform::Ref<ArrowPointGroupController> spawnToLoad, loadToExit, roadToEnter, enterToArrave, arraveToEasy,
        arraveToHard;
    std::vector<Platform::Ref<Platform::Transform>> spawnToLoadPoints, loadToExitPoints, roadToEnterPoints,
        enterToArravePoints, arraveToEasyPoints, arraveToHardPoints;
    std::string centerName;
    // Of the logistics centre of the chunk that holds the station; set by
    // the chunk world (-1: the chunk has no centre).
    int cityId = -1;
    std::string logisticsName;

    void ShowCenterName(ShowType type);
    void ShowArrowPoint(ArrowPointGroupController* chain);
    // Builds the six arrow chains, hidden, once: the trip builds them with
    // the station, so that the frame in which the station's chunk comes
    // into reach does not instantiate hundreds of arrows; Start builds them
    // for a station made otherwise.
    void BuildArrowChains();
    // The show type for the current job (All without a job).
    ShowType DecideShowType() const;

    void Start() override;
    void Update() override;

    // The bays of the parking choice (1 normal, 2 reverse) with the chain
    // from the arrival point to them; 0 hides every bay.
    void ShowParking(int parkingType);

private:
    void ShowGoodsPoints(bool goodsOn);
    bool goodsShown_ = false;
    bool arrowsBuilt_ = false;
    int parkingShown_ = 0;
};

// The arrival voice of a destination station.
class FreightStationSoundTriggerEvent : public Platform::Behaviour {
public:
    Platform::Ref<FreightStationController> station;
    bool played = false;
    // The player's vehicle entered the voice's trigger.
    void PlayerEnter();
    void OnTriggerEnter(Platform::Collider* other) override;
    void Start() override;

private:
    void PlayCityName();
};

#pragma once
// The bus on a line: each frame it notices that it stands still in the
// parking area of a stop that matters for the current leg, opens its doors,
// lets passengers alight and board by the stop's role, books them into the
// task, moves the task on to its next leg (routed again by the creator),
// raises the win at the end stop, and waits until the bus has left the stop.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

struct BSBusData;
class BusPassengerPath;
class BusStationController;
class PassengerController;
namespace Platform {
class RandomStream;
}

// A seat or a standing place of the bus, with the walkways its passenger
// takes in and out and its point on the aisle.
struct BusSeatUnit {
    bool isStand = false;
    Platform::Ref<Platform::Transform> place;
    Platform::Ref<Platform::Transform> roadPoint;
    Platform::Ref<BusPassengerPath> enterPassengerPath, exitPassengerPath;
    Platform::Ref<PassengerController> passenger;
};

// The places of the bus: who sits or stands where.
class BusSeatController {
public:
    std::vector<BusSeatUnit> busSeatUnits;

    int UnUseSeatCount() const;
    int PassengerCount() const;
    // The figures in occupied places, in place order.
    std::vector<Platform::Ref<PassengerController>> PassengerList() const;
    std::vector<int> UnUseSeatList(bool isStand) const;
    // A random free place (-1: none): a draw of 20 or more out of 100 takes
    // a free seat when there is one, anything else a free standing place.
    int GetRandomUnUseSeat(Platform::RandomStream& random) const;
    // Up to count distinct occupied places chosen at random leave.
    void LeaveBus(int count, Platform::RandomStream& random);
    // The figures of the places leave, each door's figures one after
    // another 0.3 to 1.5 s apart.
    void LeaveBus(const std::vector<int>& seats, Platform::RandomStream& random);
    // Seated figures for the task's passengers (a task that goes on).
    void CreatePassenger(int count, Platform::RandomStream& random);
    // Each place's walkways: those whose last point lies nearest to it.
    void Init(const std::vector<BusPassengerPath*>& enter, const std::vector<BusPassengerPath*>& exit,
              Platform::Transform* busRoad);
};

class BusController : public Tarn::Template::SingletonComponent<BusController> {
public:
    enum class Stage { Normal = 0, WaitOpenDoor = 1, WaitPassenger = 2, WaitLeave = 3 };

    bool isBus = false;
    BSBusData* busData = nullptr;
    BusSeatController seatController;
    Stage currentStage = Stage::Normal;
    std::vector<Platform::Ref<PassengerController>> currentPassengerList;
    bool doorOpen = false, lastDoorOpen = false;
    bool airConditionerOpen = false, tvOpen = false, wifiOpen = false;
    bool waitRunSound = false;
    // Stop actions finished in this scene (the driving display counts them).
    int stopsServed = 0;

    // The interior of the cleaning game, a registered prefab.
    std::string rubbishRoomPrefab = "Prefabs/BusRubbishRoom";
    Platform::Ref<Platform::GameObject> rubbishRoom;
    // Seconds driven faster than 5 since the bus last got dirtier.
    float dirtClock = 0.0f;

    // Standing places of a bus built without authored ones.
    static constexpr int kStandingPlaces = 8;

    static bool IsBus() { return Instance() && Instance()->isBus; }
    // The cleaning game's interior, made inside the bus (kept when it is
    // there already); the bus is held and its engine switched off.
    void CreateRubbishRoom();
    // Engine on, interior gone.
    void RemoveRubbishRoom();
    int UnUseSeatCount() const { return seatController.UnUseSeatCount(); }
    // The aisle reference, the walkways in and out, sorted by isEnter.
    Platform::Ref<Platform::Transform> busRoad;
    std::vector<Platform::Ref<BusPassengerPath>> enterPassengerPaths, exitPassengerPaths;
    // The places and walkways of a bus without authored ones: seats at the
    // model's seat markers (rows along the body without them), standing
    // places along the aisle, boarding at the front door and alighting at
    // the middle one.
    void BuildLayout(int seatCount);
    void PassengerToBus();
    void PassengerLeaveBus(int count);
    bool PassengerIsMoving() const;
    float Speed() const;

protected:
    void OnWake() override;
    void Start() override;
    void Update() override;

private:
    Platform::Coroutine WaitPassengerAction();
    void RecordPose();
    float poseClock_ = 0.0f;
};

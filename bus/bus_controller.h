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
class BusStationController;
class PassengerController;

// The seats of the bus: who sits, and who is on the way to a seat.
class BusSeatController {
public:
    int seatCount = 30;
    std::vector<Platform::Ref<PassengerController>> seated;
    std::vector<Platform::Ref<PassengerController>> coming;

    int UnUseSeatCount() const;
    void Reserve(PassengerController* p);
    void SitDown(PassengerController* p);
    // Seats that the task's count says are taken, without figures (a task
    // that goes on after a restart).
    void FillUnseen(int count);
    std::vector<Platform::Ref<PassengerController>> PassengerList() const { return seated; }
    int unseen = 0;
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

    static bool IsBus() { return Instance() && Instance()->isBus; }
    // The cleaning game's interior, made inside the bus (kept when it is
    // there already); the bus is held and its engine switched off.
    void CreateRubbishRoom();
    // Engine on, interior gone.
    void RemoveRubbishRoom();
    int UnUseSeatCount() const { return seatController.UnUseSeatCount(); }
    // Where passengers get on and off: beside the front door.
    Platform::Vector3 DoorPoint() const;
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

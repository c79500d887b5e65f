#pragma once
// A stop of the running line in the world: its role in the run, the
// passengers waiting at it and its parking area (the bus counts as parked
// when it stands within closeDistance of the stop). A stop takes part only
// while it matters for the current leg: the start stop until the passengers
// have boarded, and the destination stop of the current leg.
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

struct BSStationData;
class PassengerArea;
class BusPassengerPath;
class PassengerController;

enum class BusStationType { Load = 0, Rest = 1, Unload = 2, Middle = 3 };

class BusStationController : public Tarn::Template::ListedComponent<BusStationController> {
public:
    BusStationType stationType = BusStationType::Middle;
    BSStationData* stationData = nullptr;
    int orderInLine = 0;
    float closeDistance = 15.0f;
    int passengerCount = 0;
    bool havePlaySound = false;
    // Waiting passengers in creation order; those who got off here join.
    std::vector<Platform::Ref<PassengerController>> unitList;
    // The waiting area beside the kerb and the walkway from it to the kerb.
    Platform::Ref<PassengerArea> passengerArea;
    Platform::Ref<BusPassengerPath> passengerPath;

    static BusStationController* CurrentBusStation();
    // Every stop re-evaluates whether it takes part (after a leg change).
    static void ReflashAll();
    bool Shown() const;
    bool IsParking() const;
    std::vector<Platform::Ref<PassengerController>> CopyPassengerList() const { return unitList; }
    // Every waiting passenger walks to the door, one after another.
    void ToBus();
    // The waiting area and the walkway of a stop without authored ones:
    // beside the stop on its right, the kerb side.
    void BuildPlaces();

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Coroutine SpawnPassengers(int count);
};

// The draws of a bus-line task, keyed by what they are for, so that the same
// task draws the same counts after a restart.
namespace BusDraws {
void Seed(const std::string& what);
// The same for the figures' own stream ("busPeople"): where they stand
// and look, which place they take.
void SeedPeople(const std::string& what);
}

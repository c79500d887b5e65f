#pragma once
// The menu scene's showroom: the model of one catalogue vehicle on the show
// point, rebuilt whenever another vehicle is asked for, and the menu panels
// told which vehicle stands there. The model is only shown: it is not made
// the player's vehicle, and its bodies are held still.
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "vehicle/truck_body_config.h"
#include "vehicle/truck_config.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {
class ModificationController;
}

class TruckShowCreater : public Tarn::Template::SingletonComponent<TruckShowCreater> {
public:
    TruckShowCreater() = default;
    TruckShowCreater(const TruckShowCreater&) : SingletonComponent<TruckShowCreater>() {}

    Platform::Ref<Platform::Transform> showPoint, showBodyPoint;
    Platform::Ref<Platform::GameObject> currentShowTruck, currentShowTruckBody;
    std::string currentID, currentBodyID;
    std::string currentShowID;  // the vehicle being shown

    // Shows another vehicle; nothing when it is the one shown. Only the last
    // of several requests before the show is built is shown.
    void CreateTruck(const std::string& truckID);
    // Trailer bodies are not shown.
    void CreateTruckBody(const std::string& truckBodyId) {}

    // The record of the shown id (the catalogue's first when none has it).
    TruckConfig::TruckDataRef CurrentTruckData() const;
    TruckConfig::TruckDataRef CurrentShowTruckData() const { return CurrentTruckData(); }
    TruckConfig::TruckBodyRef CurrentTruckBody() const;
    // The tuning component on the shown model, if it has one.
    Tarn::VehicleSimulationEngine::ModificationSystem::ModificationController* getCurModifController() const;

    void Start() override;

private:
    Platform::Coroutine Show();
    Platform::CoroutineHandle showRoutine_;
};

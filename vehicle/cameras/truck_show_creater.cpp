#include "vehicle/cameras/truck_show_creater.h"

#include "platform/core/bindings.h"
#include "platform/core/prefabs.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/data_manager.h"
#include "vehicle/tuning/modification_controller.h"
#include "vehicle/vehicle_host.h"
#include "vehicle/vehicle_model_builder.h"

using namespace Platform;

static const Needs<TruckShowCreater, VehicleMenus> kNeeds;

void TruckShowCreater::Start() { CreateTruck(DataManager::SelectShowTruckID()); }

void TruckShowCreater::CreateTruck(const std::string& truckID) {
    if (truckID == currentShowID) return;
    currentShowID = truckID;
    if (showRoutine_.running()) StopCoroutine(showRoutine_);
    showRoutine_ = StartCoroutine(Show());
}

TruckConfig::TruckDataRef TruckShowCreater::CurrentTruckData() const {
    TruckConfig* config = TruckConfig::Instance();
    return config ? config->GetTruckDataFromID(currentShowID) : nullptr;
}

TruckConfig::TruckBodyRef TruckShowCreater::CurrentTruckBody() const {
    TruckConfig* config = TruckConfig::Instance();
    return config ? config->GetTruckBodyFromID(currentBodyID) : nullptr;
}

Tarn::VehicleSimulationEngine::ModificationSystem::ModificationController* TruckShowCreater::getCurModifController()
    const {
    using Tarn::VehicleSimulationEngine::ModificationSystem::ModificationController;
    return currentShowTruck ? currentShowTruck->GetComponentInChildren<ModificationController>(true) : nullptr;
}

Coroutine TruckShowCreater::Show() {
    const bool replacing = static_cast<bool>(currentShowTruck);
    if (replacing) Object::Destroy(currentShowTruck.get());
    currentShowTruck = nullptr;
    co_await WaitForEndOfFrame();
    // The old model goes with the frame's deferred destruction, after the
    // end-of-frame routines; a model built before that would meet the old
    // one's scene singletons (its Player) and be destroyed as a duplicate.
    if (replacing) co_await NextFrame();

    TruckConfig::TruckDataRef record = CurrentTruckData();
    if (!record) co_return;
    // Vehicles without an authored model are built from their records.
    VehicleModelBuilder::RegisterCatalogueModels();
    GameObject* model = Prefabs::Instantiate("Cars/" + record->prefabName, transform());
    if (!model) co_return;
    if (showPoint) {
        model->transform()->SetLocalPosition(showPoint->localPosition());
        model->transform()->SetLocalRotation(showPoint->localRotation());
    }
    // A model on a stand: its bodies do not fall or roll.
    for (Rigidbody* body : model->GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(true);
    currentShowTruck = model;
    record->ReadMaterialColor();

    if (VehicleMenus* menus = Bindings::Get<VehicleMenus>()) menus->ShowVehicle(*record);
}

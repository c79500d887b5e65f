/*
 * Connects the vehicle code to the trip and menu code through three interfaces, so a caller of
 * VehicleTrip, VehicleWipers or VehicleMenus needs none of the classes included here. The adapters
 * hold no state: each call finds its target again, and a missing target gives false, null or no
 * action. BindVehicle registers the three adapters.
 */
#include "scenes/vehicle_bindings.h"

#include "menus/menu_canvases.h"
#include "menus/coin_text.h"
#include "menus/menu_canvas.h"
#include "menus/money_text.h"
#include "platform/core/bindings.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"
#include "vehicle/vehicle_host.h"

namespace Scenes {

namespace {

// Each forwards to the live trip objects, looked up at every call; outside a
// trip every answer is "none".
class TripOfTheScene : public VehicleTrip {
public:
    bool Driving() override { return PlayerController::Instance() != nullptr; }
    bool UnderTripVehicle(const Platform::Component& part) override {
        // Searches upwards from the part; the true argument lets inactive objects count as well.
        return part.GetComponentInParent<PlayerController>(true) != nullptr;
    }
    bool SafetyBelt() override {
        PlayerController* player = PlayerController::Instance();
        return player && player->IsSafetyBelt;
    }
    void SetSafetyBelt(bool fastened) override {
        // Without a player the value is dropped, not stored for later, and SafetyBelt goes on
        // answering false.
        if (PlayerController* player = PlayerController::Instance()) player->IsSafetyBelt = fastened;
    }
    bool GoodsLoaded() override {
        PlayerController* player = PlayerController::Instance();
        return player && player->isLoadGoods;
    }
    bool HasCurrentJob() override { return JobsDataManager::CurrentJobData() != nullptr; }
    bool GoodsHealth(float& health, float& maximum) override {
        JobDataObject* job = JobsDataManager::CurrentJobData();
        // On false both outputs keep whatever the caller had in them, so check the result before
        // reading them.
        if (!job) return false;
        health = job->goodsHealth;
        maximum = JobDataObject::goodsMaxHealth;
        return true;
    }
    bool OrderLoadTime(float& seconds) override {
        JobsDataManager* jobs = JobsDataManager::Instance();
        const JobDataObject* job = jobs ? jobs->jobDataObject.get() : nullptr;
        // Stricter than HasCurrentJob: the job must also report HaveJob and carry its jobsData, so
        // a true answer there does not promise a load time here.
        if (!job || !job->HaveJob() || !job->jobsData) return false;
        seconds = job->jobsData->loadTime;
        return true;
    }
    TruckData* TripTruck() override {
        // The pointer is borrowed from currentTruckData, which keeps ownership; callers must not
        // delete it.
        return GameCreater::Instance ? GameCreater::Instance->currentTruckData.get() : nullptr;
    }
};

class WipersOfTheScene : public VehicleWipers {
public:
    bool Present() override { return WindShieldController::Instance() != nullptr; }
    bool IsOpen() override {
        WindShieldController* wipers = WindShieldController::Instance();
        return wipers && wipers->isOpen;
    }
    void SetOpen(bool open) override {
        // Changes go through SetStage, while IsOpen reads the isOpen field directly.
        if (WindShieldController* wipers = WindShieldController::Instance()) wipers->SetStage(open);
    }
};

class MenusOfTheScene : public VehicleMenus {
public:
    // Tests MenuCanvas, whereas ShowVehicle needs a TCMenuCanvas with a mainPanel, so true here
    // does not guarantee that a record gets displayed.
    bool MenuShown() override { return MenuCanvas::Instance() != nullptr; }
    void ShowVehicle(const TruckData& record) override {
        if (TCMenuCanvas* canvas = TCMenuCanvas::Instance())
            if (canvas->mainPanel) canvas->mainPanel->SetData(record);
    }
    void RefreshMoneyLabels() override { MoneyText::ReflashAll(); }
    void RefreshCoinLabels() override { CoinText::ReflashAll(); }
};

// Of static storage, so a binding never outlives what it calls.
TripOfTheScene trip;
WipersOfTheScene wipers;
MenusOfTheScene menus;

}  // namespace

void BindVehicle() {
    // The explicit type argument registers the adapter under its interface, the type that callers
    // ask for.
    Platform::Bindings::Bind<VehicleTrip>(&trip);
    Platform::Bindings::Bind<VehicleWipers>(&wipers);
    Platform::Bindings::Bind<VehicleMenus>(&menus);
}

}  // namespace Scenes

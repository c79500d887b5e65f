/*
 * Creates the trip's objects on demand, so a test builds only what it touches. Jobs, Player,
 * Levels and Display look for the live instance first and create one only when there is none, so
 * repeated calls keep the state set earlier in the test. StartJob goes through Jobs and Page
 * through Display, so neither needs a setup call of its own. SetUp has to come first, because an
 * order names stations of the world built there.
 */
#pragma once
// A trip scene for tests: the task-city world with one truck order started
// as the current job, the player's vehicle (a plain vehicle record), the
// driving display with its panel and settlement page, and the level table.
#include <memory>
#include <string>

#include "career/data/player_xp_manager.h"
#include "career/tc_world.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "publisher/analytics_service.h"
#include "scenes/vehicle_bindings.h"
#include "trip/game_canvas.h"
#include "trip/jobs_data_manager.h"
#include "trip/over_panel.h"
#include "trip/player_controller.h"
#include "trip/trip_vehicle.h"

namespace TestSupport {

// Station ids start with their city's id, so 12_1 to 15_3 crosses from city 12 to city 15 and
// takes the 137.8 of the city pair. The 42.5 row joins two stations of one city. The expected
// money and experience in the tests rest on these figures.
inline const TCTables kTripWorld{
    "12;甲城;京;;;0;\n15;乙城;津;;;0;\n",
    "甲城;乙城;137.8\n",
    "12_1;甲一站;是\n12_2;甲二站;是\n15_3;乙三站;是\n",
    "甲一站;甲二站;42.5\n",
};

// Levels of 100, 200 and 400 experience.
inline const char* kTripLevels = "0;100;1\n1;200;1\n2;400;2\n";

class TripTest : public TCWorldTest {
protected:
    // Lent to the controller in Player as a raw pointer, so it has to outlive that controller's
    // use of it.
    TripVehicleState vehicle;

    void SetUp() override {
        TCWorldTest::SetUp();
        // The dashboard and cab parts of the trip's canvas ask the trip
        // through the vehicle's interfaces, as in the game scene.
        Scenes::BindVehicle();
        AddVehicle("1", TCCarType::Truck, 2, 500, 200, 10, true);
        Build(kTripWorld);
    }

    JobsDataManager* Jobs() {
        if (!JobsDataManager::Instance()) {
            Platform::GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
            Frame();
        }
        return JobsDataManager::Instance();
    }
    // The order "7:12_1:15_3:1": 137.8 km, reward 1570.
    JobDataObject& StartJob(const std::string& order = "7:12_1:15_3:1") {
        Jobs()->jobDataObject->SetJob(Order(order));
        return *Jobs()->jobDataObject;
    }
    // Returns a controller that a derived fixture has already made, untouched; only one created
    // here is driven by the plain record.
    PlayerController* Player() {
        if (!PlayerController::Instance()) {
            auto* p = Platform::GameObject::Create("Truck")->AddComponent<PlayerController>();
            p->carController = &vehicle;
        }
        return PlayerController::Instance();
    }
    PlayerXPManager* Levels() {
        if (!PlayerXPManager::Instance()) {
            // Start-up is held back until the scope closes at the end of the block, so the
            // component finds its level table already assigned.
            Platform::Engine::BuildScope scope;
            auto* xp = Platform::GameObject::Create("XP")->AddComponent<PlayerXPManager>();
            xp->xpDataAsset = TextOf(kTripLevels);
        }
        return PlayerXPManager::Instance();
    }
    static Platform::Text* AddText(Platform::GameObject* parent, const std::string& name) {
        return Platform::GameObject::Create(name, parent->transform())->AddComponent<Platform::Text>();
    }
    // The display with its panel and a settlement page holding every label.
    GameCanvas* Display() {
        if (GameCanvas::Instance()) return GameCanvas::Instance();
        auto* root = Platform::GameObject::Create("GameCanvas");
        auto* canvas = root->AddComponent<GameCanvas>();
        canvas->gamePanel = Platform::GameObject::Create("GamePanel", root->transform())->AddComponent<GamePanel>();
        auto* pageGo = Platform::GameObject::Create("OverPanel", root->transform());
        // Deactivated before the component is added, so the page stays closed until Show opens it.
        pageGo->SetActive(false);
        auto* page = pageGo->AddComponent<OverPanel>();
        // The distance label gets a row of its own because a lost trip hides the label's parent;
        // directly under the page, it would take the whole page with it.
        auto* row = Platform::GameObject::Create("DistanceRow", pageGo->transform());
        page->destenceText = AddText(row, "Distance");
        for (auto [field, name] : std::initializer_list<std::pair<Platform::Ref<Platform::Text> OverPanel::*, const char*>>{
                 {&OverPanel::stateLab, "State"}, {&OverPanel::goodsHealthText, "Health"},
                 {&OverPanel::goodsHealthValue, "Charge"}, {&OverPanel::totalMoneyText, "Money"},
                 {&OverPanel::totalXPText, "XP"}, {&OverPanel::allMoneyAdd, "MoneyAdd"}, {&OverPanel::allExpAdd, "XPAdd"},
                 {&OverPanel::timeDesc, "TimeDesc"}, {&OverPanel::timeText, "Time"},
                 {&OverPanel::timeBaifenbi, "Early"}, {&OverPanel::parkingType, "Parking"},
                 {&OverPanel::parkingMoneyText, "ParkingBonus"}, {&OverPanel::forfeitText, "Forfeit"},
                 {&OverPanel::forfeitNum, "ForfeitNum"}})
            page->*field = AddText(pageGo, name);
        page->overXPPane = Platform::GameObject::Create("XPPane", pageGo->transform())->AddComponent<OverXPPane>();
        page->overXPPane->currentLevelText = AddText(page->overXPPane->gameObject(), "Level");
        page->overMoreTimesMoneyButton =
            Platform::GameObject::Create("Times", pageGo->transform())->AddComponent<OverMoreTimesMoneyButton>();
        page->overMoreTimesMoneyButton->timesText = AddText(page->overMoreTimesMoneyButton->gameObject(), "TimesText");
        canvas->goodsOverPanel = page;
        return canvas;
    }
    OverPanel& Page() { return *Display()->goodsOverPanel; }
    // The marker tells a label that was never assigned from one that holds an empty text.
    static std::string Shown(const Platform::Ref<Platform::Text>& t) { return t ? t->text() : "<none>"; }
};

}  // namespace TestSupport

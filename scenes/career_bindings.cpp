/*
 * Binds the interfaces that the career data calls to the objects that answer them. Both entry
 * points go through one helper and differ just in the menu links they pass, Away or Menu. The
 * vehicle adapter holds no state and asks the catalogue afresh each time, so it can be bound
 * before any vehicle object exists. The company set-up binds CareerStaffRoster again, so it has to
 * run after these calls for its roster to hold.
 */
#include "scenes/career_bindings.h"

#include "career/data/career_menus.h"
#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "career/data/tc_vehicle_classes.h"
#include "menus/career_menu_links.h"
#include "platform/core/bindings.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "vehicle/truck_config.h"

namespace Scenes {

namespace {

// The scene's vehicle catalogue, looked up at every call.
class CatalogueVehicles : public CareerVehicles {
public:
    int BigTruckOwnCount() override {
        const TruckConfig* catalogue = TruckConfig::Instance();
        return catalogue ? catalogue->BigTruckOwnCount() : 0;
    }
    int TrailOwnCount() override {
        const TruckConfig* catalogue = TruckConfig::Instance();
        return catalogue ? catalogue->TrailOwnCount() : 0;
    }
    TrailerInfo TrailerByName(const std::string& name) override {
        const TruckConfig* catalogue = TruckConfig::Instance();
        // No catalogue gives level 0 and owned, so nothing reads as locked. A catalogue without
        // that name gives the TrailerInfo defaults instead.
        if (!catalogue) return TrailerInfo{0, true};
        TrailerInfo info;
        if (const auto body = catalogue->GetTruckBodyFromName(name)) {
            info.unlockLevel = body->unlockLevel;
            info.owned = body->HaveBuy();
        }
        return info;
    }
    std::shared_ptr<TruckData> TruckTitled(const std::string& title) override {
        const TruckConfig* catalogue = TruckConfig::Instance();
        if (!catalogue || catalogue->truckList.empty()) return nullptr;
        // The first matching title wins and null entries are passed over. An unknown title gets
        // the list's first entry, so a non-null result does not prove that the title exists.
        for (const auto& truck : catalogue->truckList)
            if (truck && truck->title == title) return truck;
        return catalogue->truckList.front();
    }
};

// No hired drivers and no candidates: the hiring market is not in the game.
class EmptyStaffRoster : public CareerStaffRoster {
public:
    int StaffCount() override { return 0; }
    int InUseStaffCount() override { return 0; }
    int InUseCityCount() override { return 0; }
    std::vector<Placement> Placements() override { return {}; }
    int NoGarageStaffCount() override { return 0; }
    bool HaveNewCandidates() override { return false; }
};

CatalogueVehicles vehicles;
EmptyStaffRoster roster;

void BindCareerWith(CareerMenuLinks& menus) {
    // The bindings take addresses, so what is bound has to outlive the scene; the adapter and the
    // roster are namespace-level objects for that reason.
    Platform::Bindings::Bind<CareerVehicles>(&vehicles);
    Platform::Bindings::Bind<CareerStaffRoster>(&roster);
    Platform::Bindings::Bind<TCVehicleClasses>(&TCVehicleCatalogue::Classes());
    // One links object answers for both menus and shops, which keeps the two from mixing the Away
    // and the Menu variant.
    Platform::Bindings::Bind<CareerMenus>(&menus);
    Platform::Bindings::Bind<CareerShops>(&menus);
}

}  // namespace

void BindCareer() { BindCareerWith(CareerMenuLinks::Away()); }
void BindCareerMenu() { BindCareerWith(CareerMenuLinks::Menu()); }

}  // namespace Scenes

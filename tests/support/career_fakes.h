#pragma once
// Stand-ins for what the career data asks above it (the career menus and
// shops, the hired drivers, the vehicle catalogue), for tests that run the
// career data without those neighbours. Unset, each answers as the game does
// where the neighbour has nothing to say: no popup up, the stored guide step,
// no hired drivers, no vehicles, no trailer in the way; the shops write the
// line the game's stand-in writes.
#include <string>
#include <type_traits>
#include <vector>

#include "career/data/career_menus.h"
#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"

namespace TestSupport {

class FakeCareerNeighbours : public CareerMenus,
                             public CareerShops,
                             public CareerStaffRoster,
                             public CareerVehicles {
public:
    // ---- menus and shops ----
    std::vector<std::string> steps;  // Navigate, in order
    bool warningShowing = false;
    bool fixedGuideStep = false;
    int guideStep = 0;
    float compensationVersion = -1.0f;
    int moneyShopOpened = 0, coinShopOpened = 0;
    int moneyRefreshes = 0, coinRefreshes = 0;

    // ---- hired drivers ----
    int staff = 0, inUseStaff = 0, inUseCities = 0, noGarageStaff = 0;
    bool newCandidates = false;
    std::vector<Placement> placements;

    // ---- vehicles ----
    int bigTrucks = 0, trailers = 0;
    // Trailer answers by name; a name not listed is unlocked at 0 and owned.
    struct Trailer {
        std::string name;
        TrailerInfo info;
    };
    std::vector<Trailer> trailerList;

    void BindAll() {
        Platform::Bindings::Bind<CareerMenus>(this);
        Platform::Bindings::Bind<CareerShops>(this);
        Platform::Bindings::Bind<CareerStaffRoster>(this);
        Platform::Bindings::Bind<CareerVehicles>(this);
    }
    void UnbindAll() {
        auto unbind = [](auto* self, auto* iface) {
            using I = std::remove_pointer_t<decltype(iface)>;
            if (Platform::Bindings::Find<I>() == static_cast<I*>(self)) Platform::Bindings::Unbind<I>();
        };
        unbind(this, static_cast<CareerMenus*>(nullptr));
        unbind(this, static_cast<CareerShops*>(nullptr));
        unbind(this, static_cast<CareerStaffRoster*>(nullptr));
        unbind(this, static_cast<CareerVehicles*>(nullptr));
    }

    void ShowWarningText(const std::string&) override {}
    void ShowCompanyUpgradePop() override {}
    void ShowCompanyReward(int, int, const std::string&) override {}
    void ShowRewardList(const std::vector<CNRewardDataUnit>&, const std::string&) override {}
    bool WarningPopupShowing() override { return warningShowing; }
    int MenuGuideStep() override { return fixedGuideStep ? guideStep : CareerMenu::StoredMenuGuideStep(); }
    void SetCompensationLastVersion(float version) override { compensationVersion = version; }
    void Navigate(const std::string& step) override { steps.push_back(step); }

    void OpenMoneyShop() override {
        ++moneyShopOpened;
        Platform::Debug::Log("Navigate MoneyShopPopUp");
    }
    void OpenCoinShop() override {
        ++coinShopOpened;
        Platform::Debug::Log("Navigate CoinShopPopUp");
    }
    void RefreshMoneyLabels() override { ++moneyRefreshes; }
    void RefreshCoinLabels() override { ++coinRefreshes; }

    int StaffCount() override { return staff; }
    int InUseStaffCount() override { return inUseStaff; }
    int InUseCityCount() override { return inUseCities; }
    std::vector<Placement> Placements() override { return placements; }
    int NoGarageStaffCount() override { return noGarageStaff; }
    bool HaveNewCandidates() override { return newCandidates; }

    int BigTruckOwnCount() override { return bigTrucks; }
    int TrailOwnCount() override { return trailers; }
    TrailerInfo TrailerByName(const std::string& name) override {
        for (const Trailer& t : trailerList)
            if (t.name == name) return t.info;
        return TrailerInfo{0, true};
    }
    std::shared_ptr<TruckData> TruckTitled(const std::string&) override { return nullptr; }
};

}  // namespace TestSupport

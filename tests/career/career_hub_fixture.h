#pragma once
// A career hub on one object with every career data manager of the profile,
// experience, skills, company, departments, clock, daily missions and
// rewards wired to it, each table from a text given by the test or, when
// none is given, from the shipped table. A fresh data folder and a pinned
// wall clock in Shanghai time come with it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <optional>
#include <string>

#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_department_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_reward_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/data/skill_data_manager.h"
#include "career/data/user_upgrade_data_manager.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/wall_clock.h"
#include "support/career_fakes.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace TestSupport {

// Table texts; an empty optional loads the shipped table of that name.
struct CareerTables {
    std::optional<std::string> xpLevels, skills, companyLevels, marketing, building, logistics, staff, staffPrices,
        dailyMissions, dailyMissionRewards;
};

struct CareerHub {
    Platform::GameObject* object = nullptr;
    CNDataManager* hub = nullptr;
    CNPlayerDataManager* player = nullptr;
    PlayerXPManager* xp = nullptr;
    SkillDataManager* skills = nullptr;
    CNCompanyDataManager* company = nullptr;
    CNDepartmentDataManager* departments = nullptr;
    CNDeparmentMarketingDataManager* marketing = nullptr;
    CNDeparmentBuildingDataManager* building = nullptr;
    CNDeparmentLogisticsDataManager* logistics = nullptr;
    CNDeparmentStaffDataManager* staff = nullptr;
    CNTimeDataManager* time = nullptr;
    CNDailyMissionDataManager* missions = nullptr;
    CNRewardDataManager* rewards = nullptr;
};

inline std::shared_ptr<Platform::TextAsset> Table(const std::optional<std::string>& text, const std::string& path) {
    if (!text) {
        auto shipped = Platform::Resources::LoadText(path);
        EXPECT_TRUE(shipped) << "no shipped table " << path;
        return shipped;
    }
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->name = path;
    asset->text = *text;
    return asset;
}

// Builds the hub; every manager wakes (and reads its tables) when the
// build scope ends.
inline CareerHub BuildCareerHub(const CareerTables& t = {}) {
    CareerHub h;
    Platform::Engine::BuildScope scope;
    h.object = Platform::GameObject::Create("CNDataManager");
    h.hub = h.object->AddComponent<CNDataManager>();
    h.player = h.object->AddComponent<CNPlayerDataManager>();
    h.xp = h.object->AddComponent<PlayerXPManager>();
    h.xp->xpDataAsset = Table(t.xpLevels, "career/xp_levels");
    h.skills = h.object->AddComponent<SkillDataManager>();
    h.skills->dataFile = Table(t.skills, "career/skills");
    h.company = h.object->AddComponent<CNCompanyDataManager>();
    h.company->companyLevelDataFile = Table(t.companyLevels, "career/company_levels");
    h.departments = h.object->AddComponent<CNDepartmentDataManager>();
    h.marketing = h.object->AddComponent<CNDeparmentMarketingDataManager>();
    h.marketing->dataFile = Table(t.marketing, "career/department_marketing");
    h.building = h.object->AddComponent<CNDeparmentBuildingDataManager>();
    h.building->dataFile = Table(t.building, "career/department_building");
    h.logistics = h.object->AddComponent<CNDeparmentLogisticsDataManager>();
    h.logistics->dataFile = Table(t.logistics, "career/department_logistics");
    h.staff = h.object->AddComponent<CNDeparmentStaffDataManager>();
    h.staff->dataFile = Table(t.staff, "career/department_staff");
    h.staff->priceFile = Table(t.staffPrices, "career/staff_prices");
    h.time = h.object->AddComponent<CNTimeDataManager>();
    h.missions = h.object->AddComponent<CNDailyMissionDataManager>();
    h.missions->dailyMissionDataFile = Table(t.dailyMissions, "career/daily_missions");
    h.missions->dailyMissionActiveRewardFile = Table(t.dailyMissionRewards, "career/daily_mission_rewards");
    h.rewards = h.object->AddComponent<CNRewardDataManager>();

    h.hub->playerDataManager = h.player;
    h.hub->skillDataManager = h.skills;
    h.hub->companyDataManager = h.company;
    h.hub->departmentManager = h.departments;
    h.hub->timeDataManager = h.time;
    h.hub->dailyMissionDataManager = h.missions;
    h.hub->rewardDataManager = h.rewards;
    h.departments->marketingData = h.marketing;
    h.departments->buildingData = h.building;
    h.departments->logisticsData = h.logistics;
    h.departments->staffData = h.staff;
    return h;
}

// 2021-03-05 22:15:30 in Shanghai.
inline constexpr int64_t kMarch5Evening = 1614953730;

// A fresh engine, data folder and store, with the wall clock pinned.
class CareerTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        Platform::WallClock::SetFixed(kMarch5Evening);
        Platform::PlayerPrefs::Reload();
        Platform::Debug::ClearHistory();
        EngineTest::SetUp();
        neighbours.BindAll();
        // The orders ask the catalogue list a test fills.
        Platform::Bindings::Bind<TCVehicleClasses>(&TCVehicleCatalogue::Classes());
    }
    void TearDown() override {
        neighbours.UnbindAll();
        EngineTest::TearDown();
        // The versions a test gave the app and the platform.
        UserUpgradeDataManager::applicationVersion = UserUpgradeDataManager::kApplicationVersion;
        CNPlayerDataManager::platformInfoVersion.clear();
        Platform::WallClock::UseSystem();
    }

    // What the career data asks above it, bound for the test.
    FakeCareerNeighbours neighbours;

    // The lines logged since the history was last cleared that contain text.
    static int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& l : Platform::Debug::History())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    TempDir dir_;
};

}  // namespace TestSupport

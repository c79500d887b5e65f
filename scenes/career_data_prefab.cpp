/*
 * Builds the objects that carry a scene's career data and wires their managers together. Managers
 * are added as components, given their tables at once, and then linked into a hub, so that
 * everything is in place by the time the objects wake. The company's managers are added to the
 * same object by BuildCompanyData, which fills further fields of the same hub. The task data has a
 * hub of its own, and the driver roster is created from a table that asks back for a figure per
 * model name.
 */
#include "scenes/career_data_prefab.h"

#include <memory>
#include <string>

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_city_data_manager.h"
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
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_data_manager.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/tc_task_data_manager.h"
#include "platform/core/game_object.h"
#include "scenes/company_bindings.h"
#include "platform/core/resources.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/driver_manager.h"
#include "vehicle/figures/driver_figure.h"
#include "vehicle/truck_config.h"

namespace Scenes {

namespace {

using Platform::GameObject;

// The region manager of the menu reads its table when it wakes.
class MenuAreaDataManager : public CNAreaDataManager {
public:
    void Awake() override { ReadData(); }
};

// Paths are resource names without a file extension.
std::shared_ptr<Platform::TextAsset> Table(const std::string& path) { return Platform::Resources::LoadText(path); }

}  // namespace

void BuildCareerData() {
    GameObject* go = GameObject::Create("CareerData");
    auto* hub = go->AddComponent<CNDataManager>();
    auto* player = go->AddComponent<CNPlayerDataManager>();
    // The XP manager gets its table but no field of the hub, unlike the other managers that this
    // function adds to the object directly or through the department manager.
    auto* xp = go->AddComponent<PlayerXPManager>();
    xp->xpDataAsset = Table("career/xp_levels");
    auto* skills = go->AddComponent<SkillDataManager>();
    skills->dataFile = Table("career/skills");
    auto* company = go->AddComponent<CNCompanyDataManager>();
    company->companyLevelDataFile = Table("career/company_levels");
    auto* departments = go->AddComponent<CNDepartmentDataManager>();
    auto* marketing = go->AddComponent<CNDeparmentMarketingDataManager>();
    marketing->dataFile = Table("career/department_marketing");
    auto* building = go->AddComponent<CNDeparmentBuildingDataManager>();
    building->dataFile = Table("career/department_building");
    auto* logistics = go->AddComponent<CNDeparmentLogisticsDataManager>();
    logistics->dataFile = Table("career/department_logistics");
    auto* staff = go->AddComponent<CNDeparmentStaffDataManager>();
    staff->dataFile = Table("career/department_staff");
    staff->priceFile = Table("career/staff_prices");
    auto* time = go->AddComponent<CNTimeDataManager>();
    auto* missions = go->AddComponent<CNDailyMissionDataManager>();
    missions->dailyMissionDataFile = Table("career/daily_missions");
    missions->dailyMissionActiveRewardFile = Table("career/daily_mission_rewards");
    auto* rewards = go->AddComponent<CNRewardDataManager>();
    auto* careerCities = go->AddComponent<CNCityDataManager>();
    // The hub just refers to the managers; the CareerData object holds them as its components. A
    // new manager needs both steps, the AddComponent above and a link here, before code that goes
    // through the hub can reach it.
    hub->playerDataManager = player;
    hub->skillDataManager = skills;
    hub->companyDataManager = company;
    hub->departmentManager = departments;
    hub->timeDataManager = time;
    hub->dailyMissionDataManager = missions;
    hub->rewardDataManager = rewards;
    hub->cityDataManager = careerCities;
    // The four department managers hang off the department manager and not off the hub, so the way
    // to them is hub, departmentManager, then for example staffData.
    departments->marketingData = marketing;
    departments->buildingData = building;
    departments->logisticsData = logistics;
    departments->staffData = staff;
    // The hub's field takes the derived manager, whose Awake reads the region table.
    hub->areaDataManager = go->AddComponent<MenuAreaDataManager>();
    // Needs the object and the hub made above. It adds the hired drivers, garages, goods and
    // orders and sets their hub fields; its staff manager is a different one from the department
    // staff manager here.
    BuildCompanyData(go, hub);

    GameObject* tasks = GameObject::Create("TaskData");
    auto* centers = tasks->AddComponent<TCLogisticsCenterDataManager>();
    auto* cities = tasks->AddComponent<TCCityDataManager>();
    // Cities refer to the logistics centres, and the task hub below refers to cities and orders,
    // so the parts are made before what points at them.
    cities->logisticsCenterDataManager = centers;
    auto* orders = tasks->AddComponent<TCTaskDataManager>();
    auto* taskHub = tasks->AddComponent<TCDataManager>();
    taskHub->cityDataManager = cities;
    taskHub->taskDataManager = orders;

    GameObject* vehicles = GameObject::Create("Vehicles");
    // The catalogue is chosen during the build, not on waking.
    vehicles->AddComponent<TruckConfig>()->UseShippedCatalogue();
    vehicles->AddComponent<JobsDataManager>();

    // The driver roster; its seated figures are built from their model names
    // and kept under the roster as the templates the cabs copy.
    GameObject* drivers = GameObject::Create("DriverManager");
    auto* roster = drivers->AddComponent<DriverManager>();
    // The figures hang under the DriverManager object, so they stay with the roster and go when it
    // goes.
    GameObject* figures = GameObject::Create("DriverFigures", drivers->transform());
    // Without the table no roster is created and no figure is built. The callback holds the
    // figures object by value because a captured local reference would end with this function.
    if (auto roster_table = Table(DriverManager::kRosterTablePath))
        roster->CreateRoster(roster_table->text, [figures](const std::string& model) -> GameObject* {
            // The standing showroom figures are not built here.
            if (model.rfind("driver_show", 0) == 0) return nullptr;
            // Reached by names that do not begin with driver_show: rfind from position 0 can match
            // at index 0 alone. So "driver_show_a" gets null, while "driver_a" is built here.
            return DriverFigure::Build(model, figures->transform());
        });
}

}  // namespace Scenes

/*
 * Loads the career cities and the links between them, and answers for each city its stage,
 * garages, drivers, garage building time and routes. Cities unlock in table order as more of them
 * become active, so a city's stage depends on the whole list through Instance(). Links and routes
 * find their cities by name through the same instance. Garage counts and finish times are kept in
 * PlayerPrefs, the drivers come from the bound staff roster, and the clock from the time manager.
 */
#include "career/data/cn_city_data_manager.h"

#include <algorithm>

#include "career/data/career_staff_roster.h"
#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_garage_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/career_table_text.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"

// What this component calls above the career data.
static const Platform::Needs<CNCityDataManager, CareerStaffRoster> kNeeds;

using CityData = CNCityDataManager::CityData;


// Links and routes resolve their city names here, so they find the cities of the current instance,
// not those of whichever manager created them.
std::shared_ptr<CityData> CNCityDataManager::CityFinder::FindCity(const std::string& name) {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    return cities ? cities->GetCityByName(name) : nullptr;
}

// ---- the manager ----

CNCityDataManager* CNCityDataManager::Instance() {
    // The hub is asked only while no instance is set; once found, the manager is kept. SetInstance
    // with null makes the next call ask the hub again.
    if (!instance)
        if (CNDataManager* hub = CNDataManager::Instance()) instance = hub->cityDataManager;
    return instance.get();
}

void CNCityDataManager::SetInstance(CNCityDataManager* manager) { instance = manager; }

std::vector<std::string> CNCityDataManager::CityNamesUnlockedAt(int level) {
    std::vector<std::string> names;
    if (CNCityDataManager* cities = Instance())
        for (const auto& city : cities->cityList)
            if (city->cityUnlockLevel == level) names.push_back(city->cityName);
    return names;
}

void CNCityDataManager::ReadAllData() {
    // An instance that is already set stays, so a second manager that reads its tables does not
    // take over the name lookups.
    if (!instance) instance = this;
    ReadCityData();
    ReadCityLink();
    Platform::Debug::Log("****************************数据获取完成****************************");
}

void CNCityDataManager::ReadCityData() {
    // A second read creates new city objects. The regions hold shared pointers to the former ones
    // until CNAreaDataManager::GetCityList gathers them again.
    cityList.clear();
    const std::string table = CareerTableText(cityDataFile, kCityDataPath, "CNCityDataManager");
    for (const auto& row : DesignTable::Rows(table, 5, "career cities")) {
        bool ok = false;
        const int cost = DesignTable::Int(row[2], ok);
        // A bad cost ends the table, but the cities read so far stay in the list.
        if (!ok) {
            Platform::Debug::LogError(
                Platform::Format("CNCityDataManager: activation cost \"{0}\" of city {1} is not a whole number; "
                                 "the career city table stops here",
                                 row[2], row[1]));
            return;
        }
        auto city = std::make_shared<CityData>();
        // Taken before the city is appended, so it equals the number of cities ahead of it: the
        // third city gets 2 and unlocks once two cities are active.
        city->unlockID = static_cast<int32_t>(cityList.size());
        city->cityID = row[0];
        city->cityName = row[1];
        city->keyCount = cost;
        city->province = row[3];
        city->licenseLetters = GameTool::StringToStringArray(row[4], ',');
        // The region number, when the row names one (0: in no region).
        if (row.size() > 5 && !row[5].empty()) {
            // The sixth column is optional, as Rows is asked for five. An unreadable region costs
            // the city only its region, whereas an unreadable cost stops the whole table.
            bool regionOk = false;
            const int region = DesignTable::Int(row[5], regionOk);
            if (regionOk)
                city->areaType = region;
            else
                Platform::Debug::LogError(Platform::Format(
                    "CNCityDataManager: region \"{0}\" of city {1} is not a whole number; the city is in no region",
                    row[5], row[1]));
        }
        cityList.push_back(std::move(city));
    }
}

void CNCityDataManager::ReadCityLink() {
    cityLinkList.clear();
    const std::string table = CareerTableText(cityLinkFile, kCityLinkPath, "CNCityDataManager");
    for (const auto& row : DesignTable::Rows(table, 5, "career city links")) {
        float distance = 0.0f;
        // Only this row is dropped and reading goes on. The route search relies on every link
        // being longer than 0 km.
        if (!LinkDistance(row[3], distance, "career city links", row[1], row[2])) continue;
        const float scale = DesignTable::Float(row[4]);
        // Each row describes a road usable both ways, while a link has one direction. A row for A
        // and B with 120 km therefore gives A to B and B to A, 120 km each.
        auto there = std::make_shared<LinkCity>();
        there->fromCityName = row[1];
        there->toCityName = row[2];
        there->distance = distance;
        there->distanceScale = scale;
        auto back = std::make_shared<LinkCity>();
        back->fromCityName = row[2];
        back->toCityName = row[1];
        back->distance = distance;
        back->distanceScale = scale;
        cityLinkList.push_back(std::move(there));
        cityLinkList.push_back(std::move(back));
    }
}

// Routes grow from each city's own linkCityList, which ReadCityLink does not fill: it fills only
// cityLinkList. The cities must have been given their links before this call, or they get no
// routes.
void CNCityDataManager::GetAllCityPath() { BuildEveryCityRoutes(cityList); }

std::shared_ptr<CityData> CNCityDataManager::GetCityByName(const std::string& name) const {
    return FindCityByName(cityList, name);
}

std::shared_ptr<CityData> CNCityDataManager::GetCityByID(int id) const {
    // Compares numbers, so an id stored as "07" matches 7, and an id that is not a number counts
    // as 0. The overload that takes text needs an exact match.
    for (const auto& city : cityList)
        if (city->cityIDToInt() == id) return city;
    return nullptr;
}

std::shared_ptr<CityData> CNCityDataManager::GetCityByID(const std::string& id) const {
    return FindCityByID(cityList, id);
}

std::shared_ptr<CNCityDataManager::LinkCity> CNCityDataManager::GetLinkCity(const std::string& fromCityID,
                                                                             const std::string& toCityID) const {
    for (const auto& link : cityLinkList) {
        auto from = link->FromCityData();
        auto to = link->ToCityData();
        // Direction matters: swapping the two ids finds the link of the way back. A link with a
        // city name that cannot be resolved is passed over.
        if (from && to && from->cityID == fromCityID && to->cityID == toCityID) return link;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CityData>> CNCityDataManager::ActiveCityList() const {
    return CitiesInStage(cityList, CNCityStage::Active);
}

// Counts by HaveActive alone, not by stage. isUnlock depends on this count and CityStage depends
// on isUnlock, so counting by stage here would recurse without end.
int CNCityDataManager::ActiveCityCount() const { return CountActiveCities(cityList); }

int CNCityDataManager::UnlockCityCount() const {
    return static_cast<int>(std::count_if(cityList.begin(), cityList.end(), [](const auto& c) { return c->isUnlock(); }));
}

// Counts cities in the Active stage, which must be unlocked as well as active, so it can be lower
// than ActiveCityCount.
int CNCityDataManager::OpenCityCount() const { return static_cast<int>(ActiveCityList().size()); }

int CNCityDataManager::OwnGarageCount() const {
    int sum = 0;
    for (const auto& city : cityList) sum += city->GarageCount();
    return sum;
}

// ---- one career city ----

bool CityData::isUnlock() const {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    // With two active cities those with unlockID 0, 1 and 2 are unlocked. Without a manager the
    // count is 0, which leaves only the first city unlocked.
    return (cities ? cities->ActiveCityCount() : 0) >= unlockID;
}

CNCityStage CityData::CityStage() {
    // The lock is checked first, so a city whose active flag is set still reports Lock while too
    // few cities are active.
    if (!isUnlock()) return CNCityStage::Lock;
    return HaveActive() ? CNCityStage::Active : CNCityStage::Unlock;
}

int32_t CityData::GarageCount() {
    if (garageCount == -1) garageCount = Platform::PlayerPrefs::GetInt(Key() + "GarageCount", 0);
    return garageCount;
}

void CityData::SetGarageCount(int32_t count) {
    // Keeps the count between 0 and the city's maximum before it is cached and stored; std::clamp
    // requires that maximum not to be below 0.
    garageCount = std::clamp(count, 0, GarageMaxCount());
    Platform::PlayerPrefs::SetInt(Key() + "GarageCount", garageCount);
    Platform::PlayerPrefs::Save();
}

// Returns the lowest free slot, numbered from 0: with three garages and drivers in slots 0 and 2
// the result is 1. It is -1 when every slot is taken or the city has no garage, so check it before
// using it as an index.
int CityData::EmptyGarageID() {
    const auto staff = CareerStaff::Placements();
    const int count = GarageCount();
    for (int garage = 0; garage < count; ++garage) {
        const bool taken = std::any_of(staff.begin(), staff.end(), [&](const StaffPlacement& s) {
            return s.cityID == cityID && s.garageIndex == garage;
        });
        if (!taken) return garage;
    }
    return -1;
}

int CityData::StaffCount() {
    const auto staff = CareerStaff::Placements();
    return static_cast<int>(
        std::count_if(staff.begin(), staff.end(), [&](const StaffPlacement& s) { return s.cityID == cityID; }));
}

std::string CityData::StaffInfoShow() {
    // "无" means the city has no garage at all; "空闲" below means it has garages but no driver is
    // placed in the city.
    if (GarageCount() <= 0) return "无";
    std::string names;
    for (const auto& s : CareerStaff::Placements()) {
        if (s.cityID != cityID) continue;
        if (!names.empty()) names += " ";
        names += s.colorName;
    }
    return names.empty() ? "空闲" : names;
}

std::string CityData::ScaleTypeString() const {
    if (garageMaxCount == 1) return "小型";
    if (garageMaxCount == 2) return "中型";
    return "大型";
}

std::string CityData::CityLevelString() const {
    if (garageMaxCount <= 1) return "初级";
    if (garageMaxCount == 2) return "中级";
    return "高级";
}

std::shared_ptr<CNAreaDataUnit> CityData::AreaData() const {
    CNAreaDataManager* areas = CNAreaDataManager::Instance();
    // Region numbers start at 1, so a city with areaType 0 gets null here, as it does without a
    // region manager.
    return areas ? areas->GetAreaData(areaType) : nullptr;
}

int CityData::UpGradePrice() {
    CNGarageDataManager* garages = CNGarageDataManager::Instance();
    if (!garages) {
        Platform::Debug::LogError("CNCityDataManager: no garage manager, no garage is for sale");
        // A negative value keeps the missing manager apart from a price of 0.
        return -1;
    }
    return garages->GetPrice(GarageCount());
}

// Only starts the clock: it neither takes money nor raises the garage count. Calling it during a
// build replaces the finish time.
void CityData::ToUpGrade() {
    // The building time is 60 seconds unless the company level is above 0 and a building
    // department exists to give its own.
    int64_t build = 60;
    if (CNPlayerDataManager::CompanyLevel() > 0) {
        if (CNDeparmentBuildingDataManager* building = CNDeparmentBuildingDataManager::Instance())
            build = building->GarageBuildTime();
        else
            Platform::Debug::LogWarning("CNCityDataManager: no building department in the scene, the garage takes 60 s");
    }
    // Stores the moment of completion, not the duration, so nothing has to count down: started at
    // 1000 with 60 seconds it keeps "1060", and at 1045 UpGradeRemainingTime gives 15.
    SetUpGradeFinishTimeString(std::to_string(CNTimeDataManager::RealCurrentTimeSpan() + build));
}

std::string CityData::UpGradeFinishTimeString() {
    // "null" marks a value not read yet. The empty string cannot serve for that, because it means
    // that no build is under way.
    if (upGradeFinishTime == "null") upGradeFinishTime = Platform::PlayerPrefs::GetString(Key() + "UpGradeFinishTime", "");
    return upGradeFinishTime;
}

void CityData::SetUpGradeFinishTimeString(const std::string& text) {
    upGradeFinishTime = text;
    Platform::PlayerPrefs::SetString(Key() + "UpGradeFinishTime", text);
    Platform::PlayerPrefs::Save();
}

namespace {
// Empty text is the normal state without a build and fails silently; text that is not a number
// fails with a warning. Use stamp only when the result is true.
bool FinishStamp(const std::string& text, long long& stamp) {
    if (text.empty()) return false;
    if (Platform::TryParseLong(text, stamp)) return true;
    Platform::Debug::LogWarning("CNCityDataManager: unreadable garage finish time \"" + text + "\"");
    return false;
}
}  // namespace

void CityData::UpGradeReduceSecond(int64_t second) {
    long long stamp = 0;
    if (!FinishStamp(UpGradeFinishTimeString(), stamp)) return;
    // Moves the finish time earlier and stores it: "1060" less 30 seconds becomes "1030". It may
    // land in the past, which makes the remaining time negative.
    SetUpGradeFinishTimeString(std::to_string(stamp - second));
}

// Stays true after the time has run out, until the finish time is set to an empty string.
bool CityData::IsUpGrade() { return !UpGradeFinishTimeString().empty(); }

int64_t CityData::UpGradeRemainingTime() {
    long long stamp = 0;
    // 0 also stands for no build or an unreadable time, so tell these apart with IsUpGrade. A
    // finished build gives 0 or less.
    if (!FinishStamp(UpGradeFinishTimeString(), stamp)) return 0;
    return stamp - CNTimeDataManager::RealCurrentTimeSpan();
}

std::shared_ptr<CNCityDataManager::CityPath> CityData::GetRandomCityPathFromDistance(float minDistance,
                                                                                    float maxDistance) {
    // The destination has to be unlocked but need not be active. Both distance limits are
    // inclusive, and the result is null when no route fits.
    return PickCityRouteInBand(*this, minDistance, maxDistance, [](CityData& city) { return city.isUnlock(); });
}

std::shared_ptr<CNCityDataManager::CityPath> CityData::GetNearestCityPath() {
    std::shared_ptr<CityPath> best;
    for (const auto& route : cityPathList) {
        auto end = route->ToCityData();
        if (!end || !end->isUnlock()) continue;
        // Because of <=, the later of two equally long routes wins: with a locked destination at
        // 80 km and unlocked ones at 120 and 120, the second 120 km route is returned. The result
        // is null when no destination is unlocked.
        if (!best || route->TotalDistance() <= best->TotalDistance()) best = route;
    }
    return best;
}

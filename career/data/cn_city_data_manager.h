#pragma once
// The career city list: career cities with their links and routes, garage
// counts and garage upgrade timers, the hired drivers placed in them, and
// the unlock state that the road world reads to open the way into a city.
// A career city shares its stored activation flag (and its order keys) with
// the task city of the same id: both live under "CityData" + city id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/city_record.h"
#include "career/data/career_staff_roster.h"
#include "career/data/city_route.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

class CNTaskDataUnit;
class CNAreaDataUnit;

enum class CNCityStage : int32_t { Lock = 0, Unlock = 1, Active = 2 };

class CNCityDataManager : public Platform::Behaviour {
public:
    class CityData;
    struct CityFinder {
        static std::shared_ptr<CityData> FindCity(const std::string& name);
    };
    class LinkCity : public CityLink<CityData, CityFinder> {
    public:
        // Kept with the link; read by no operation.
        float distanceScale = 1.0f;
    };
    class CityPath : public CityRoute<CityPath, CityData, LinkCity, CityFinder> {};

    // A hired driver as the city sees it (from the hired drivers' roster):
    // the garage slot it occupies and its coloured name.
    using StaffPlacement = CareerStaffRoster::Placement;

    class CityData : public CityRecord<LinkCity, CityPath> {
    public:
        // The region number (the table's sixth column; 0: in no region).
        int32_t areaType = 0;
        // The most garages the city can hold; no table column sets it.
        int32_t garageMaxCount = 0;
        // Activation cost; 0 or less: active without activation.
        int32_t keyCount = 0;
        int32_t cityUnlockLevel = 0;
        int32_t orderType = 0;
        // Career task records; empty.
        std::vector<std::shared_ptr<CNTaskDataUnit>> taskDataList;
        // Caches of the stored values; -1 (or "null") until read.
        int32_t garageCount = -1;
        std::string upGradeFinishTime = "null";

        bool HaveActive() { return ActiveAtPrice(keyCount); }
        void SetHaveActive(bool active) { StoreActive(active); }
        // The manager's ActiveCityCount >= unlockID.
        bool isUnlock() const;
        CNCityStage CityStage();

        // ---- garages and hired drivers ----
        int32_t GarageCount();
        // The most garages the city can hold: garageMaxCount, or the three
        // garages the garage price table prices when it is not set.
        int32_t GarageMaxCount() const { return garageMaxCount > 0 ? garageMaxCount : 3; }
        // Clamped to 0..GarageMaxCount(), stored at once.
        void SetGarageCount(int32_t count);
        // The first garage number no hired driver of this city occupies; -1
        // when all are occupied or there is none.
        int EmptyGarageID();
        int StaffCount();
        // "无" without garages; else the coloured driver names separated by
        // one blank, or "空闲" without drivers.
        std::string StaffInfoShow();
        std::string ScaleTypeString() const;
        std::string CityLevelString() const;
        int32_t Unlocklevel() const { return cityUnlockLevel; }
        // The region whose areaType equals the city's; none without one.
        std::shared_ptr<CNAreaDataUnit> AreaData() const;

        // The price of the next garage: 0 (logged), the game has no garage
        // price table yet.
        int UpGradePrice();
        // Finish time = now + 60 s at company level 0 or below, else + the
        // building department's garage build time.
        void ToUpGrade();
        std::string UpGradeFinishTimeString();
        void SetUpGradeFinishTimeString(const std::string& text);
        void UpGradeReduceSecond(int64_t second);
        bool IsUpGrade();
        // 0 without a finish time, else finish - now (negative once passed).
        int64_t UpGradeRemainingTime();

        // ---- links and routes ----
        // A random route to an unlocked city within the band.
        std::shared_ptr<CityPath> GetRandomCityPathFromDistance(float minDistance, float maxDistance);
        // Among routes to unlocked cities the shortest; on equal length the
        // later one; none without candidates.
        std::shared_ptr<CityPath> GetNearestCityPath();
    };

    static constexpr const char* kCityDataPath = "career/career_cities";
    static constexpr const char* kCityLinkPath = "career/career_city_links";

    std::shared_ptr<Platform::TextAsset> cityDataFile;
    std::shared_ptr<Platform::TextAsset> cityLinkFile;
    std::vector<std::shared_ptr<CityData>> cityList;
    // Every link of the link table, in both directions.
    std::vector<std::shared_ptr<LinkCity>> cityLinkList;

    // The manager in use: filled from the career hub on first access, or by
    // the first manager that reads its tables.
    static CNCityDataManager* Instance();
    static void SetInstance(CNCityDataManager* manager);

    void ReadData() { ReadAllData(); }
    void ReadAllData();
    void ReadCityData();
    void ReadCityLink();
    void GetAllCityPath();

    std::shared_ptr<CityData> GetCityByName(const std::string& name) const;
    std::shared_ptr<CityData> GetCityByID(int id) const;
    std::shared_ptr<CityData> GetCityByID(const std::string& id) const;
    std::shared_ptr<LinkCity> GetLinkCity(const std::string& fromCityID, const std::string& toCityID) const;

    std::vector<std::shared_ptr<CityData>> ActiveCityList() const;
    int ActiveCityCount() const;
    int UnlockCityCount() const;
    int OpenCityCount() const;
    int OwnGarageCount() const;
    // Names of the cities whose unlock level is the level, in list order
    // (none without a city list).
    static std::vector<std::string> CityNamesUnlockedAt(int level);
    void CleanData() { cityList.clear(); }
    void GetTaskData() {}

private:
    static inline Platform::Ref<CNCityDataManager> instance;
};

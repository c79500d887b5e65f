#pragma once
// An order: a vehicle class, a departure and a destination logistics centre
// and a passenger count. Everything else an order shows (distance, pay,
// give-up cost, experience, time limit, feasibility, labels) is derived anew
// at every call from these four values and the city, centre and route
// tables. Stored as one line "{0}:{1}:{2}:{3}".
#include <cstdint>
#include <memory>
#include <string>

#include "career/data/tc_car_type.h"

class TCCityData;
class TCCityPath;
class TCLogisticsCenterData;
class TCLogisticsCenterLinkData;

// Whether the player can take an order.
enum class TCTaskStage : int32_t {
    Enable = 0,          // yes
    NoneCar = 1,         // no owned vehicle of the class
    PassengerCount = 2,  // no owned vehicle of the class has enough seats
    Distance = 3,        // no owned vehicle of the class has enough range
};

class TCTaskData {
public:
    TCCarType carType = TCCarType::Economic;
    // "city id_number"; empty means none.
    std::string fromLogisticsCenterID;
    std::string toLogisticsCenterID;
    int32_t passengerCount = 0;

    // ---- text form ----
    std::string DataToString() const;
    // Reads "{carType}:{from}:{to}:{passengers}". Fewer than four parts
    // change nothing; a form naming a centre missing from the centre table
    // (or one whose numbers do not read) ends as a null order.
    void StringToData(const std::string& text);
    // Empties both ids: a null order.
    void Clean();
    // Either id is empty.
    bool IsNull() const { return fromLogisticsCenterID.empty() || toLogisticsCenterID.empty(); }

    // ---- centres, cities and routes (resolved on first use, kept) ----
    std::shared_ptr<TCLogisticsCenterData> FromLogisticsCenterData();
    std::shared_ptr<TCLogisticsCenterData> ToLogisticsCenterData();
    // Caches the centre and copies its id; none changes nothing.
    void SetFromLogisticsCenterData(const std::shared_ptr<TCLogisticsCenterData>& center);
    void SetToLogisticsCenterData(const std::shared_ptr<TCLogisticsCenterData>& center);
    std::shared_ptr<TCCityData> FromCityData();
    std::shared_ptr<TCCityData> ToCityData();
    // Both centres in the same city (two nones count as the same).
    bool IsSameCityTask();
    bool IsSameCenterError() const { return fromLogisticsCenterID == toLogisticsCenterID; }
    // The departure city's route to the destination city; none for a
    // same-city order.
    std::shared_ptr<TCCityPath> CityPath();
    // The departure centre's link to the destination centre; none for an
    // order between cities.
    std::shared_ptr<TCLogisticsCenterLinkData> LogisticsLink();
    // Caches the link and takes its centres (each only when present).
    void SetLogisticsLink(const std::shared_ptr<TCLogisticsCenterLinkData>& link);

    // ---- derived values (asked only of orders that are not null) ----
    // km: the centre link within a city, else the route's total; 1000000
    // (logged) when the link or route is missing.
    float TotalDistance();
    int32_t RewardPerKM() const;
    int32_t StartMoney() const;
    // Start money + per-km money x whole km.
    int32_t MoneyReward();
    // MoneyReward x 0.3, truncated.
    int32_t GiveUpPayMoney();
    // Whole km.
    int32_t XPReward();
    // max(distance x 240, 7200) seconds, truncated.
    int32_t TaskTime();
    TCTaskStage taskStage();
    bool IsEnable() { return taskStage() == TCTaskStage::Enable; }
    std::string CarTypeString() const;
    std::string fromShowName();
    std::string toShowName();

private:
    std::string ShowName(const std::shared_ptr<TCLogisticsCenterData>& center, const std::shared_ptr<TCCityData>& city);
    void DropCaches();

    std::weak_ptr<TCLogisticsCenterData> fromLogisticsCenterData;
    std::weak_ptr<TCLogisticsCenterData> toLogisticsCenterData;
    std::weak_ptr<TCCityPath> cityPath;
    std::weak_ptr<TCLogisticsCenterLinkData> logisticsLink;
};

#pragma once
// What a task city and a career city share: the identity read from the
// city table, the links and routes to other cities, and the stored values
// both keep under "CityData" + city id (the activation flag, the hour of the
// last order refresh and the order list), so that a task city and the career
// city of the same id read and write the same keys.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/city_route.h"
#include "platform/core/debug.h"
#include "platform/core/math.h"
#include "platform/text/text_format.h"

// The identity and the stored values; no links.
class CityIdentity {
public:
    // 0-based position among the kept rows of the city table; orders the
    // unlocking.
    int32_t unlockID = 0;
    std::string cityID;
    // Unique: links and routes name cities by it.
    std::string cityName;
    // The province sign that begins the city's plates.
    std::string province;
    std::vector<std::string> licenseLetters;
    // Where the city's point stands on a map (written by the map).
    Platform::Vector2 uiPointPos;
    // Cached "HaveActive" and "LastReflashHour"; -1 until read.
    int32_t haveActiveInt = -1;
    int32_t lastReflashHour = -1;

    // "CityData" + cityID.
    std::string Key() const { return "CityData" + cityID; }
    // The id as a whole number; 0 when it is none.
    int cityIDToInt() const;
    // The province sign and a random licence letter ("A" without letters).
    std::string RandomLicenseTitle() const;

    int32_t LastReflashHour();
    void SetLastReflashHour(int32_t hour);
    std::string TaskDataString() const;
    void SetTaskDataString(const std::string& text);

protected:
    // Active without buying at a price of 0 or less; otherwise the stored
    // flag, read once.
    bool ActiveAtPrice(int32_t price);
    // Keeps the flag and stores it at once.
    void StoreActive(bool active);
};

// Link, Path: the city kind's link and route types.
template <class Link, class Path>
class CityRecord : public CityIdentity {
public:
    // The links that leave the city, at most one per destination name.
    std::vector<std::shared_ptr<Link>> linkCityList;
    // The routes from the city, at most one per destination, shortest first.
    std::vector<std::shared_ptr<Path>> cityPathList;

    int CityPathCount() const { return static_cast<int>(cityPathList.size()); }
    // Appends the link unless the city already has one to its destination.
    void AddLinkCity(const std::shared_ptr<Link>& link) { AddCityLink(*this, link); }
    void CreateCityPath() { BuildCityRoutes<Path>(*this); }
    // The first route whose destination has the id; none, logged.
    std::shared_ptr<Path> GetCityPathFromEndCityID(int id) { return FindCityRouteToID(*this, id); }
    std::shared_ptr<Path> GetCityPathFromEndCityID(const std::string& id) { return FindCityRouteToID(*this, id); }
    // Whole km of that route; 0 without one.
    int GetCityPathDistance(int id) {
        auto route = GetCityPathFromEndCityID(id);
        return route ? static_cast<int>(route->TotalDistance()) : 0;
    }
};

// ---- over a city list (vector of shared cities) ----

// The first city of that name; none with the error "城市【{0}】不存在".
template <class List>
typename List::value_type FindCityByName(const List& cities, const std::string& name) {
    for (const auto& city : cities)
        if (city->cityName == name) return city;
    Platform::Debug::LogError(Platform::Format("城市【{0}】不存在", name));
    return nullptr;
}

// The first city whose id equals the text; none without a log.
template <class List>
typename List::value_type FindCityByID(const List& cities, const std::string& id) {
    for (const auto& city : cities)
        if (city->cityID == id) return city;
    return nullptr;
}

// Every city's routes, in list order, then the log line that says so.
template <class List>
void BuildEveryCityRoutes(const List& cities) {
    for (const auto& city : cities) city->CreateCityPath();
    Platform::Debug::Log("****************************城市路径生成完成****************************");
}

// The cities whose HaveActive is true, and those in the Active stage.
template <class List>
int CountActiveCities(const List& cities) {
    int count = 0;
    for (const auto& city : cities)
        if (city->HaveActive()) ++count;
    return count;
}
template <class List, class Stage>
List CitiesInStage(const List& cities, Stage stage) {
    List out;
    for (const auto& city : cities)
        if (city->CityStage() == stage) out.push_back(city);
    return out;
}

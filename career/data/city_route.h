#pragma once
// City links and routes, shared by the task cities and the career cities.
//
// A link is one way between two neighbouring cities, named by city name; a
// route is a chain of links in driving order. Cities are resolved by name on
// first use (through Finder::FindCity, which logs an unknown name) and kept
// as weak handles: the city list owns the cities, the cities own their links
// and routes.
//
// BuildCityRoutes gives a city its routes to every reachable city: one per
// destination, the shortest found by extending the routes of the pass
// before one link at a time, sorted shortest first. A route never turns
// straight back over the link it just took, but it may come round a loop of
// three or more cities, back to the start city too: such a route is kept
// (a link row from a city to itself gives no route). Links are never 0 km or
// less (the readers skip such rows, LinkDistance), and the search stops
// after as many passes as there are links, which no shortest route needs
// more of: no table makes it run for ever.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"

// The city of that name, looked up once and kept in the cache (a weak
// handle: the city list owns the cities).
template <class City, class Finder>
std::shared_ptr<City> ResolveCity(std::weak_ptr<City>& cache, const std::string& name) {
    if (auto city = cache.lock()) return city;
    auto city = Finder::FindCity(name);
    cache = city;
    return city;
}

// City: has uiPointPos (Vector2) and linkCityList (shared links).
// Finder: static std::shared_ptr<City> FindCity(const std::string& name).
template <class City, class Finder>
class CityLink {
public:
    std::string fromCityName;
    std::string toCityName;
    float distance = 0.0f;

    std::shared_ptr<City> FromCityData() const { return Resolve(fromCityData, fromCityName); }
    std::shared_ptr<City> ToCityData() const { return Resolve(toCityData, toCityName); }

    // The departure city's map point + (destination point - departure
    // point) x per.
    Platform::Vector2 GetUIPosByProgress(float per) const {
        const Platform::Vector2 from = PointOf(FromCityData());
        const Platform::Vector2 to = PointOf(ToCityData());
        return from + (to - from) * per;
    }
    // The signed angle (degrees, counter-clockwise positive) from the link's
    // direction to straight down.
    float UIAngle() const {
        const Platform::Vector2 dir = PointOf(ToCityData()) - PointOf(FromCityData());
        return Platform::Vector2::SignedAngle(dir, Platform::Vector2(0.0f, -1.0f));
    }

private:
    static Platform::Vector2 PointOf(const std::shared_ptr<City>& city) {
        return city ? city->uiPointPos : Platform::Vector2::zero;
    }
    static std::shared_ptr<City> Resolve(std::weak_ptr<City>& cache, const std::string& name) {
        return ResolveCity<City, Finder>(cache, name);
    }
    mutable std::weak_ptr<City> fromCityData;
    mutable std::weak_ptr<City> toCityData;
};

// Derived: the concrete route type (CRTP); Link: its link type.
template <class Derived, class City, class Link, class Finder>
class CityRoute {
public:
    // The links in driving order; never empty once built.
    std::vector<std::shared_ptr<Link>> cityList;
    // The kept total; -1 when new, recomputed when 0 or less.
    float totalDistance = -1.0f;

    const std::shared_ptr<Link>& fromCityLink() const { return cityList.front(); }
    const std::shared_ptr<Link>& toCityLink() const { return cityList.back(); }
    const std::string& fromCityName() const { return fromCityLink()->fromCityName; }
    const std::string& toCityName() const { return toCityLink()->toCityName; }
    std::shared_ptr<City> FromCityData() const { return Resolve(fromCityData, fromCityName()); }
    std::shared_ptr<City> ToCityData() const { return Resolve(toCityData, toCityName()); }

    // Cities on the route: links + 1.
    int cityCount() const { return static_cast<int>(cityList.size()) + 1; }

    // The sum of the link distances, computed at every call.
    float distance() const {
        float sum = 0.0f;
        for (const auto& link : cityList) sum += link->distance;
        return sum;
    }
    float TotalDistance() {
        if (totalDistance <= 0.0f) totalDistance = distance();
        return totalDistance;
    }

    // The one-link extensions: the route followed by each link of its
    // destination city that does not lead straight back to where the last
    // link came from.
    std::vector<std::shared_ptr<Derived>> CreateNextLinkPathList() const {
        std::vector<std::shared_ptr<Derived>> out;
        auto end = ToCityData();
        if (!end) return out;
        for (const auto& link : end->linkCityList) {
            if (link->toCityName == toCityLink()->fromCityName) continue;
            auto next = std::make_shared<Derived>();
            next->cityList = cityList;
            next->cityList.push_back(link);
            out.push_back(std::move(next));
        }
        return out;
    }

    // The map position and angle at a fraction of the route's total.
    void GetUIInfoByProgress(float progress, Platform::Vector2& position, float& angle) {
        float d = TotalDistance() * progress;
        for (const auto& link : cityList) {
            d -= link->distance;
            if (d <= 0.0f) {
                const float per = link->distance > 0.0f ? (d + link->distance) / link->distance : 1.0f;
                position = link->GetUIPosByProgress(per);
                angle = link->UIAngle();
                return;
            }
        }
        const auto last = toCityLink();
        auto city = last->ToCityData();
        position = city ? city->uiPointPos : Platform::Vector2::zero;
        angle = last->UIAngle();
    }

private:
    static std::shared_ptr<City> Resolve(std::weak_ptr<City>& cache, const std::string& name) {
        return ResolveCity<City, Finder>(cache, name);
    }
    mutable std::weak_ptr<City> fromCityData;
    mutable std::weak_ptr<City> toCityData;
};

// The distance field of a link row, read as design tables read decimals: a
// finite number of km above 0. False, with a log line naming the table and
// the row, for anything else (the row is then skipped).
inline bool LinkDistance(const std::string& field, float& distance, const char* table, const std::string& from,
                         const std::string& to) {
    const float value = DesignTable::Float(field);
    if (!std::isfinite(value) || !(value > 0.0f)) {
        Platform::Debug::LogError(Platform::Format("{0}: the link {1}-{2} has the distance \"{3}\", not a number of "
                                                   "km above 0; the row is skipped",
                                                   table, from, to, field));
        return false;
    }
    distance = value;
    return true;
}

// Appends the link unless the city already has one to the same destination.
template <class City, class Link>
void AddCityLink(City& city, const std::shared_ptr<Link>& link) {
    for (const auto& own : city.linkCityList)
        if (own->toCityName == link->toCityName) return;
    city.linkCityList.push_back(link);
}

// Builds city.cityPathList (Path has cityList, distance(), toCityName() and
// CreateNextLinkPathList()).
template <class Path, class City>
void BuildCityRoutes(City& city) {
    auto& routes = city.cityPathList;
    routes.clear();
    std::vector<std::shared_ptr<Path>> frontier;
    // A shortest route that used one directed link twice could drop the
    // loop between the two and be shorter still (every link is longer than
    // 0 km), so no route needs more links than the network has; the links
    // of this city's own list bound it from below.
    size_t passesLeft = 0;
    {
        std::vector<const City*> seen{&city};
        for (size_t i = 0; i < seen.size(); ++i)
            for (const auto& link : seen[i]->linkCityList) {
                ++passesLeft;
                auto next = link->ToCityData();
                if (next && std::find(seen.begin(), seen.end(), next.get()) == seen.end()) seen.push_back(next.get());
            }
    }
    for (const auto& link : city.linkCityList) {
        if (link->toCityName == city.cityName) continue;  // a link onto itself
        auto route = std::make_shared<Path>();
        route->cityList.push_back(link);
        routes.push_back(route);
        frontier.push_back(route);
    }
    while (!frontier.empty()) {
        if (passesLeft-- == 0) {
            Platform::Debug::LogError(city.cityName + ": the route search stopped after as many passes as links");
            break;
        }
        std::vector<std::shared_ptr<Path>> collected;
        for (const auto& route : frontier) {
            auto next = route->CreateNextLinkPathList();
            collected.insert(collected.end(), next.begin(), next.end());
        }
        frontier.clear();
        for (auto& route : collected) {
            auto same = std::find_if(routes.begin(), routes.end(),
                                     [&](const auto& r) { return r->toCityName() == route->toCityName(); });
            if (same == routes.end()) {
                routes.push_back(route);
                frontier.push_back(route);
            } else if ((*same)->distance() > route->distance()) {
                *same = route;
                frontier.push_back(route);
            }
        }
    }
    std::sort(routes.begin(), routes.end(),
              [](const auto& a, const auto& b) { return a->distance() < b->distance(); });
    if (routes.empty()) Platform::Debug::LogError(city.cityName + ":" + std::to_string(routes.size()));
}

// The first route of the city whose destination city has the id (compared as
// text or as a number); none with an error line.
template <class City>
auto FindCityRouteToID(City& city, const std::string& id) -> typename decltype(City::cityPathList)::value_type {
    for (const auto& route : city.cityPathList) {
        auto end = route->ToCityData();
        if (end && end->cityID == id) return route;
    }
    Platform::Debug::LogError(Platform::Format("{0}查找ID为{1}的城市路径没有找到", city.cityName, id));
    return nullptr;
}
template <class City>
auto FindCityRouteToID(City& city, int id) -> typename decltype(City::cityPathList)::value_type {
    for (const auto& route : city.cityPathList) {
        auto end = route->ToCityData();
        if (end && end->cityIDToInt() == id) return route;
    }
    Platform::Debug::LogError(Platform::Format("{0}查找ID为{1}的城市路径没有找到", city.cityName, id));
    return nullptr;
}

// A uniformly random route among those, in list order, whose destination
// passes destinationOk and whose total lies within [minDistance,
// maxDistance]; none with a log line when there is none.
template <class City, class Pred>
auto PickCityRouteInBand(City& city, float minDistance, float maxDistance, Pred destinationOk)
    -> typename decltype(City::cityPathList)::value_type {
    std::vector<typename decltype(City::cityPathList)::value_type> candidates;
    for (const auto& route : city.cityPathList) {
        auto end = route->ToCityData();
        if (!end || !destinationOk(*end)) continue;
        const float total = route->TotalDistance();
        if (total >= minDistance && total <= maxDistance) candidates.push_back(route);
    }
    if (candidates.empty()) {
        Platform::Debug::Log(Platform::Format("{0}获取路径失败{1}-{2}", city.cityName, minDistance, maxDistance));
        return nullptr;
    }
    return candidates[Platform::Random::Stream("career").Range(0, static_cast<int>(candidates.size()))];
}

#pragma once
// A one-way link between two neighbouring task cities.
#include <memory>
#include <string>

#include "career/data/city_route.h"

class TCCityData;

// Finds a task city by name in the task city list (logs an unknown name).
struct TCCityFinder {
    static std::shared_ptr<TCCityData> FindCity(const std::string& name);
};

class TCLinkCity : public CityLink<TCCityData, TCCityFinder> {};

#pragma once
// A route from one task city to another: a chain of city links in driving
// order, with its total distance.
#include "career/data/city_route.h"
#include "career/data/tc_link_city.h"

class TCCityPath : public CityRoute<TCCityPath, TCCityData, TCLinkCity, TCCityFinder> {};

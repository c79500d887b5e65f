#pragma once
// The bus-line stops as places of a bus city's map: one location per stop of
// the authored stop table (its id, its name), standing at a street block of
// the city's grid, so that the game finds a stop's spawn, route-start and
// route-stop points by the stop's id.
#include <string>

class RoadNetworkDB;

namespace MapGen {

// Adds a location for every stop of the city to db; returns how many.
int AddBusStopPlaces(RoadNetworkDB& db, int cityId, const std::string& dataDir);

}  // namespace MapGen

#pragma once
// The task map's geography: where each city point stands (from its real
// longitude and latitude) and the plain outline of the country drawn
// behind the points. The outline is map data in map units, kept on the
// map content for the renderer to draw.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

struct TaskMapCityPlace {
    std::string cityName;
    Platform::Vector2 position;  // map units
    int sizeRange = 0;
};

struct TaskMapOutline {
    std::string name;
    std::vector<Platform::Vector2> points;  // map units, closed
};

class TaskMapBackground : public Platform::Behaviour {
public:
    static constexpr const char* kPointsPath = "menus/task_map_points";
    static constexpr const char* kOutlinePath = "menus/map_outline";

    std::vector<TaskMapOutline> outlines;

    // Map units of a place: x = (lon - 113) x 40, y = (lat - 31) x 48.8.
    static Platform::Vector2 MapPosition(float longitude, float latitude);
    // "name;lon;lat;sizeRange" rows; bad rows are skipped with a log line.
    static std::vector<TaskMapCityPlace> ReadCityPlaces(const std::string& text);
    // "name;lon,lat;lon,lat;..." rows.
    static std::vector<TaskMapOutline> ReadOutlines(const std::string& text);
};

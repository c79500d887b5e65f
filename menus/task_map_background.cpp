#include "menus/task_map_background.h"

#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

Platform::Vector2 TaskMapBackground::MapPosition(float longitude, float latitude) {
    return {(longitude - 113.0f) * 40.0f, (latitude - 31.0f) * 48.8f};
}

std::vector<TaskMapCityPlace> TaskMapBackground::ReadCityPlaces(const std::string& text) {
    std::vector<TaskMapCityPlace> places;
    for (const auto& f : DesignTable::Rows(text, 4, "task map points")) {
        float lon = 0.0f, lat = 0.0f;
        int range = 0;
        if (!Platform::TryParseFloat(f[1], lon) || !Platform::TryParseFloat(f[2], lat) ||
            !Platform::TryParseInt(f[3], range)) {
            Platform::Debug::LogWarning("task map points: bad row skipped: " + f[0]);
            continue;
        }
        places.push_back({f[0], MapPosition(lon, lat), range});
    }
    return places;
}

std::vector<TaskMapOutline> TaskMapBackground::ReadOutlines(const std::string& text) {
    std::vector<TaskMapOutline> outlines;
    for (const auto& f : DesignTable::Rows(text, 2, "map outline")) {
        TaskMapOutline outline{f[0], {}};
        for (size_t i = 1; i < f.size(); ++i) {
            const auto parts = GameTool::StringToStringArray(f[i], ',');
            float lon = 0.0f, lat = 0.0f;
            if (parts.size() != 2 || !Platform::TryParseFloat(parts[0], lon) || !Platform::TryParseFloat(parts[1], lat)) {
                Platform::Debug::LogWarning("map outline: bad point skipped in " + f[0]);
                continue;
            }
            outline.points.push_back(MapPosition(lon, lat));
        }
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

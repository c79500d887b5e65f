#pragma once
// The task map's geography: where each city point stands (from its real
// longitude and latitude), and the map picture drawn behind the points: the
// land of the outlines filled over the sea, their coasts and borders, and
// the road net between linked cities. Line widths stay the same on screen
// at any zoom. Also the round city marker sprites, one look per city stage.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"

class TCCityData;

namespace Platform {
class Sprite;
}

// Where a city's name stands beside its marker.
enum class TaskMapLabelSide { Right, Left, Below, Above };

struct TaskMapCityPlace {
    std::string cityName;
    Platform::Vector2 position;  // map units
    int sizeRange = 0;
    TaskMapLabelSide labelSide = TaskMapLabelSide::Right;
};

struct TaskMapOutline {
    std::string name;
    std::vector<Platform::Vector2> points;  // map units, closed
};

// One road between two linked cities, in map units.
struct TaskMapRoad {
    Platform::Vector2 from, to;
};

class TaskMapBackground : public Platform::Graphic {
public:
    static constexpr const char* kPointsPath = "menus/task_map_points";
    static constexpr const char* kOutlinePath = "menus/map_outline";

    Platform::Color landColor{0.2f, 0.29f, 0.28f, 1.0f};
    Platform::Color coastColor{0.55f, 0.72f, 0.82f, 1.0f};
    Platform::Color roadColor{0.58f, 0.6f, 0.52f, 0.7f};
    // Widths in canvas units (1920 x 1080 layout), whatever the zoom.
    float coastWidth = 4.0f;
    float roadWidth = 5.0f;

    // The outlines to draw; each one's land is cut into triangles here.
    void SetOutlines(std::vector<TaskMapOutline> value);
    const std::vector<TaskMapOutline>& outlines() const { return outlines_; }
    // The city places; the roads between them are found at start.
    std::vector<TaskMapCityPlace> places;
    std::vector<TaskMapRoad> roads;

    // Map units of a place: x = (lon - 113) x 40, y = (lat - 31) x 48.8.
    static Platform::Vector2 MapPosition(float longitude, float latitude);
    // "name;lon;lat;sizeRange[;labelSide]" rows, labelSide one of right,
    // left, below, above (right when left out); bad rows are skipped with a
    // log line.
    static std::vector<TaskMapCityPlace> ReadCityPlaces(const std::string& text);
    // "name;lon,lat;lon,lat;..." rows.
    static std::vector<TaskMapOutline> ReadOutlines(const std::string& text);
    // One road per pair of linked cities that both have a place (a link
    // listed from both ends is drawn once).
    static std::vector<TaskMapRoad> Roads(const std::vector<TaskMapCityPlace>& places,
                                          const std::vector<std::shared_ptr<TCCityData>>& cities);
    // A simple polygon cut into triangles (index triples, by ear clipping);
    // empty when the polygon has fewer than three corners or is not simple.
    static std::vector<int> Triangulate(const std::vector<Platform::Vector2>& polygon);

    // City markers by stage, tinted by the stage colour: a hollow ring for a
    // locked city, a disc for an unlocked one, a disc with an inner ring for
    // an active one. Made once.
    static std::shared_ptr<Platform::Sprite> MarkerSprite(int stage);
    // A thin ring, for the selection and destination marks.
    static std::shared_ptr<Platform::Sprite> RingSprite();

    // The roads between the places of linked cities.
    void Start() override;
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    std::vector<TaskMapOutline> outlines_;
    std::vector<std::vector<int>> landTriangles_;
};

#pragma once
// The drawn map of a bus city on the bus-line page: the city's streets
// between its stops (each link of the stop table, named after its street),
// the stops as dots at their places on the city's map (a terminal larger
// than a middle stop, a stop not yet open dimmed with what opens it), and a
// chosen line's legs drawn over the streets along their chains of links.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
struct BSCityData;
struct BSLineUnit;

// Where a city's stops lie: the grid place of each stop's first spawn chunk
// on the generated city map, by stop id.
struct BSCityMapPlaces {
    std::map<std::string, Platform::Vector2> places;
    // The map's JSON text; a text that does not read gives no places (logged).
    static BSCityMapPlaces Read(const std::string& mapJson);
    // "world/maps/bus_" + city id + ".json".
    static std::string PathOf(const std::string& cityID) { return "world/maps/bus_" + cityID + ".json"; }
};

class BSCityMapView : public Platform::Behaviour {
public:
    // The drawn map's parent and its caption.
    Platform::Ref<Platform::GameObject> content;
    Platform::Ref<Platform::Text> titleText;
    // Canvas units between two neighbouring grid places.
    float cellSize = 300.0f;
    // The streets' names written along them.
    bool showStreetNames = true;
    // Street names by the two stop names of a link, either order.
    std::map<std::pair<std::string, std::string>, std::string> streetNames;

    // Reads the street names (fourth field of the stop link table).
    void ReadStreetNames(const std::string& linkTable);
    // Picking stops (the line editor): every stop is a button that hands
    // its stop to onPick, and the picked stops, in order, are numbered and
    // their line drawn along the streets.
    std::function<void(struct BSStationData*)> onPick;
    std::vector<std::string> picked;
    // With onPick: the stops offered (others dimmed and not taken); all
    // when unset.
    std::function<bool(struct BSStationData*)> offer;

    // Draws the city; with a line, its legs too.
    void Show(BSCityData* city, BSLineUnit* line = nullptr);
    void Close();
    // Where a stop is drawn, in content units; false when the map has no
    // place for it.
    bool PlaceOf(const std::string& stationID, Platform::Vector2& out) const;
    int drawnLegLinks = 0;

private:
    void Clear();
    void Segment(const std::string& name, Platform::Vector2 from, Platform::Vector2 to, float width,
                 Platform::Color color);
    BSCityMapPlaces places_;
    Platform::Vector2 origin_;
    std::string cityID_;
};

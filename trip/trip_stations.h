#pragma once
// The logistics-centre stations of the current job. The chunk templates of
// the road world carry no stations, so the start-up dresses the departure
// and the destination chunk: each gets a station (FreightStationController)
// of its logistics centre, built from the authored layout in
// data/trip/freight_station.json: the warehouse with its loading dock and
// yard beside the road, the parking bays, the gate walls, the markers of the
// arrow chains, and at the destination the barrier arm and the arrival
// voice. The loading area stands around the spawn place and the arrival area
// around the route's stop marker; the station itself shows what the job and
// the goods on board call for.
//
// The layout's points are [right, up, forward] in the frame of a place:
// "spawn" (the loading area's place) or "stop" (the arrival area's place,
// the chunk's stop marker when the station has no arrival area); "up" counts
// from the chunk's ground. Solid parts stand off every lane of the chunk.
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {
class GameObject;
class Collider;
}
class Chunck;
class FreightStationController;
class TruckEventTrigger;

class TripStations {
public:
    // Width, height and length of an area (the length along the lane).
    static inline const Platform::Vector3 kAreaSize{16.0f, 8.0f, 40.0f};
    // The layer of the world's trigger areas.
    static constexpr int kAreaLayer = 22;
    // The station layout under the data folder.
    static constexpr const char* kLayoutPath = "trip/freight_station.json";

    // A station in the chunk, active while the chunk is enabled: its loading
    // area at loadPlace, its arrival area at arrivePlace (either may be
    // none), dressed from the layout. Without a chunk: none. A missing or
    // broken layout leaves the bare areas (logged).
    static FreightStationController* Build(Chunck* chunck, Platform::GameObject* loadPlace,
                                           Platform::GameObject* arrivePlace);
    // One trigger area of a type, as a box turned with the place, standing
    // on the ground under it (groundY; none: at the place's own height).
    static TruckEventTrigger* BuildArea(const char* name, int type, Platform::GameObject* place,
                                        Platform::GameObject* parent, std::optional<float> groundY = std::nullopt);
    // Whether the text reads as a station layout (the reason when not);
    // nothing is kept.
    static bool CheckLayout(const std::string& text, std::string& error);
    // Registers the arrow template "GameItem/ArrowGroupController" (once).
    static void RegisterArrowTemplate();
};

// Hands the player's colliders entering and leaving its object's trigger to
// the barrier arm on the same object.
class BalustradeTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;
};

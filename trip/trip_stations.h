#pragma once
// The logistics-centre stations of the current job. The chunk templates of
// the road world carry no stations, so the start-up dresses the departure
// and the destination chunk: each gets a station (FreightStationController)
// of its logistics centre with a loading area around the spawn place and an
// arrival area around the route's stop marker; the station itself shows the
// area that the job and the goods on board call for.
#include "platform/core/math.h"

namespace Platform {
class GameObject;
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

    // A station under the chunk: its loading area at loadPlace, its arrival
    // area at arrivePlace (either may be none). Without a chunk: none.
    static FreightStationController* Build(Chunck* chunck, Platform::GameObject* loadPlace,
                                           Platform::GameObject* arrivePlace);
    // One trigger area of a type, as a box centred on the place and turned
    // with it.
    static TruckEventTrigger* BuildArea(const char* name, int type, Platform::GameObject* place,
                                        Platform::GameObject* parent);
};

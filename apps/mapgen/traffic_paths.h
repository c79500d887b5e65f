#pragma once
// The traffic layout of a chunk template: the lane paths of the NPC cars
// (one path for the cars entering by each road end, laid on the route line
// of its way through)
// and, on a city crossing, the traffic light with the crossing zones of its
// four approaches and the pedestrian paths over them. Written beside the
// chunk templates as world/Traffic/<template>.json.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace MapGen {

struct TrafficSlot {
    Platform::Vector3 position, forward;  // road end, direction into the chunk
};

// The file's text for a template with these slots.
std::string TrafficTemplate(const std::string& name, const std::vector<TrafficSlot>& slots, bool city);

}  // namespace MapGen

#pragma once
// A one-way link from the node object it sits on to another node object.
// The point graph reads the links when it scans.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform::Pathfinding {

class NodeLink : public Behaviour {
public:
    Ref<GameObject> end;
    // Only from this node to end; false adds the way back too.
    bool oneWay = true;
    // Cost = straight-line length at scan time x this factor.
    float costFactor = 1.0f;
    // Whether the link draws its debug line (nothing is drawn headless).
    bool drawLine = false;
};

}  // namespace Platform::Pathfinding

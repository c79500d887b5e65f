#pragma once
// What stands on the road and asks the auto-drive to slow or stop before
// it: a speed camera, a toll lane, a stop line at a red light. The objects
// of the chunk world that carry one are found through the list of the
// live ones; a rule counts only while its object is active and only for a
// vehicle that comes at it along its traffic's way, on its carriageway.
#include <cmath>

#include "framework/templates/listed_component.h"

class AutoDriveRoadRule : public Tarn::Template::ListedComponent<AutoDriveRoadRule> {
public:
    // Half the width of the carriageway it governs, and its depth along the
    // road (m).
    float halfWidth = 7.0f;
    float depth = 2.0f;
    // The speed (m/s) to pass it at; 0: stop short of it; infinity: no
    // rule at present (a green light).
    virtual float PassSpeed() const { return INFINITY; }
};

#pragma once
// What the player's vehicle asks of its auto-drive component (the road
// world's auto-drive derives from it).
#include <vector>

#include "platform/core/behaviour.h"

namespace Platform::Splines {
class Spline;
}

class PlayerAutoDrive : public Platform::Behaviour {
public:
    virtual void SetPaths(const std::vector<Platform::Splines::Spline*>& splines) = 0;
    // False while the route spline nearest the vehicle lies outside the current chunk.
    virtual bool CanStartAutoDrive() = 0;

protected:
    PlayerAutoDrive() = default;
    PlayerAutoDrive(const PlayerAutoDrive&) = default;
};

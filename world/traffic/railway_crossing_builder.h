#pragma once
// Builds a railway crossing where an environment template lists one: the
// track across the road, a gate with its signal head on the right of each
// carriageway short of the track, the stop zone (one crossing zone closed
// to cars across each carriageway, ahead of its gate) and two trains (a
// passenger train from one side, a goods train from the other), inactive,
// for the crossing's controller to send.
#include "platform/core/math.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
class TrainRoadController;

struct RailwayCrossingPlace {
    // The crossing's middle in the environment's space, and the road's
    // direction there (the track runs square to it).
    Platform::Vector3 position;
    Platform::Vector3 forward{0.0f, 0.0f, 1.0f};
    float middleTime = 30.0f;
};

struct RailwayCrossingBuilder {
    // The road: each carriageway reaches from 1 m to kRoadEdge m off the
    // middle, its lane paths 8 m off it.
    static constexpr float kRoadEdge = 15.0f;
    static constexpr float kLane = 8.0f;
    // The gates stand this far short of the track's middle.
    static constexpr float kGate = 12.0f;
    // The track runs this far each side of the road's middle (the chunk).
    static constexpr float kTrackHalf = 250.0f;
    // Trains appear this far along the track from the road and run at this speed.
    static constexpr float kTrainStart = 240.0f;
    static constexpr float kTrainSpeed = 30.0f;

    static TrainRoadController* Build(Platform::Transform* parent, const RailwayCrossingPlace& place);
};

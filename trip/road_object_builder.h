#pragma once
// Builds the road objects of a chunk's environment as the trip's components:
// a toll booth's lanes (each pass through a lane pays the booth's toll),
// the fuel, repair and rest areas of a service area, speed cameras with
// their warning signs ahead, and red-light stop lines with their signal.
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "trip/road_objects.h"
#include "world/auto_drive_road_rule.h"
#include "world/env_road_objects.h"

namespace Platform {
class Collider;
}

class TripRoadObjectBuilder : public EnvRoadObjectBuilder {
public:
    // The layer of the road objects' trigger boxes (the world's areas).
    static constexpr int kLayer = 22;
    void Build(Chunck& chunck, Platform::GameObject& envRoot, const std::vector<EnvRoadObject>& objects) override;
    // The builder the game scene binds.
    static TripRoadObjectBuilder& Instance();
};

class TrainRoadController;

// The signal of the stop line at a railway crossing: the crossing's lamps.
class RailCrossingSignal : public Platform::Behaviour, public TripTrafficLight {
public:
    Platform::Ref<TrainRoadController> crossing;
    bool redOn() const override;
};

// Hands the player's colliders and the traffic cars entering and leaving
// its object's trigger to the toll lane on the same object. A car is in the
// lane from its first body collider in to its last one out.
class TollLaneTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;

    // The traffic car (a component that is a TripTrafficCar) that a collider
    // belongs to, or null.
    static Platform::Component* TrafficCarOf(const Platform::Collider* collider);

private:
    // Each car inside with the count of its body colliders inside.
    std::vector<std::pair<Platform::Ref<Platform::Component>, int>> carsInside_;
};

// Fires the one-shot check on the same object when the player's vehicle
// enters its trigger.
class PlayerCheckTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
};

// A stop line's box: the player's vehicle entering it crosses the line of
// the parent stop-line check.
class StopLineTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
};

// The signal of a stop line: green, amber and red in turn, from a phase
// given by the place, so that neighbouring junctions do not switch together.
class RoadSignalCycle : public Platform::Behaviour, public TripTrafficLight {
public:
    // Red lasts as long as green and amber, so that the cross street's
    // signal, half a cycle on, is red while this one lets traffic go.
    static constexpr float kGreen = 20.0f, kAmber = 3.0f, kRed = 23.0f;
    float phase = 0.0f;
    float clock = 0.0f;
    bool redOn() const override;
    bool greenOn() const;
    void Update() override;
};

// What a road object asks of the auto-drive: a speed camera a little under
// its limit, a toll lane at walking pace, a stop line a stop while its
// signal is not green.
class TripAutoDriveRule : public AutoDriveRoadRule {
public:
    enum class Kind { Camera, TollLane, StopLine };
    Kind kind = Kind::Camera;
    static constexpr float kTollLaneSpeed = 20.0f / 3.6f;
    static constexpr float kCameraMargin = 8.0f / 3.6f;
    float PassSpeed() const override;
};

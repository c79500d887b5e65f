#pragma once
// The portal triggers of a chunk: when the player's main body passes one in
// its accepted direction, its chunk becomes current (restreaming the world,
// scheduling the world shift and restarting the route from the trigger).
//
// Each trigger puts a trigger box on its node when it starts; the physics
// step reports what enters it, and Pass decides (tests call Pass directly).
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Collider;
}

class Chunck;

class ChunckPortalTrigger : public Platform::Behaviour {
public:
    Platform::Ref<Chunck> chunck;
    // Game time of the last accepted pass; far in the past at first, so a
    // pass in the first seconds of the game counts.
    double lastTimestamp = -1.0e9;
    // The trigger box on the node (size, centre in the node's space).
    Platform::Vector3 boxSize{27, 2, 1};
    Platform::Vector3 boxCenter{6, 1, 0};

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Platform::Collider* other) override;
    // A collider entered the box; true when the pass was accepted.
    bool Pass(Platform::Component* collider);

protected:
    virtual bool isEnter() const = 0;
};

class ChunckEnterTrigger : public ChunckPortalTrigger {
protected:
    bool isEnter() const override { return true; }
};

class ChunckExitTrigger : public ChunckPortalTrigger {
public:
    ChunckExitTrigger() { boxCenter = {-6, 1, 0}; }

protected:
    bool isEnter() const override { return false; }
};

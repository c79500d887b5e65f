#pragma once
// The route-line lengths the remaining distance is made of: every minimap
// route line of a chunk carries its authored length, and the chunk's
// controller answers the length of the line the route shows, scaled by the
// chunk's map scaler.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class Chunck;

class MiniLineInfo : public Platform::Behaviour {
public:
    float length = 500.0f;  // metres
};

// Changes whenever what the route lines measure may have changed: a chunk's
// line shown or hidden, lines set up, a chunk, controller or unit gone. The
// remaining distance is summed again only after it changed.
struct RouteLines {
    static uint64_t version() { return version_; }
    static void Changed() { ++version_; }

private:
    static inline uint64_t version_ = 1;
};

class ChunckCurvedLineUnit : public Platform::Behaviour {
public:
    void OnDestroy() override { RouteLines::Changed(); }
    Platform::Ref<Chunck> chunck;
    float gameDistance = 0.0f;

    void Init(Chunck* ck, MiniLineInfo* lineInfo);
    // gameDistance x the chunk's map scaler; 0 without a chunk.
    float ScalerDistance() const;
    float CurrentRemainDistance() const;
    float CurrentRemainGameDistance() const { return gameDistance; }
};

class ChunckCurvedLineController : public Platform::Behaviour {
public:
    Platform::Ref<Chunck> chunck;
    std::vector<Platform::Ref<ChunckCurvedLineUnit>> lineList;

    // Adds a unit to every line record under the chunk on an active object.
    void Init(Chunck* ck);
    // The first unit whose own object is active, or none.
    ChunckCurvedLineUnit* ActiveCurvedLineUnit() const;
    float GameDistance() const;
    float ActiveDistance() const;
    float ActiveOnTimeDistance() const;
    void OnDestroy() override { RouteLines::Changed(); }
};

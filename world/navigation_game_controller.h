#pragma once
// The remaining distance of the current job: the route's chunks after the
// first each count the length of their shown route line times their map
// scaler, scaled to the order's km by the route length measured when the
// job started ("TaskTotalDistance"). The sum is kept and taken again only
// when the route changed (a chunk added or the list cleared, a route line
// shown or hidden, a chunk gone), so a frame's cost does not grow with the
// length of the route.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class Chunck;

class NavigationGameController : public Platform::Behaviour {
public:
    static constexpr const char* kTotalDistanceKey = "TaskTotalDistance";

    // Changed through CleanChunckList and AddChunck only.
    std::vector<Platform::Ref<Chunck>> navChunckList;
    float totalDistance = -1.0f;

    void CleanChunckList() {
        navChunckList.clear();
        remainVersion_ = 0;
    }
    void AddChunck(Chunck* chunck);
    float TotalDistance();
    void SetTotalDistance(float value);
    float RemainDistance() const;
    float TaskRemainDistance();
    float TotalGameDistance() const;
    // "剩余：{0:0}公里" of TaskRemainDistance.
    const std::string& RemainDistanceText();

    void Start() override;
    void Update() override;

private:
    Platform::Coroutine MeasureJobStart();
    float SumRemainDistance() const;
    mutable float remain_ = 0.0f;
    mutable uint64_t remainVersion_ = 0;  // RouteLines::version() remain_ was taken at; 0: none
    // The text shown and the whole kilometres it shows: formatted again only
    // when they change.
    std::string remainText_;
    float remainTextKm_ = 0.0f;
    bool remainTextSet_ = false;
};

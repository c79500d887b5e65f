#pragma once
// The bus-line task's start-up in the game scene: builds the chunk world of
// the task's city, puts the line's stops at their places, spawns the task's
// bus at the start stop (or at its stored pose when the task goes on),
// shifts the world so that the bus stands at the origin and routes the
// current leg. Without a usable task (no task, no line, no leg, a stop with
// no place) it stops, says why and offers the way back to the menu.
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

struct BSBusData;

class BSGameCreater : public Platform::Behaviour {
public:
    static inline BSGameCreater* Instance = nullptr;
    static constexpr const char* kNoTaskMessage = "没有可以继续的公交线路任务";
    static constexpr const char* kNoPlaceMessage = "线路站点暂无可用的停靠地点，无法开始任务";

    BSBusData* currentBusData = nullptr;
    Platform::Ref<Platform::GameObject> spawn, start, end;
    std::function<void(const std::string&)> onStartFailed;

    bool failed() const { return failed_; }
    bool started() const { return started_; }
    Platform::GameObject* vehicle() const { return vehicle_; }

    // Routes the current leg again (after the start stop and each middle stop).
    void ReflashPath();
    Platform::Coroutine InitPath(bool reflashNav);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    Platform::Coroutine StartUp();
    void Fail(const std::string& log, const char* message);
    void PlaceStops();
    Platform::GameObject* vehicle_ = nullptr;
    bool failed_ = false;
    bool started_ = false;
};

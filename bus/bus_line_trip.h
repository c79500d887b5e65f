#pragma once
// The bus-line task as the trip sees it: the driving display's clock and
// time-up page, the pause page's keep and give-up, the passengers-loaded
// flag and the result page all reach the task through this.
#include <vector>

#include "platform/core/object.h"
#include "trip/trip_host.h"

class TCOverPanel;
class RubbishPanel;
namespace Platform {
class GameObject;
}

class BusLineTrip : public TripBusLine {
public:
    // The scene's result page.
    Platform::Ref<TCOverPanel> resultPanel;
    bool TaskCurrent() override;
    void SaveTask() override;
    void ClearTask() override;
    void ReduceTaskTime(float seconds) override;
    void PassengersLoaded(bool loaded) override;
    // The cleaning screen, and the bus's part of the driving display that
    // it hides.
    Platform::Ref<RubbishPanel> rubbishPanel;
    Platform::Ref<Platform::GameObject> busHud;
    void OpenRubbish() override;
    void CloseRubbish() override;

private:
    // The parts of the driving display hidden while the bus is cleaned.
    std::vector<Platform::Ref<Platform::GameObject>> hidden_;
    float TimeLeft() override;
    void AddTaskTime(float seconds) override;
    void ShowResult(bool win) override;
    bool ResultPageOpen() override;
};

#include "bus/bus_line_trip.h"

#include <algorithm>

#include "bus/bs_data_manager.h"
#include "bus/cleanliness.h"
#include "bus/tc_over_panel.h"
#include "platform/core/game_object.h"
#include "trip/game_canvas.h"

// The run stays the trip while its result page is open: the win raised
// again once the last passengers have left finds that page, not the
// delivery's.
bool BusLineTrip::TaskCurrent() { return BSTaskDataManager::CurrentTaskData() != nullptr || ResultPageOpen(); }

void BusLineTrip::SaveTask() {
    if (auto* m = BSTaskDataManager::Instance(); m && BSTaskDataManager::CurrentTaskData()) m->SaveData();
}

void BusLineTrip::ClearTask() {
    if (auto* m = BSTaskDataManager::Instance()) m->CleanData();
}

void BusLineTrip::ReduceTaskTime(float seconds) {
    if (BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData()) t->taskTime = std::max(0.0f, t->taskTime - seconds);
}

void BusLineTrip::PassengersLoaded(bool loaded) {
    if (BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData()) t->isPassengerLoad = loaded;
}

float BusLineTrip::TimeLeft() {
    BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData();
    return t ? t->TimeLeave() : 60.0f;
}

void BusLineTrip::AddTaskTime(float seconds) {
    if (BSTaskDataUnit* t = BSTaskDataManager::CurrentTaskData()) t->taskTime += seconds;
}

void BusLineTrip::ShowResult(bool win) {
    // A result without a task (a quick win in the debug pane) does nothing.
    if (!TaskCurrent()) return;
    if (resultPanel) resultPanel->Show(win);
}

bool BusLineTrip::ResultPageOpen() { return resultPanel && resultPanel->shown(); }

void BusLineTrip::OpenRubbish() {
    // The whole driving display goes, but for the cleaning screen and its
    // popups; it comes back as it was.
    hidden_.clear();
    if (GameCanvas* canvas = GameCanvas::Instance()) {
        Platform::Transform* root = canvas->transform();
        const Platform::GameObject* keep = rubbishPanel ? rubbishPanel->gameObject() : nullptr;
        const Platform::GameObject* popups =
            RubbishControllerPanel::Instance() ? RubbishControllerPanel::Instance()->gameObject() : nullptr;
        for (int i = 0; i < root->childCount(); ++i) {
            Platform::GameObject* child = root->GetChild(i)->gameObject();
            if (child == keep || child == popups || !child->activeSelf()) continue;
            hidden_.emplace_back(child);
        }
        for (auto& go : hidden_) go->SetActive(false);
    }
    if (rubbishPanel) rubbishPanel->Show();
}

void BusLineTrip::CloseRubbish() {
    if (rubbishPanel) rubbishPanel->Close();
    for (auto& go : hidden_)
        if (go) go->SetActive(true);
    hidden_.clear();
}

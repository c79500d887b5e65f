/*
 * Feeds the bus part of the driving display by polling: each Update reads the bus controller or
 * the current task afresh and writes texts, colours and visibility, so nothing has to tell the
 * panels about a change. The buttons go the other way and write to the bus controller's flags or
 * to the time scale. The strip of stops is built once at Start from the task's line and afterwards
 * only recoloured. Where a bus or task is absent, the parts that need it are left as they were.
 */
#include "bus/bus_game_panel.h"

#include <algorithm>
#include <cmath>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bus_controller.h"
#include "bus/bus_station_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/game_canvas.h"
#include "trip/player_controller.h"

using namespace Platform;

namespace {

// True through both door opening and passenger handling; a null bus counts as not at a stop.
bool AtStop(const BusController* bus) {
    return bus && (bus->currentStage == BusController::Stage::WaitOpenDoor ||
                   bus->currentStage == BusController::Stage::WaitPassenger);
}

// Shared by the door button, the strip and the equipment switch, so a change of colour here shows
// in all three.
constexpr Color kNext{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kDone{0.3f, 0.75f, 0.4f, 1.0f};
constexpr Color kAhead{0.55f, 0.55f, 0.6f, 1.0f};

}  // namespace

// ---- main panel and fast-forward ----

void BusGamePanel::Update() {
    BusController* bus = BusController::Instance();
    if (!bus) return;
    if (mainPanelGroup) {
        const float target = AtStop(bus) ? 0.0f : 1.0f;
        const float a = mainPanelGroup->alpha();
        // Eases by a share of the remaining gap: at 60 frames a second that is 5/60, about 8
        // percent a frame. The cap at 1 keeps a frame longer than 0.2 seconds from overshooting
        // the target.
        mainPanelGroup->SetAlpha(a + (target - a) * std::min(1.0f, 5.0f * Time::deltaTime()));
        // Touch input switches at once instead of following the fade, so a half-faded panel
        // already takes no presses.
        mainPanelGroup->SetInteractable(!AtStop(bus));
        mainPanelGroup->SetBlocksRaycasts(!AtStop(bus));
    }
    // Pressing the button raises the time scale above 1.1, which hides the button again through
    // this same test.
    if (fastTimeButton)
        fastTimeButton->SetActive(bus->currentStage == BusController::Stage::WaitPassenger && Time::timeScale() < 1.1f);
}

void BusGamePanel::FastTimeButton() {
    Time::SetTimeScale(4.0f);
    // At an unloading stop the press also raises the win, besides speeding up time.
    BusStationController* stop = BusStationController::CurrentBusStation();
    if (stop && stop->stationType == BusStationType::Unload)
        if (auto* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel) canvas->gamePanel->GameWin();
}

// ---- door ----

void BusDoorButton::Update() {
    BusController* bus = BusController::Instance();
    if (!bus) return;
    if (label) label->SetText(bus->doorOpen ? "车门 开" : "车门 关");
    if (image) image->SetColor(bus->doorOpen ? kDone : kAhead);
}

void BusDoorButton::TouchButton() {
    BusController* bus = BusController::Instance();
    // The door holds its state while passengers are being handled; in the other stages a touch
    // flips it.
    if (bus && bus->currentStage != BusController::Stage::WaitPassenger) bus->doorOpen = !bus->doorOpen;
}

// ---- information ----

void CarInfoPane::Update() {
    // Speed comes before the task check because it needs no task. The absolute value keeps the
    // reading positive in reverse.
    if (PlayerController* p = PlayerController::Instance(); p && speedText)
        speedText->SetText(Format("{0:0}", std::abs(p->Speed())));
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (!task) return;
    BusController* bus = BusController::Instance();
    if (bus && bus->busData && cleanlinessText)
        cleanlinessText->SetText(Format("{0:N0}%", bus->busData->Cleanliness()));
    if (complaintCountText) complaintCountText->SetText(Format("{0}次", task->passengerComplaintTimes));
    if (starText) starText->SetText(Format("{0}星", BSTaskDataUnit::StarsForComplaints(task->passengerComplaintTimes)));
    if (passengerText) passengerText->SetText(Format("乘客 {0}人", task->currentPassengerCount));
}

// ---- the strip of stops ----

void BusStationShowUnit::Init(BSStationData* data, int index, bool isFinish) {
    stationData = data;
    if (stationNameText) {
        stationNameText->SetText(Format("{0}", data->stationName));
        // Odd stops have their name 35 above the point and even ones 35 below, which gives
        // neighbouring names more room.
        if (auto* rect = RectTransform::Of(stationNameText->gameObject()))
            rect->SetAnchoredPosition({0.0f, index % 2 == 1 ? 35.0f : -35.0f});
    }
    if (arrow) arrow->SetActive(!isFinish);
}

void BusStationShowUnit::SetStage(BusStationShowStage s) {
    stage = s;
    // The name stands out only for the next stop, while the point shares one colour between
    // current and finished stops.
    if (stationNameText) stationNameText->SetColor(s == BusStationShowStage::Next ? kNext : Color::white);
    if (stationPoint)
        stationPoint->SetColor(s == BusStationShowStage::UnFinish ? kAhead : (s == BusStationShowStage::Next ? kNext : kDone));
}

void BusStationShowPane::Start() { CreateList(); }

void BusStationShowPane::CreateList() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = task ? task->LineUnit() : nullptr;
    if (!line || !layout || unitList.empty()) return;
    // The first entry is the template.
    BusStationShowUnit* clone = unitList.front().get();
    // From here the list holds only real stops, index for index with the line; the template stays
    // reachable through the local pointer and is hidden at the end.
    unitList.clear();
    const auto& stops = line->stationDataList;
    // The stops spread over the layout's width, the first at its left end.
    RectTransform* layoutRect = RectTransform::Of(layout.get());
    const float width = layoutRect ? layoutRect->width() : 1100.0f;
    for (size_t i = 0; i < stops.size(); ++i) {
        BusStationShowUnit* unit = Object::Instantiate(clone, layout->transform());
        unit->gameObject()->SetActive(true);
        if (auto* rect = RectTransform::Of(unit->gameObject())) {
            // Five stops on a width of 1100 land at -550, -275, 0, 275 and 550. A single stop goes
            // to the centre, which also avoids dividing by zero.
            const float x = stops.size() > 1 ? -width / 2 + width * static_cast<float>(i) / static_cast<float>(stops.size() - 1) : 0.0f;
            rect->SetAnchoredPosition({x, 0.0f});
        }
        unit->gameObject()->SetName("Station" + std::to_string(i));
        unit->Init(stops[i], static_cast<int>(i), i + 1 == stops.size());
        unitList.emplace_back(unit);
    }
    clone->gameObject()->SetActive(false);
}

void BusStationShowPane::ReflashUI() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (!task || unitList.empty()) return;
    // Before loading, the first stop is the next one. Clearing currentStation makes the first leg
    // after loading count as a change and repaint the strip.
    if (!task->isPassengerLoad) {
        for (size_t i = 0; i < unitList.size(); ++i)
            if (unitList[i]) unitList[i]->SetStage(i == 0 ? BusStationShowStage::Next : BusStationShowStage::UnFinish);
        currentStation = nullptr;
        return;
    }
    BSStationPath* leg = task->CurrentPath();
    BSStationData* from = leg ? leg->FromStationData() : nullptr;
    // This runs every frame, so the strip is repainted only when the leg's starting stop changes.
    if (!from || from == currentStation) return;
    currentStation = from;
    bool passed = false;
    for (size_t i = 0; i < unitList.size(); ++i) {
        if (!unitList[i]) continue;
        // Only the first match counts, should a stop appear twice. With the leg starting at index
        // 2 of five, 0 and 1 are finished, 2 is current, 3 next and 4 unfinished; the extra
        // increment keeps the loop from overwriting the next stop.
        if (unitList[i]->stationData == from && !passed) {
            unitList[i]->SetStage(BusStationShowStage::Current);
            passed = true;
            if (i + 1 < unitList.size() && unitList[i + 1]) unitList[i + 1]->SetStage(BusStationShowStage::Next);
            ++i;
            continue;
        }
        unitList[i]->SetStage(passed ? BusStationShowStage::UnFinish : BusStationShowStage::Finish);
    }
}

// ---- equipment switches ----

void BusItemControllerPane::Start() {
    if (openPane) openPane->SetActive(false);
    Reflash();
}

void BusItemControllerPane::SetOpen(bool on) {
    BusController* bus = BusController::Instance();
    if (!bus) return;
    // Each kind of equipment has its own flag on the bus; other demand types change nothing.
    switch (demandType) {
        case PassengerDemandType::AirConditioner: bus->airConditionerOpen = on; break;
        case PassengerDemandType::TV: bus->tvOpen = on; break;
        case PassengerDemandType::Wifi: bus->wifiOpen = on; break;
        default: break;
    }
}

void BusItemControllerPane::MainButton() {
    if (openPane) openPane->SetActive(!openPane->activeSelf());
}

void BusItemControllerPane::OpenButton() {
    // The new state is written to the bus but read back through isOpen, so Reflash shows what the
    // demand manager reports and not what was asked for.
    SetOpen(!isOpen());
    Reflash();
}

void BusItemControllerPane::Reflash() {
    const bool on = isOpen();
    if (openText) openText->SetText(on ? "开" : "关");
    if (openImage) openImage->SetColor(on ? kDone : kAhead);
}

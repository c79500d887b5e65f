#pragma once
// The bus's parts of the driving display: the main panel fades out while
// passengers are handled at a stop, with a fast-forward button for the wait;
// the door button; the information pane (speed, cleanliness, complaints,
// stars); the strip of the line's stops.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "bus/passenger_demand.h"

namespace Platform {
class GameObject;
class Text;
class Image;
class CanvasGroup;
}  // namespace Platform
struct BSStationData;

class BusGamePanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> fastTimeButton;
    Platform::Ref<Platform::CanvasGroup> mainPanelGroup;
    void FastTimeButton();

protected:
    void Update() override;
};

class BusDoorButton : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Image> image;
    void TouchButton();

protected:
    void Update() override;
};

class CarInfoPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> speedText, cleanlinessText, complaintCountText, starText, passengerText;

protected:
    void Update() override;
};

enum class BusStationShowStage { Current = 0, Next = 1, Finish = 2, UnFinish = 3 };

class BusStationShowUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> stationPoint;
    Platform::Ref<Platform::Text> stationNameText;
    Platform::Ref<Platform::GameObject> arrow;
    BSStationData* stationData = nullptr;
    BusStationShowStage stage = BusStationShowStage::UnFinish;
    void Init(BSStationData* data, int index, bool isFinish);
    void SetStage(BusStationShowStage s);
};

class BusStationShowPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> layout;
    std::vector<Platform::Ref<BusStationShowUnit>> unitList;
    BSStationData* currentStation = nullptr;
    void CreateList();
    void ReflashUI();

protected:
    void Start() override;
    void Update() override { ReflashUI(); }
};

// A switch of the bus's equipment (air conditioner, television, wireless
// network): the main button shows and hides the switch, the switch turns the
// equipment on and off for the passengers' demands.
class BusItemControllerPane : public Platform::Behaviour {
public:
    PassengerDemandType demandType = PassengerDemandType::AirConditioner;
    Platform::Ref<Platform::GameObject> openPane;
    Platform::Ref<Platform::Text> openText;
    Platform::Ref<Platform::Image> openImage;

    bool isOpen() const { return PassengerDemandDataManager::GetDemandIsOpen(demandType); }
    void SetOpen(bool on);
    void MainButton();
    void OpenButton();
    void Reflash();
    void Start() override;
};

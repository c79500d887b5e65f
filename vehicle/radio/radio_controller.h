#pragma once
// The in-car radio panel of the driving display: the on/off button with the
// reception state, the volume slider and the station list, over the scene's
// radio (platform/radio).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/radio/radio_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class RadioListController;

class RadioListItem : public Platform::Behaviour {
public:
    RadioListItem() = default;
    RadioListItem(const RadioListItem&) = default;

    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Button> play;

    void Init(const Platform::Radio::RadioPlayer& player);
};

class RadioController : public Platform::Behaviour {
public:
    RadioController() = default;
    RadioController(const RadioController&) = default;

    Platform::Ref<Platform::GameObject> radioListController;
    Platform::Ref<RadioListController> radioListControllerComp;
    Platform::Ref<Platform::Slider> volumeSlider;
    Platform::Ref<Platform::Button> toggleRadioButton;
    Platform::Ref<Platform::Text> stateTitle, switchTitle;
    Platform::Ref<Platform::Image> stateImg;
    std::vector<std::shared_ptr<Platform::Sprite>> stateSP;  // off, on

    void Toggle();
    void ToggleChannel();
    void ToggleRadio();
    void OnVolumeChanged(float value);
    // The on or off picture.
    void ShowOn(bool on);

    void Start() override;
};

class RadioListController : public Platform::Behaviour {
public:
    RadioListController() = default;
    RadioListController(const RadioListController& o)
        : Behaviour(o), rootList(o.rootList), radioItemPrefab(o.radioItemPrefab) {}

    Platform::Ref<Platform::RectTransform> rootList;
    Platform::Ref<Platform::GameObject> radioItemPrefab;
    Platform::Ref<Platform::Radio::RadioManager> Manager;
    std::vector<std::shared_ptr<Platform::Radio::RadioPlayer>> models;
    int32_t currentIdx = -1;
    Platform::Ref<RadioController> radioController;
    bool isOn = false;

    Platform::Radio::RadioPlayer* currentPlayer() const;
    bool isPlayback() const;

    // Rebuilds the rows from the radio's players ordered by name. The
    // current index is kept, brought inside the new list (none when the list
    // is empty); each player's notifications reach UpdateState once.
    void CreateList();
    // An index outside the list is logged and changes nothing.
    void PlayRadio(int index);
    void ToggleRadio();
    void Stop();
    void UpdateState(const Platform::Radio::RadioStation& station);
    void Close();

    void Awake() override;
    void Start() override { CreateList(); }
    void OnDestroy() override;

private:
    void Subscribe(Platform::Radio::RadioPlayer& player, bool on);
};

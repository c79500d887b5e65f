#pragma once
// The driving display's small dashboard: percent gauges with a pulse and a
// spoken warning as a value enters a low tenth, the warning lamps with the
// rest lamp, the layout that shows the goods gauge only with goods loaded
// and fades under a covering panel, and the circular speedometer.
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct VehicleTrip;

class TruckDashboardUnit : public Platform::Behaviour {
public:
    enum class ValueType : int { Fuel = 0, Health = 1, GoodsHealth = 2, PlayerEnergy = 3 };

    TruckDashboardUnit() = default;
    TruckDashboardUnit(const TruckDashboardUnit& o)
        : Behaviour(o), valueText(o.valueText), perText(o.perText), bar(o.bar), bar1(o.bar1),
          roundBoardPoint(o.roundBoardPoint), valueType(o.valueType) {}

    Platform::Ref<Platform::Text> valueText, perText;
    Platform::Ref<Platform::Image> bar, bar1;
    Platform::Ref<Platform::Transform> roundBoardPoint;
    ValueType valueType = ValueType::Fuel;
    // Fractions 0..1; -1: no value yet.
    float lastValue = -1.0f, currentValue = -1.0f;
    Platform::Tweener scaleTween;

    // The value and maximum of a kind: the goods of the current job, the
    // driver's energy, or the fuel and health of the trip's vehicle (1 of 1
    // where the trip has no vehicle record or its state was never loaded).
    static void ReadValue(VehicleTrip& trip, ValueType type, float& value, float& maximum);
    // The voice played as a gauge of this kind enters the tenth b (b is
    // ceil(10 x value)); none above 40 % and for the goods gauge.
    static const char* Voice(ValueType type, int tenth);

    // One frame of the gauge on a value of the given maximum.
    void Show(float value, float maximum);
    void DoScale();

    void Update() override;
};

class TruckDashBoardWarningUnit : public Platform::Behaviour {
public:
    enum class State : int { Normal = 0, Warning = 1, OK = 2, None = 3 };

    TruckDashBoardWarningUnit() = default;
    TruckDashBoardWarningUnit(const TruckDashBoardWarningUnit& o)
        : Behaviour(o), warningLight(o.warningLight), okLight(o.okLight) {}

    Platform::Ref<Platform::GameObject> warningLight, okLight;
    State currentState = State::None;
    State CurrentState() const { return currentState; }

    void SetState(State state);
    void Start() override { SetState(State::Normal); }
};

class TruckDashRoundBoardController : public Platform::Behaviour {
public:
    TruckDashRoundBoardController() = default;
    TruckDashRoundBoardController(const TruckDashRoundBoardController& o)
        : Behaviour(o), safetyBelt(o.safetyBelt), health(o.health), fuel(o.fuel), reset(o.reset),
          warningSound(o.warningSound) {}

    Platform::Ref<TruckDashBoardWarningUnit> safetyBelt, health, fuel, reset;
    // Sounds while the rest lamp warns: switched on as the lamp lights and
    // off as it goes out, never touched on the frames between.
    Platform::Ref<Platform::AudioSource> warningSound;

    void Update() override;

private:
    bool restWarned_ = false;
    bool restShown_ = false;
};

class TruckDashboardLayout : public Platform::Behaviour {
public:
    TruckDashboardLayout() = default;
    TruckDashboardLayout(const TruckDashboardLayout& o)
        : Behaviour(o), canvasGroup(o.canvasGroup), hideObject(o.hideObject) {}

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::GameObject> hideObject;
    std::vector<Platform::Ref<TruckDashboardUnit>> unitList;

    void Start() override;
    void Update() override;
};

class TruckSpeedRoundBoard : public Platform::Behaviour {
public:
    TruckSpeedRoundBoard() = default;
    TruckSpeedRoundBoard(const TruckSpeedRoundBoard&) = default;

    Platform::Ref<Platform::Transform> point;
    Platform::Ref<Platform::Text> speedText;

    void Show(float speedKmh);
    void Update() override;
};

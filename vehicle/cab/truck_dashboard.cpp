/*
 * Drives the dashboard by polling every frame. A gauge reads its value and maximum, turns them
 * into a fraction and draws that, comparing it with the previous fraction to decide on a pulse and
 * a voice. Gauges and the rest lamp stand still unless a trip is being driven, while the layout's
 * fade and the speedometer run without one. The layout switches the goods gauge on and off from
 * outside, by way of the list it collects in Start.
 */
#include "vehicle/cab/truck_dashboard.h"

#include <cmath>
#include <string>

#include "framework/sound/game_sound_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "vehicle/data_manager.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/player.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;

static const Needs<TruckDashboardUnit, VehicleTrip> kUnitNeeds;
static const Needs<TruckDashRoundBoardController, VehicleTrip> kLampNeeds;
static const Needs<TruckDashboardLayout, VehicleTrip> kLayoutNeeds;

namespace {

// A trip is being driven.
bool Driving() {
    VehicleTrip* trip = Bindings::Get<VehicleTrip>();
    return trip && trip->Driving();
}

// Rounds up, so 0.304 shows as 31% and 0% appears only when nothing is left.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::ceil(100.0f * fraction))) + "%"; }

}  // namespace

// ---- gauges ----

void TruckDashboardUnit::ReadValue(VehicleTrip& trip, ValueType type, float& value, float& maximum) {
    // One of one is the fallback for every kind: a case that breaks early or gets no goods reading
    // shows a full gauge and raises no warning.
    value = 1.0f;
    maximum = 1.0f;
    switch (type) {
        case ValueType::GoodsHealth:
            if (float health = 0.0f, most = 0.0f; trip.GoodsHealth(health, most)) {
                value = health;
                maximum = most;
            }
            break;
        case ValueType::PlayerEnergy:
            value = DataManager::PlayerEngrgy();
            maximum = DataManager::PlayerEngrgyMax();
            break;
        case ValueType::Fuel:
        case ValueType::Health: {
            TruckData* truck = trip.TripTruck();
            // Only a record whose state was loaded or saved has a run state;
            // the others keep their zero defaults and read as full.
            if (!truck || truck->data.empty()) break;
            bool fuel = type == ValueType::Fuel;
            float max = fuel ? truck->maxFuel : truck->maxHealth;
            // The negated test also catches NaN, and it keeps a zero or negative maximum from
            // becoming the divisor in Show.
            if (!(max > 0.0f)) break;  // a broken record reads as full
            value = fuel ? truck->fuel : truck->health;
            maximum = max;
            break;
        }
    }
}

// Since the tenth is rounded up, a fraction of 0.01 is still tenth 1 and gets the low warning; the
// empty one needs a fraction of exactly 0. A null result means no voice.
const char* TruckDashboardUnit::Voice(ValueType type, int tenth) {
    if (tenth > 4) return nullptr;
    bool empty = tenth <= 0;
    switch (type) {
        case ValueType::PlayerEnergy: return empty ? "疲劳驾驶" : "请勿疲劳驾车";
        case ValueType::Health: return empty ? "车辆故障" : "发生损坏";
        case ValueType::Fuel: return empty ? "油量不足" : "油量过低";
        case ValueType::GoodsHealth: return nullptr;
    }
    return nullptr;
}

// The maximum must be above zero, as it is the divisor. Negative values count as 0, but a value
// above the maximum is kept: the text may pass 100% and the pointer 87 degrees, while the bars
// stop at full.
void TruckDashboardUnit::Show(float value, float maximum) {
    currentValue = std::max(value, 0.0f) / maximum;
    if (valueText) valueText->SetText(Percent(currentValue));
    if (roundBoardPoint) roundBoardPoint->SetLocalEulerAngles({0.0f, 0.0f, 87.0f * currentValue});
    // Rounded up to whole percents like the text, so bar and number agree.
    float fill = Mathf::Clamp01(std::ceil(100.0f * currentValue) / 100.0f);
    if (bar) bar->SetFillAmount(fill);
    if (bar1) bar1->SetFillAmount(fill);
    if (perText) {
        perText->SetText(Percent(currentValue));
        perText->SetColor(currentValue <= 0.1f ? Color::red : Color::white);
    }
    // The first value after creation has no predecessor (lastValue is -1), so it neither pulses
    // nor speaks.
    if (lastValue >= 0.0f) {
        int a = static_cast<int>(std::ceil(10.0f * lastValue));
        int b = static_cast<int>(std::ceil(10.0f * currentValue));
        // Only a change of tenth counts, in either direction. Going from 0.45 to 0.42 stays in
        // tenth 5 and does nothing; going on to 0.39 enters tenth 4, which pulses and plays the
        // low voice.
        if (a != b) {
            DoScale();
            if (const char* voice = Voice(valueType, b)) GameSoundManager::PlayOneShot(voice);
        }
    }
    lastValue = currentValue;
}

// Two yoyo loops of 0.2 s grow the gauge to 1.2 and bring it back. The callback then sets the
// scale to exactly one, and holds a Ref it tests first because the transform may be gone by then.
void TruckDashboardUnit::DoScale() {
    Transform* t = transform();
    scaleTween = DOScale(t, 1.2f, 0.2f)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(2, LoopType::Yoyo)
                     .SetAutoKill(false)
                     .OnComplete([t = Ref<Transform>(t)] {
                         if (t) t->SetLocalScale(Vector3::one);
                     });
}

void TruckDashboardUnit::Update() {
    VehicleTrip* trip = Bindings::Get<VehicleTrip>();
    if (!trip || !trip->Driving()) return;
    float value = 1.0f, maximum = 1.0f;
    ReadValue(*trip, valueType, value, maximum);
    Show(value, maximum);
}

// ---- lamps ----

void TruckDashBoardWarningUnit::SetState(State state) {
    currentState = state;
    if (warningLight) warningLight->SetActive(state == State::Warning);
    if (okLight) okLight->SetActive(state == State::OK);
}

void TruckDashRoundBoardController::Update() {
    if (!Driving()) return;
    // Warns at or below 30 percent: with a maximum of 100, energy 30 warns and 31 does not.
    bool warn = !(DataManager::PlayerEngrgy() > 0.3f * DataManager::PlayerEngrgyMax());
    if (reset) reset->SetState(warn ? TruckDashBoardWarningUnit::State::Warning : TruckDashBoardWarningUnit::State::Normal);
    // The lamp is set every frame, but the sound below only on a change, since calling Play each
    // frame would keep restarting it. restShown_ lets the first pass through whatever restWarned_
    // holds.
    if (restShown_ && warn == restWarned_) return;
    restShown_ = true;
    restWarned_ = warn;
    if (AudioSource* s = warningSound.get()) {
        s->SetEnabled(warn);
        if (warn && s->clip()) s->Play();
    }
}

// ---- layout ----

void TruckDashboardLayout::Start() {
    // Built once and kept, so Update can still reach the goods gauge to switch it on again after
    // switching it off.
    unitList.clear();
    for (TruckDashboardUnit* u : GetComponentsInChildren<TruckDashboardUnit>(false)) unitList.push_back(u);
}

void TruckDashboardLayout::Update() {
    VehicleTrip* trip = Platform::Bindings::Get<VehicleTrip>();
    if (trip && trip->Driving()) {
        const bool loaded = trip->GoodsLoaded();
        for (auto& u : unitList)
            if (u && u->valueType == TruckDashboardUnit::ValueType::GoodsHealth) u->gameObject()->SetActive(loaded);
    }
    if (hideObject && canvasGroup) {
        float goal = hideObject->activeSelf() ? 0.0f : 1.0f;
        // Moves a share of the remaining distance each frame, so the fade slows towards its goal.
        // At 0.02 s a frame the share is 0.2, and alpha falls from 1 to 0.8, then 0.64.
        canvasGroup->SetAlpha(Mathf::Lerp(canvasGroup->alpha(), goal, 10.0f * Time::deltaTime()));
    }
}

// ---- speedometer ----

void TruckSpeedRoundBoard::Show(float speedKmh) {
    // One degree per km/h, turned negative: 60 km/h puts the pointer at -60.
    if (point) point->SetLocalEulerAngles({0.0f, 0.0f, -speedKmh});
    // Halves go to the even neighbour.
    if (speedText) speedText->SetText(std::to_string(static_cast<long>(std::nearbyint(speedKmh))));
}

void TruckSpeedRoundBoard::Update() {
    VehiclePhysics::CarController* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    if (!car) return;
    // The vehicle's own speed, also while the auto-drive carries it or the
    // body is held still.
    const Player* player = car->GetComponent<Player>();
    // The car's own figure is used only when it carries no Player component.
    Show(player ? player->SpeedKmh() : car->speed);
}

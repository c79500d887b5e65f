/*
 * Runs a level crossing as nested coroutines: an outer loop waits, then awaits one close, hold and
 * open sequence before waiting again. The sequence moves the gates, switches the stop zone and
 * sets a flag on the signal heads, which turn that flag into visible lamps in their own update.
 * Waking collects heads and gates from the children and decides whether the cycle may run;
 * enabling then schedules the reset that starts the loop. The train is a clone that moves itself
 * in fixed steps and is removed by a timer.
 */
#include "world/traffic/train_road_controller.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

using namespace Platform;

namespace {
RandomStream& Rng() { return Random::Stream("crossing"); }
}  // namespace

// ---------------------------------------------------------------- lamps
void TrainRoadLightController::Start() { StartCoroutine(Blink()); }

// The blink owns the lamps' active flags and keeps swapping them whatever the crossing's state,
// one full period per second. The size checks let a head carry fewer than two red lamps.
Coroutine TrainRoadLightController::Blink() {
    for (;;) {
        if (redLigths.size() > 0 && redLigths[0]) redLigths[0]->SetActive(true);
        if (redLigths.size() > 1 && redLigths[1]) redLigths[1]->SetActive(false);
        co_await WaitForSeconds(kBlink);
        if (redLigths.size() > 0 && redLigths[0]) redLigths[0]->SetActive(false);
        if (redLigths.size() > 1 && redLigths[1]) redLigths[1]->SetActive(true);
        co_await WaitForSeconds(kBlink);
    }
}

// Red lamps are hidden by zero scale because Blink rewrites their active flags; switching them off
// here would be undone at its next swap.
void TrainRoadLightController::Update() {
    if (whiteLight) whiteLight->SetActive(!isRed);
    const Vector3 scale = isRed ? Vector3::one : Vector3::zero;
    for (const auto& lamp : redLigths)
        if (lamp) lamp->transform()->SetLocalScale(scale);
}

// ---------------------------------------------------------------- train
void TrainMover::FixedUpdate() {
    // With the default speed and length the run takes 900 / 25 = 36 s, so the train is hidden 14 s
    // before kTrainLife destroys it.
    if (travelled >= runLength) return;
    const float step = speed * Time::fixedDeltaTime();
    travelled += step;
    transform()->SetPosition(transform()->position() + transform()->forward() * step);
    if (travelled >= runLength)
        // Out of sight beyond the chunk: it waits hidden for its removal.
        for (Transform* child : transform()->children()) child->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- crossing
const char* TrainRoadController::StateName(State s) {
    switch (s) {
        case State::Open: return "open";
        case State::Warning: return "warning";
        case State::Closing: return "closing";
        case State::Closed: return "closed";
        case State::Opening: return "opening";
    }
    return "?";
}

void TrainRoadController::OnWake() {
    ListedComponent::OnWake();
    lights.clear();
    for (auto* l : GetComponentsInChildren<TrainRoadLightController>(true)) lights.emplace_back(l);
    doors.clear();
    for (auto* d : GetComponentsInChildren<PartAnimationJointUnit>(true)) doors.emplace_back(d);
    // An empty train entry would send an empty train: it is dropped.
    const size_t before = trainClones.size();
    // The list starts with two empty entries, so a crossing whose trains were not set ends up with
    // an empty list here and counts as unusable.
    std::erase_if(trainClones, [](const Ref<GameObject>& t) { return !t; });
    const std::string where = gameObject()->name();
    if (trainClones.size() != before)
        Debug::Log("railway crossing " + where + ": " + std::to_string(before - trainClones.size()) +
                   " empty train entries dropped");
    usable_ = !doors.empty() && !trainClones.empty();
    if (doors.empty()) Debug::Log("railway crossing " + where + " has no gates: its cycle does not run");
    else if (trainClones.empty()) Debug::Log("railway crossing " + where + " has no train: its cycle does not run");
}

void TrainRoadController::OnEnable() {
    if (usable_) Invoke(&TrainRoadController::Init, kInitDelay);
}

void TrainRoadController::OnDisable() { CancelInvoke(&TrainRoadController::Init); }

// Both gate waits use the first gate's time for the whole set, so a slower gate would still be
// moving when the state changes. Without a first gate the wait is zero.
float TrainRoadController::GateTime() const { return doors.empty() || !doors.front() ? 0.0f : doors.front()->times; }

void TrainRoadController::Init() {
    for (const auto& t : trainClones)
        if (t) t->SetActive(false);
    for (const auto& l : lights)
        if (l) l->isRed = false;
    if (semaphoreArea) semaphoreArea->SetActive(false);
    for (const auto& d : doors)
        if (d) d->SetOpen(true, true);
    if (currentTrain) Object::Destroy(currentTrain.get());
    currentTrain.reset();
    state = State::Open;
    // A loop left from an earlier start must end first, or two cycles would drive the same gates.
    if (action_.running()) StopCoroutine(action_);
    action_ = StartCoroutine(TrainAction());
}

// Awaiting the sequence keeps cycles from overlapping. With the default middleTime and a gate time
// of 2 s, one round lasts 30 + 5 + 2 + 20 + 2 = 59 s.
Coroutine TrainRoadController::TrainAction() {
    for (;;) {
        co_await WaitForSeconds(middleTime);
        auto cycle = StartCoroutine(TrainCreateAction());
        co_await cycle;
    }
}

Coroutine TrainRoadController::TrainCreateAction() {
    auto close = StartCoroutine(CloseAction());
    co_await close;
    // The hold starts when the train appears, since CloseAction ends right after spawning it. At
    // the default speed the train has covered 500 m when the gates begin to open.
    co_await WaitForSeconds(kClosed);
    auto open = StartCoroutine(OpenAction());
    co_await open;
}

Coroutine TrainRoadController::CloseAction() {
    if (currentTrain) Object::Destroy(currentTrain.get());
    currentTrain.reset();
    // The stop zone comes on 5 s before the red lamps and the gates, which gives cars time to
    // clear or brake.
    if (semaphoreArea) semaphoreArea->SetActive(true);
    state = State::Warning;
    co_await WaitForSeconds(kWarning);
    for (const auto& l : lights)
        if (l) l->isRed = true;
    for (const auto& d : doors)
        if (d) d->SetOpen(false, false);
    state = State::Closing;
    co_await WaitForSeconds(GateTime());
    if (!trainClones.empty()) {
        // The upper bound is exclusive, so two trains give index 0 or 1.
        const int k = Rng().Range(0, static_cast<int>(trainClones.size()));
        GameObject* tpl = trainClones[static_cast<size_t>(k)].get();
        if (tpl) {
            Transform* parent = tpl->transform()->parent();
            GameObject* train = Object::Instantiate(tpl, parent, false);
            train->transform()->SetLocalPosition(tpl->transform()->localPosition());
            train->transform()->SetLocalRotation(tpl->transform()->localRotation());
            // The clone is taken from a template that Init switched off, so it has to be switched
            // on itself.
            train->SetActive(true);
            currentTrain = train;
            Object::Destroy(train, kTrainLife);
        }
    }
    state = State::Closed;
}

// Lamps stay red and the stop zone stays on until the gates have had their time to open, so cars
// are not released under a moving gate.
Coroutine TrainRoadController::OpenAction() {
    state = State::Opening;
    for (const auto& d : doors)
        if (d) d->SetOpen(true, false);
    co_await WaitForSeconds(GateTime());
    for (const auto& l : lights)
        if (l) l->isRed = false;
    if (semaphoreArea) semaphoreArea->SetActive(false);
    state = State::Open;
}

void TrainRoadController::TrainCome() { StartCoroutine(TrainCreateAction()); }

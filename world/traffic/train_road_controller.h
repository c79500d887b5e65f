#pragma once
// A railway crossing: while its object is active it runs a fixed cycle:
// open for middleTime seconds, a warning with its stop zone on, red lamps
// and gates closing, a train drawn from its templates crossing (removed 50 s
// after it appeared), gates opening and the lamps back to white. The stop
// zone is a crossing zone closed to cars: the NPC cars and the auto-drive
// brake for it as for a red light. Every enabling (each load of its chunk's
// environment) starts the cycle over, 0.1 s later.
#include <string>
#include <vector>

#include "customisation/parts/part_animation.h"
#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

// One signal head: a white lamp, and two red lamps that blink in turn all
// the time but show only while the crossing is red.
class TrainRoadLightController : public Platform::Behaviour {
public:
    static constexpr float kBlink = 0.5f;
    Platform::Ref<Platform::GameObject> whiteLight;
    std::vector<Platform::Ref<Platform::GameObject>> redLigths;
    bool isRed = false;

    void Start() override;
    void Update() override;

private:
    Platform::Coroutine Blink();
};

// A train: it runs along its forward at a steady speed and leaves the
// picture (hides) once it has run runLength metres.
class TrainMover : public Platform::Behaviour {
public:
    float speed = 25.0f;
    float runLength = 900.0f;
    float travelled = 0.0f;
    void FixedUpdate() override;
};

class TrainRoadController : public Tarn::Template::ListedComponent<TrainRoadController> {
public:
    enum class State { Open, Warning, Closing, Closed, Opening };
    static constexpr float kWarning = 5.0f;
    static constexpr float kClosed = 20.0f;
    static constexpr float kTrainLife = 50.0f;
    static constexpr float kInitDelay = 0.1f;

    std::vector<Platform::Ref<Platform::GameObject>> trainClones{Platform::Ref<Platform::GameObject>(),
                                                                 Platform::Ref<Platform::GameObject>()};
    Platform::Ref<Platform::GameObject> semaphoreArea;
    float middleTime = 30.0f;
    std::vector<Platform::Ref<TrainRoadLightController>> lights;
    std::vector<Platform::Ref<PartAnimationJointUnit>> doors;
    Platform::Ref<Platform::GameObject> currentTrain;
    State state = State::Open;

    void Init();
    Platform::Coroutine TrainAction();
    Platform::Coroutine TrainCreateAction();
    Platform::Coroutine CloseAction();
    Platform::Coroutine OpenAction();
    // One close-train-open sequence as a routine of its own.
    void TrainCome();
    // Whether the crossing can run its cycle (it has gates and trains).
    bool Usable() const { return usable_; }
    static const char* StateName(State s);
    // The first gate's animation time (the cycle's g).
    float GateTime() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnWake() override;

private:
    Platform::CoroutineHandle action_;
    bool usable_ = false;
};

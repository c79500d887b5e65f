#pragma once
// The result of a passenger trip (an order of the passenger-task mode): a
// win pays the fare scaled by the passengers' mood plus 1 and one or two
// premium coins by the mood, finishes the job and counts the money up; a
// rewarded video pays the money once more. A loss finishes the job unpaid.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "trip/trip_host.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
class GameVideoButton;

// What a won trip pays for a fare and a mood (0..100).
struct PassengerTripPay {
    int moodFare = 0;   // the fare times mood / 100, truncated
    int diamonds = 0;   // 2 above 90, else 1
    float total = 0.0f; // mood fare + 1, rounded up
    int countStep = 1;  // the count-up's step
    static PassengerTripPay For(int fare, float mood);
};

class BusResultPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> peopleNum, peopleMoney, evaluate, evaluateMoney, diamonNum, diamoneyMoney, infoText;
    Platform::Ref<GameVideoButton> doubleRewardVideoButton;
    Platform::Ref<Platform::GameObject> winGroup, lostGroup;
    bool isWin = false;
    float totalMoney = 0.0f;
    bool isShow = false;
    bool showVideo = false;
    int currentShowMoney = 0;

    void Show(bool win);
    void NextButton();
    void VideoSuccess();
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Settle();
    Platform::Coroutine CountUp();
    bool subscribed_ = false;
    Platform::CoroutineHandle countUp_;
};

// The passenger runtime as the trip sees it.
class PassengerTrip : public TripPassengers {
public:
    Platform::Ref<BusResultPanel> resultPanel;
    void ShowResult(bool win) override {
        if (resultPanel) resultPanel->Show(win);
    }
    bool ResultPageOpen() override { return resultPanel && resultPanel->isShow; }
};

#pragma once
// The bus-line result page: on a win it pays the fare of every carried
// passenger, the premium bonus and the experience, shows the stars and keeps
// them on the line; on a win or a loss it clears the task. A rewarded video
// multiplies the win's rewards.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
class CanvasGroup;
class GameObject;
}  // namespace Platform
class StarsLayout;
class GameVideoButton;

// What a won run pays.
struct BusLineReward {
    int money = 0;
    int diamond = 0;
    int xp = 0;
};

class TCOverPanel : public Platform::Behaviour {
public:
    static inline TCOverPanel* Instance = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> titleText, moneyText, xpText, diamondText, distanceText, passengerCountText,
        videoButtonText, starsText;
    Platform::Ref<StarsLayout> starsLayout;
    Platform::Ref<Platform::GameObject> winPane, lostPane, videoButton;
    bool isWin = false;
    int moneyGet = 0, diamondGet = 0, xpGet = 0;

    static int videoMoneyTimes();
    static int diamondRewardCount();
    // The pay of carried passengers at a fare, with the premium bonus and the experience.
    static BusLineReward RewardFor(int passengers, int fare, int xp);

    void Show(bool win);
    bool shown() const;
    void VideoSuccess();
    void MenuButton();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitResult();
    Platform::Coroutine FadeIn();
    bool settled_ = false;
};

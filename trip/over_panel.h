#pragma once
// The settlement page of a goods delivery: it shows the job's figures, pays
// money and experience once, finishes the job, counts the paid money up on
// screen, runs the experience bar with its level-ups, offers a rewarded
// video that multiplies the money, and returns to the menu.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Platform
class GameVideoButton;
class OverXPPane;
class OverMoreTimesMoneyButton;

class OverPanel : public Platform::Behaviour {
public:
    bool isWin = false;
    // The money paid for the trip (after a video, the multiplied sum).
    int64_t totalMoney = 0;
    bool isShow = false;
    int64_t currentShowMoney = 0;

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::GameObject> winImage, lostImage;
    Platform::Ref<Platform::Text> stateLab;
    Platform::Ref<Platform::Image> goodIcon;
    Platform::Ref<Platform::Text> startCount, jobTitleText, destenceText, startCityText, endCityText, timeText;
    Platform::Ref<Platform::Text> goodsHealthText, goodsHealthValue, forfeitText, forfeitNum;
    Platform::Ref<Platform::Text> SkillAddNum, SkillValueText, parkingType, parkingMoneyText;
    Platform::Ref<Platform::Text> totalMoneyText, totalXPText, allMoneyAdd, allExpAdd, timeDesc, timeBaifenbi;
    Platform::Ref<GameVideoButton> doubleRewardVideoButton;
    Platform::Ref<OverXPPane> overXPPane;
    Platform::Ref<OverMoreTimesMoneyButton> overMoreTimesMoneyButton;

    void Show(bool win);
    void ReflashValue();
    void VideoSuccess();
    Platform::Coroutine ShowMoneyAddAction();
    void NextButton();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartCountUp();
    void Settle(bool win);
    Platform::CoroutineHandle countUp_;
};

class OverXPPane : public Platform::Behaviour {
public:
    float currentXP = 0.0f;
    float targetXP = 0.0f;
    bool isAdd = false;
    int lastLevel = -1;
    Platform::Ref<Platform::Text> currentLevelText, nextLevelText, levelXPText;
    Platform::Ref<Platform::Image> xpBar;
    Platform::Ref<Platform::GameObject> addSound;

    void Init(float addValue);
    void StartAdd() { isAdd = true; }
    void LevelAdd();
    void Update() override;
};

class OverMoreTimesMoneyButton : public Platform::Behaviour {
public:
    int addTimes = 2;
    Platform::Ref<Platform::Text> timesText;
    Platform::Ref<Platform::Image> timesImage;
    std::shared_ptr<Platform::Sprite> times2Sprite, times3Sprite, times5Sprite;

    void Init(int64_t totalMoney);
};

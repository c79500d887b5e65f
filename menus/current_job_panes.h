#pragma once
// The current job from the menu: the details pane (goods, description,
// elapsed time, vehicle, goods condition, give-up sum, reward, cities) with
// its give-up button, the current-job panel around it with continue and
// give up, and the slide-in start panel whose one button continues the job.
#include <functional>

#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
class UIView;
}  // namespace Platform

class MenuCurrentJobPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> jobTitleText, jobDescribeText;
    Platform::Ref<Platform::Image> goodsMark;
    Platform::Ref<Platform::Text> currentTimeText, truckNameText, goodsHealthText, giveUpMoneyText, rewardText;
    // Optional.
    Platform::Ref<Platform::Text> startCityText, endCityText;

    // "{0}%" of the goods share x 100, truncated.
    static std::string GoodsHealthText(float goodsHealth);

    void OnEnable() override;
    void Reflash();
    void GiveUpButton();
};

class CurrentJobPanel : public PanelViewBase {
public:
    Platform::Ref<MenuCurrentJobPane> jobPane;
    Platform::Ref<Platform::UIView> jobPaneView;
    Platform::Ref<Platform::GameObject> continueButton;

    void Show() override;
    void GiveUpJob();
    void StartJob();
    void Close() { Hide(); }

private:
    Platform::Coroutine ShowPaneAtEndOfFrame();
    Platform::Coroutine HideAction();
};

class MenuStartPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> leftPane;
    Platform::Ref<Platform::RectTransform> downPane;
    Platform::Ref<Platform::Text> startText;

    void Update() override;
    void Show(std::function<void()> action = nullptr);
    void ShowLeftPane() { SetLeftPane(true); }
    void SetLeftPane(bool show);
    void Hide(std::function<void()> action = nullptr);
    void StartButton();
};

#pragma once
// The in-drive tutorial of a career's first order (tutorial step 3): the
// driving controls one by one with pointer bubbles and talk lines over a
// touch-blocking cover, then the way to the loading area; the step moves to
// 6 once the goods are loaded. The panel switches itself off on wake; the
// game scene opens it for the first order (GameGuidePanel::Open).
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "menus/guide/guide_help_pane.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Platform

class GuideTalkGirl;

// The fading cover behind the bubbles; it takes every touch while shown.
class GuideBlackView : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool isShow = false;

    void Show();
    void Hide();
    void Update() override;
};

class GameGuidePanel : public Tarn::Template::SingletonComponent<GameGuidePanel> {
public:
    static inline const char* const kLoadedLine = "装货完成了，请根据导航将货物送达到目的地吧";
    static inline const char* const kFinishedLine = "恭喜你完成了第一份订单，请在这里查看订单完成信息以及领取订单奖励吧";

    Platform::Ref<GuideBlackView> blackView;
    Platform::Ref<GuideTalkGirl> talkGirl;
    Platform::Ref<Platform::GameObject> helpPaneClone;
    std::vector<Platform::Ref<GuideHelpPane>> helpPaneList;
    bool isTouch = false;
    bool guideShow = false;
    bool isCityLevelGuide = false;

    // The driving display's controls the bubbles point at.
    Platform::Ref<Platform::RectTransform> safetyBelt, gas, brake, gear, wheelPane, pauseButton, changeCamera;
    // The pause page, whose being open holds the camera bubble back.
    Platform::Ref<Platform::GameObject> pausePage;

    // Switches the scene's panel on at the first order of a career (step 3);
    // nothing otherwise.
    static void Open();

    bool IsShow() const;
    void StartCheck();
    void ShowGirlTalk(std::vector<std::string> talkList);
    void ShowGirlTalkWithBlack(std::vector<std::string> talkList);
    GuideHelpPane* CreateHelpPane(const std::string& showWord, Platform::RectTransform* pointTarget,
                                  GuideHelpPane::PointType pointType, Platform::Vector2 movePos);
    void CloseHelpPane();

    void Start() override;
    void Update() override;

    Platform::Coroutine GuideTruckController();
    Platform::Coroutine GuideCityLevelController();

protected:
    void OnWake() override;

private:
    Platform::Coroutine WaitTap();
    unsigned long seenPresses_ = 0;
};

// Opens the scene's in-drive tutorial once the scene has started.
class GameGuideOpener : public Platform::Behaviour {
public:
    void Start() override { GameGuidePanel::Open(); }
};

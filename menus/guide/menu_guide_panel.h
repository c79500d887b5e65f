#pragma once
// The career tutorial of the menu scene. The stored step ("MenuGuideStep",
// default 0) decides which guide runs: steps 1 and 2 guide the purchase of
// the first tractor unit, step 3 the first order (or the running one), step
// 4 waits for the staff centre and step 7 teaches the first three skills;
// steps 0 and 6 run nothing here, and step 5 switches the panel off. Other
// screens speak through its talk box: the region selection and the company
// registration at the start of a career.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "menus/guide/guide_help_pane.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class RectTransform;
class UIView;
}  // namespace Platform

class GuideTalkGirl;

class MenuGuidePanel : public Tarn::Template::SingletonComponent<MenuGuidePanel> {
public:
    enum class GuideStep : int {
        CreateCompany = 0,
        BuyTruck = 1,
        BuyTrail = 2,
        FirstJob = 3,
        TaskStaff = 4,
        Finish = 5,
        CityLevelGuide = 6,
        Skill = 7,
    };

    Platform::Ref<Platform::UIView> blackView;
    Platform::Ref<GuideTalkGirl> talkGirl;
    Platform::Ref<Platform::GameObject> helpPaneClone;
    std::vector<Platform::Ref<GuideHelpPane>> helpPaneList;
    bool isTouch = false;
    bool guideShow = false;

    // The stored step, written and saved at once.
    static GuideStep CurrentStep();
    static void SetCurrentStep(GuideStep step);
    static GuideStep guideStep() { return CurrentStep(); }

    bool IsShow() const;
    void ShowGirlTalk(std::vector<std::string> talkList);
    void ShowGirlTalkWithBlack(std::vector<std::string> talkList);
    GuideHelpPane* CreateHelpPane(const std::string& showWord, Platform::RectTransform* pointTarget,
                                  GuideHelpPane::PointType pointType, Platform::Vector2 movePos);
    void CloseHelpPane();

    // Talk through the scene's panel, when there is one (a line in the log
    // otherwise).
    static void Talk(std::vector<std::string> talkList);
    static void TalkWithBlack(std::vector<std::string> talkList);

    void Start() override;
    void Update() override;

    Platform::Coroutine GuideBuyTruck();
    Platform::Coroutine GuideFirstJob();
    Platform::Coroutine GuideContinueFirstJob();
    Platform::Coroutine GuideAddSkill();
    Platform::Coroutine GuideStaffCenter();

private:
    void StepCheck();
    void ShowBlack();
    void HideBlack();
    // A tap came in the frame the routine resumes in.
    bool Tapped() const { return isTouch; }
    Platform::Coroutine PointAtHeadquarters();
    unsigned long seenPresses_ = 0;
};

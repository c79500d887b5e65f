/*
 * Runs the driving tutorial as coroutines that put up talk and help bubbles over a cover, then
 * wait for a tap or for the vehicle to reach some state. Open switches the panel on only while the
 * guide stands at FirstJob, and Update starts the matching routine. The routines leave guideShow
 * set, so IsShow stays true and Update doesn't start a second one. Update also turns the event
 * system's press counter into isTouch, the flag the routines wait on.
 */
#include "menus/guide/game_guide_panel.h"

#include "menus/guide/guide_talk_girl.h"
#include "menus/guide/menu_guide_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "trip/game_hud.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/player_camera.h"

using Platform::RectTransform;
using Platform::Vector2;
using PointType = GuideHelpPane::PointType;
using Step = MenuGuidePanel::GuideStep;

// ---- the cover ----

void GuideBlackView::Show() {
    isShow = true;
    // Input is blocked at once, while the cover itself fades in over the following frames.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
}

void GuideBlackView::Hide() {
    isShow = false;
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
}

void GuideBlackView::Update() {
    if (!canvasGroup) return;
    const float target = isShow ? 1.0f : 0.0f;
    const float a = canvasGroup->alpha();
    // Covers a share of the remaining distance each frame, so the fade slows towards its end. With
    // frames of 0.02 seconds, alpha goes 0, 0.1, 0.19.
    canvasGroup->SetAlpha(a + (target - a) * Platform::Time::deltaTime() * 5.0f);
}

// ---- the panel ----

void GameGuidePanel::OnWake() {
    SingletonComponent<GameGuidePanel>::OnWake();
    gameObject()->SetActive(false);
}

void GameGuidePanel::Open() {
    GameGuidePanel* panel = Instance();
    if (!panel || MenuGuidePanel::CurrentStep() != Step::FirstJob) return;
    panel->gameObject()->SetActive(true);
    panel->StartCheck();
}

void GameGuidePanel::StartCheck() {
    const Step step = MenuGuidePanel::CurrentStep();
    if (step == Step::Finish || step == Step::CityLevelGuide) gameObject()->SetActive(false);
}

void GameGuidePanel::Start() {
    // Starting from the current count keeps earlier presses from being taken for a tap.
    seenPresses_ = Platform::EventSystem::PressCount();
    if (helpPaneClone) helpPaneClone->SetActive(false);
    if (blackView) blackView->Hide();
}

bool GameGuidePanel::IsShow() const {
    if (blackView && blackView->isShow) return true;
    if (talkGirl && talkGirl->IsShow()) return true;
    for (const auto& pane : helpPaneList)
        if (pane) return true;
    return guideShow;
}

void GameGuidePanel::Update() {
    const unsigned long presses = Platform::EventSystem::PressCount();
    // Worked out before the IsShow check, because the routines need it just while the guide is
    // showing. It holds for one frame per change of the counter.
    isTouch = presses != seenPresses_;
    seenPresses_ = presses;
    if (IsShow()) return;
    if (MenuGuidePanel::CurrentStep() == Step::FirstJob) {
        guideShow = true;
        StartCoroutine(GuideTruckController());
    } else if (isCityLevelGuide) {
        guideShow = true;
        StartCoroutine(GuideCityLevelController());
    }
}

void GameGuidePanel::ShowGirlTalk(std::vector<std::string> talkList) {
    if (talkGirl) talkGirl->Show(std::move(talkList));
}

void GameGuidePanel::ShowGirlTalkWithBlack(std::vector<std::string> talkList) {
    if (blackView) blackView->Show();
    if (!talkGirl) return;
    Platform::Ref<GameGuidePanel> self(this);
    // The talk may end after the panel is gone, hence the tested reference.
    talkGirl->Show(std::move(talkList), [self] {
        if (self && self->blackView) self->blackView->Hide();
    });
}

GuideHelpPane* GameGuidePanel::CreateHelpPane(const std::string& showWord, RectTransform* pointTarget,
                                              PointType pointType, Vector2 movePos) {
    // The cover comes up even if no bubble can be made, in which case the result is null.
    // CloseHelpPane takes the cover down either way.
    if (blackView) blackView->Show();
    if (!helpPaneClone) return nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(helpPaneClone.get(), transform());
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* pane = copy->GetComponent<GuideHelpPane>();
    if (!pane) return nullptr;
    pane->Show(showWord, pointTarget, pointType, movePos);
    // Listed so that IsShow counts the bubble and CloseHelpPane can remove it.
    helpPaneList.emplace_back(pane);
    return pane;
}

void GameGuidePanel::CloseHelpPane() {
    if (blackView) blackView->Hide();
    for (auto& pane : helpPaneList)
        if (pane) pane->ToDestroy();
    helpPaneList.clear();
}

// A tap after the bubble came up (the routine resumes at the end of frames).
Platform::Coroutine GameGuidePanel::WaitTap() {
    // Without this first wait, the press that closed the last bubble would still be set in isTouch
    // and close the new one too.
    co_await Platform::WaitForEndOfFrame();
    while (!isTouch) co_await Platform::WaitForEndOfFrame();
}

Platform::Coroutine GameGuidePanel::GuideTruckController() {
    guideShow = true;
    // If the job isn't a new one, the lessons are skipped: one line of talk, and the guide moves
    // to its next step.
    if (!JobsDataManager::IsNewJob()) {
        ShowGirlTalk({kFinishedLine});
        MenuGuidePanel::SetCurrentStep(Step::CityLevelGuide);
        co_return;
    }
    // The minimap stays hidden through the lessons and returns once the goods are loaded.
    MiniMapManager::SetShown(false);
    co_await Platform::NextFrame();

    ShowGirlTalkWithBlack({"这里是您的物流中心", "先让我们来熟悉一下基本操作"});
    while (talkGirl && talkGirl->IsShow()) co_await Platform::WaitForEndOfFrame();

    // The belt's control comes with the tutorial.
    if (safetyBelt) safetyBelt->gameObject()->SetActive(true);
    // This bubble goes away when the belt is fastened, not on a tap, so the lesson can't be passed
    // without doing it.
    CreateHelpPane("先系上安全带", safetyBelt.get(), PointType::Down, {0.0f, 50.0f});
    auto belted = [] {
        PlayerController* player = PlayerController::Instance();
        return player && player->IsSafetyBelt;
    };
    while (!belted()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();

    struct Bubble {
        const char* text;
        RectTransform* target;
        PointType type;
        Vector2 move;
    };
    const Bubble taps[] = {
        {"这里是油门", gas.get(), PointType::Down, {0.0f, 50.0f}},
        {"这里是刹车", brake.get(), PointType::Down, {0.0f, 50.0f}},
        {"这里是档位，控制车辆前进和倒车", gear.get(), PointType::Right, {-50.0f, 0.0f}},
        {"这里是方向盘", wheelPane.get(), PointType::Down, {0.0f, 100.0f}},
        {"你也可以在暂停界面切换操作方式", pauseButton.get(), PointType::Left, {50.0f, 0.0f}},
    };
    // One bubble at a time: each is closed before the next is made, so a single tap moves on by
    // exactly one.
    for (const Bubble& b : taps) {
        CreateHelpPane(b.text, b.target, b.type, b.move);
        co_await StartCoroutine(WaitTap());
        CloseHelpPane();
    }
    while (pausePage && pausePage->activeInHierarchy()) co_await Platform::WaitForEndOfFrame();
    // The tap on the pause button's bubble may have opened the pause page, so this bubble comes
    // only once that page is closed.
    CreateHelpPane("点击这里，可以切换镜头视角", changeCamera.get(), PointType::Right, {-50.0f, 0.0f});
    co_await StartCoroutine(WaitTap());
    CloseHelpPane();

    // Sets a known view whatever the player switched to during the camera lesson.
    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->ChangeCamera(PlayerCamera::CameraMode::TpsOrbit);
    ShowGirlTalk({"熟悉完操作之后，请前往装货区装载货物吧"});

    auto loaded = [] {
        PlayerController* player = PlayerController::Instance();
        return player && player->isLoadGoods;
    };
    while (!loaded()) co_await Platform::WaitForEndOfFrame();
    MiniMapManager::SetShown(true);
    ShowGirlTalk({kLoadedLine});
    // The step moves on only here, at the end. A tutorial broken off earlier is still at FirstJob,
    // and Open will start it from the beginning.
    MenuGuidePanel::SetCurrentStep(Step::CityLevelGuide);
}

Platform::Coroutine GameGuidePanel::GuideCityLevelController() {
    guideShow = true;
    while (talkGirl && talkGirl->IsShow()) co_await Platform::NextFrame();
    // Waits for the talk to close first, since switching the panel off ends the guide's display.
    gameObject()->SetActive(false);
}

/*
 * Plays the controls walkthrough line by line, with voice, pointer and raised controls. Start
 * schedules the first ReflashStep, and each NextButton raises currentStep and runs it again; it
 * first returns the controls raised for the previous step, then sets up the new one. Steps 0 to 2
 * run over a looping camera fly-over with the vehicle hidden, step 3 brings the vehicle back, and
 * step 13 starts the navigation and closes the pane by itself.
 */
#include "menus/guide/guide_pane.h"

#include "framework/sound/game_sound_manager.h"
#include "menus/guide/guide_camera_unit.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/game_hud.h"
#include "trip/player_controller.h"
#include "world/building_manager.h"
#include "world/navigation_manager.h"

namespace {

struct Step {
    const char* text;
    const char* clip;
};

// The walkthrough's lines and their voices, by step.
const Step kSteps[GuidePane::kLastStep + 1] = {
    {"欢迎来到岚途！", "jx_1"},
    {"在这里，您将不仅能体验到最中国化的卡车模拟游戏，还能领略中国的壮丽美景和大好河山!", "jx_1_1"},
    {"让我们开启体验之旅吧！", "jx_1_2"},
    {"恭喜您拥有了属于自己的运输公司，由于缺少资金，你只买得起一辆二手微卡。", "jx_2"},
    {"不过没关系，只要努力奋斗，您一定会拥有自己满意的卡车。", "jx_3"},
    {"接下来，先试试这辆车的车况吧。", "jx_4"},
    {"这里是档位，控制车辆前进和倒车", "jx_5"},
    {"这里是油门和刹车，向前行驶一段距离，然后停下", "jx_6"},
    {"这里是方向盘和转向灯", "jx_7"},
    {"可在暂停界面选择适合你的操控方式", "可在暂停界面选择适合"},
    {"这里是定速巡航，开启后不用踩油门踏板就可以自动保持车速", "jx_8"},
    {"点击这里，可以切换镜头视角", "jx_9"},
    {"车辆问题不大，现在，开着这辆车回到石家庄物流中心，开启您的创业之路吧。", "jx_10"},
    {"已为您设定导航，点击这里可查看。", "jx_11"},
};

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- the minimap's marker ----

void GuideMapMarker::ShowFor(float seconds) {
    gameObject()->SetActive(true);
    // Drops an earlier timer so that it cannot cut this showing short: with 5 seconds asked at 0
    // and again at 3, the marker goes at 8, not at 5.
    CancelInvoke(&GuideMapMarker::HideMarker);
    Invoke(&GuideMapMarker::HideMarker, seconds);
}

void GuideMapMarker::HideMarker() { gameObject()->SetActive(false); }

// ---- the pane ----

std::string GuidePane::StepText(int step) { return step >= 0 && step <= kLastStep ? kSteps[step].text : ""; }

std::string GuidePane::StepClip(int step) {
    return step >= 0 && step <= kLastStep ? std::string("教学音效/") + kSteps[step].clip : "";
}

void GuidePane::Start() {
    // Read before the first step runs, because that step switches the vehicle off.
    if (PlayerController* player = PlayerController::Instance()) playerStarPosition = player->transform()->position();
    Invoke(&GuidePane::ReflashStep, 0.1f);
}

void GuidePane::NextButton() {
    ++currentStep;
    ReflashStep();
}

void GuidePane::HideMinMap() {
    if (mapMarker) mapMarker->HideMarker();
}

void GuidePane::SetDisplayShown(bool shown) {
    // Only the alpha changes, so the display's objects stay active while invisible.
    if (displayGroup) displayGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void GuidePane::SetPointShown(bool shown) {
    if (pointRect) pointRect->gameObject()->SetActive(shown);
}

void GuidePane::SetCoverShown(bool shown) {
    if (coverBlack) coverBlack->gameObject()->SetActive(shown);
}

// Moves a control to another parent while keeping its place on screen. There are two slots, enough
// for the pedals of step 7, and PutBack must empty them before the next step. The parent is
// recorded for the first control only, so two controls raised together must come from the same
// parent.
void GuidePane::Lift(Platform::RectTransform* control, Platform::Transform* under) {
    if (!control || !under) return;
    if (!lifted_) lastParent = control->transform()->parent();
    control->transform()->SetParent(under, true);
    (lifted_ ? liftedSecond_ : lifted_) = control;
}

void GuidePane::PutBack() {
    for (auto* slot : {&lifted_, &liftedSecond_}) {
        if (*slot && lastParent) (*slot)->transform()->SetParent(lastParent.get(), true);
        *slot = nullptr;
    }
}

// Puts the pointer at the middle of the control's top edge: a centre at height 100, a height of 80
// and a scale of 0.5 give 100 + 40 * 0.5 = 120.
void GuidePane::PointAt(Platform::RectTransform* control) {
    if (!pointRect || !control) return;
    Platform::Vector3 p = control->worldCenter();
    p.y += control->height() * 0.5f * control->transform()->lossyScale().y;
    pointRect->transform()->SetPosition(p);
}

void GuidePane::ReflashStep() {
    // Must come before anything is raised: with a slot still filled, Lift would keep the old
    // parent.
    PutBack();
    const int step = currentStep;
    if (step > kLastStep) {
        gameObject()->SetActive(false);
        return;
    }
    if (guideText) guideText->SetText(StepText(step));
    // The lookup needs the full resource path, while PlayClip gets the name without the
    // "Sounds/Game/" prefix.
    const std::string clip = StepClip(step);
    // A voice that is not shipped is left out; the line still shows.
    if (Platform::AudioClip::Find("Sounds/Game/" + clip)) GameSoundManager::PlayClip(clip);
    Platform::RectTransform* target = nullptr;
    switch (step) {
        case 0:
            SetDisplayShown(false);
            SetCoverShown(false);
            SetPointShown(false);
            StartGuideCamera();
            break;
        case 3:
        case 4:
        case 5:
            // Repeated on three steps without harm: after the first call there is no hidden
            // vehicle or pending camera change left.
            HideGuideCamera();
            break;
        case 6:
            SetPointShown(true);
            target = gear.get();
            break;
        case 7:
            // The accelerator goes under the pane itself, the brake under
            // the lifted layer; the pointer stands between them.
            Lift(gas.get(), transform());
            Lift(brake.get(), uiParent.get());
            if (pointRect && gas && brake) {
                Platform::Vector3 p = (gas->worldCenter() + brake->worldCenter()) * 0.5f;
                // With both pedals centred at height 100 and an accelerator 60 high at scale 1,
                // the pointer stands at 130.
                p.y += gas->height() * 0.5f * gas->transform()->lossyScale().y;
                pointRect->transform()->SetPosition(p);
            }
            break;
        case 8:
            target = wheelPane.get();
            break;
        case 9:
            target = pauseButton.get();
            break;
        case 10:
            target = autoCruise.get();
            break;
        case 11:
            target = changeCamera.get();
            break;
        case 12:
            SetCoverShown(false);
            SetPointShown(false);
            break;
        case 13:
            SetDisplayShown(true);
            SetPointShown(true);
            PointAt(mapPoint.get());
            SetActive(textPane, false);
            SetActive(nextButton, false);
            if (mapMarker) mapMarker->ShowFor(5.0f);
            // The last line needs no tap: the step soon passes kLastStep, and ReflashStep then
            // switches the pane off. The marker keeps its own five-second timer.
            Invoke(&GuidePane::NextButton, 0.1f);
            if (NavigationManager* nav = NavigationManager::Instance()) nav->StartFirstNavigation();
            break;
        default:
            break;
    }
    // Shared ending for the steps that raise a single control; step 7 leaves target null because
    // it has placed its two pedals itself.
    if (target) {
        Lift(target, uiParent.get());
        PointAt(target);
    }
}

// ---- the fly-over ----

void GuidePane::StartGuideCamera() {
    isCameraStart = true;
    GuideCameraUnit::ShowNext();
    Invoke(&GuidePane::ShowNextGuideCamera, 5.0f);
    if (PlayerController* player = PlayerController::Instance()) {
        // Kept so that HideGuideCamera switches on exactly the object that was switched off here.
        hiddenPlayer_ = player->gameObject();
        hiddenPlayer_->SetActive(false);
    }
    MiniMapManager::SetShown(false);
}

// Changes the camera behind a black cover so that the cut is not seen. The fade starts after 5
// seconds and the cameras change when it is full at 5.5; the next call is timed from there, so
// later changes come at 11 and 16.5. Without a cover the first camera simply stays.
void GuidePane::ShowNextGuideCamera() {
    if (!isCameraStart || !coverBlack) return;
    coverBlack->gameObject()->SetActive(true);
    Platform::Color black = Platform::Color::black;
    black.a = 0.0f;
    coverBlack->SetColor(black);
    coverTween_.Kill();
    Platform::Ref<GuidePane> self(this);
    coverTween_ = Platform::DOFade(coverBlack.get(), 1.0f, 0.5f).OnComplete([self] {
        // The fly-over may have ended, or the pane gone, while the cover was darkening.
        if (!self || !self->isCameraStart) return;
        GuideCameraUnit::ShowNext();
        self->Invoke(&GuidePane::ShowNextGuideCamera, 5.0f);
        self->coverTween_ = Platform::DOFade(self->coverBlack.get(), 0.0f, 0.5f).OnComplete([self] {
            if (self && self->coverBlack) self->coverBlack->gameObject()->SetActive(false);
        });
    });
}

// Ends the fly-over at whatever point it has reached. Clearing the flag, cancelling the timer and
// killing the fade together stop a change that is waiting or half done from switching a world
// camera on again.
void GuidePane::HideGuideCamera() {
    isCameraStart = false;
    CancelInvoke(&GuidePane::ShowNextGuideCamera);
    if (hiddenPlayer_) hiddenPlayer_->SetActive(true);
    hiddenPlayer_ = nullptr;
    if (BuildingManager* world = BuildingManager::Instance())
        if (PlayerController* player = PlayerController::Instance())
            world->UpdateChunck(world->GetNearstChunck(player->transform()->position()));
    MiniMapManager::SetShown(true);
    GuideCameraUnit::HideAll();
    coverTween_.Kill();
    SetCoverShown(false);
}

/*
 * Plays the port mission as a numbered script. currentStep says where the script stands,
 * ReflashStep performs that step, and the script is moved on by NextButton, by the callback of the
 * returning camera and by Update once the unloading event comes. The display is faded out while
 * the controls are explained, so a control is moved under uiParent to stay visible and goes back
 * to its old parent when the next step begins. A step sets just the widgets it changes; the rest
 * carries over from the step before.
 */
#include "menus/guide/guide_pane_yrd.h"

#include "framework/scene_flow/scene_config.h"
#include "framework/sound/game_sound_manager.h"
#include "menus/guide/guide_camera_controller.h"
#include "menus/guide/gudie_area_manager.h"
#include "menus/guide/guide_pane.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/game_hud.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "vehicle/data_manager.h"

namespace {

// One line of the script, looked up by its step number and not by its position in the table.
struct Line {
    int step;
    const char* text;
    // Typing duration in seconds; 0 leaves it to TypingTime.
    float time;
};

// Steps 2, 11, 14 and 16 have no row. They switch the text pane off, and ReflashStep keeps the old
// text when StepText comes back empty.
const Line kLines[] = {
    {0,
     "洋山深水港，位于杭州湾口、长江口外的浙江省嵊泗崎岖列岛，是我国首个在微小岛上建设的港口。依托长三角和长江流域经济腹地，洋山深水港区的国际枢纽地位已经形成。",
     17.0f},
    {1,
     "自开港以来，港区累计吞吐量超1.8亿标箱。在上海港连续九年位居世界第一的吞吐量总额中，洋山港贡献了43.9 "
     "%。目前中国的港口建设已经实现了全产业链、全要素的比较优势，技术水平是当之无愧的全球第一，持续为国际贸易提供物流支点，成为“一带一路”建设中又一张闪亮的“中国名片”。",
     28.0f},
    {3, "这是你在公司的最后一次运输任务了，再熟悉一下车辆的操作吧！", 0.0f},
    {4, "先系上安全带", 0.0f},
    {5, "检查一下油门刹车", 0.0f},
    {6, "这里是档位，控制车辆前进和倒车", 0.0f},
    {7, "试一试方向盘", 0.0f},
    {8, "你也可以在暂停界面切换操作方式", 0.0f},
    {9, "点击这里，可以切换镜头视角", 0.0f},
    {10, "先给车加个油吧。", 0.0f},
    {12, "现在把车开回物流中心吧，已为你设定导航，跟着导航走。", 0.0f},
    {13, "点这里可以查看导航！", 0.0f},
    {15, "把车停到车位上，结束今天的工作吧。", 0.0f},
    {17, "既然已经决定辞职自己开物流公司，祝你好运吧！这是你这个月的薪水。（8000元）", 0.0f},
};

const Line* LineOf(int step) {
    for (const Line& line : kLines)
        if (line.step == step) return &line;
    return nullptr;
}

void PlayVoice(const std::string& name) {
    // A voice that is not shipped is left out; an empty name stops the voice.
    if (name.empty() || Platform::AudioClip::Find("Sounds/Game/" + name)) GameSoundManager::PlayClip(name);
}

}  // namespace

std::string GuidePaneYRD::StepText(int step) {
    const Line* line = LineOf(step);
    return line ? line->text : "";
}

float GuidePaneYRD::StepTime(int step) {
    const Line* line = LineOf(step);
    return line ? line->time : 0.0f;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a Chinese character of
// three bytes counts once. "先系上安全带" is 18 bytes but 6 characters, which gives 0.6 s.
float GuidePaneYRD::TypingTime(const std::string& text) {
    size_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    return static_cast<float>(characters) / 10.0f;
}

void GuidePaneYRD::Start() {
    instance = this;
    if (PlayerController* player = PlayerController::Instance()) playerStarPosition = player->transform()->position();
    // Step 0 silently skips a manager whose Instance() is null, so it is performed 0.1 s later,
    // when the rest of the scene has had time to come up.
    Invoke(&GuidePaneYRD::ReflashStep, 0.1f);
}

void GuidePaneYRD::NextButton() {
    ++currentStep;
    ReflashStep();
}

Platform::Coroutine GuidePaneYRD::NextCoverBlack() {
    // A tween that has finished or been killed must end the wait too, hence both tests.
    auto playing = [](const Platform::Tweener& t) { return t.IsActive() && t.IsPlaying(); };
    if (blackCover) {
        blackCover->gameObject()->SetActive(true);
        blackCover->SetAlpha(0.0f);
        Platform::Tweener in = Platform::DOFade(blackCover.get(), 1.0f, 0.5f).SetEase(Platform::Ease::InSine);
        while (playing(in)) co_await Platform::NextFrame();
    }
    // Runs while the screen is fully black, so the changes of the next step are not seen
    // happening. Without a blackCover the step simply changes at once.
    NextButton();
    if (blackCover) {
        Platform::Tweener out = Platform::DOFade(blackCover.get(), 0.0f, 0.5f).SetEase(Platform::Ease::InSine);
        while (playing(out)) co_await Platform::NextFrame();
        blackCover->gameObject()->SetActive(false);
    }
}

void GuidePaneYRD::HideMinMap() {
    if (mapMarker) mapMarker->HideMarker();
}

void GuidePaneYRD::ShowText(const std::string& show, float time) {
    // The previous line may still be typing; left running, it would write into the same text as
    // the new one.
    textTweener.Pause();
    if (!guideText) return;
    guideText->SetText("");
    textTweener = Platform::DOText(guideText.get(), show, time > 0.0f ? time : TypingTime(show))
                      .SetEase(Platform::Ease::Linear)
                      .SetUpdate(true);
}

void GuidePaneYRD::SetDisplayShown(bool shown) {
    // Hides by alpha alone: the controls inside keep their active state and their place, which
    // Lift and PointAt work with.
    if (displayGroup) displayGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void GuidePaneYRD::SetShown(const Platform::Ref<Platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Moves a control under another parent and remembers it for PutBack. There are two slots and one
// lastParent, so at most two controls may be lifted between two PutBack calls, and both must come
// from the same parent. The control is also activated; PutBack restores the parent but not the
// active state.
void GuidePaneYRD::Lift(Platform::RectTransform* control, Platform::Transform* under) {
    if (!control || !under) return;
    // Must be read before the reparenting below, and for the first control only.
    if (!lifted_) lastParent = control->transform()->parent();
    control->gameObject()->SetActive(true);
    control->transform()->SetParent(under, true);
    (lifted_ ? liftedSecond_ : lifted_) = control;
}

// Harmless when nothing is lifted. Emptying the slots is what lets the next Lift record a fresh
// lastParent.
void GuidePaneYRD::PutBack() {
    for (auto* slot : {&lifted_, &liftedSecond_}) {
        if (*slot && lastParent) (*slot)->transform()->SetParent(lastParent.get(), true);
        *slot = nullptr;
    }
}

void GuidePaneYRD::PointAt(Platform::RectTransform* control, float raise) {
    if (!pointRect || !control) return;
    Platform::Vector3 p = control->worldCenter();
    p.y += raise;
    pointRect->transform()->SetPosition(p);
}

// The belt's step is recognised by the belt's parent and not by currentStep: once PutBack has
// returned the belt, this method no longer touches the button there.
void GuidePaneYRD::Update() {
    PlayerController* player = PlayerController::Instance();
    // The belt's step: the next button waits for the belt to be fastened.
    if (safetyBelt && uiParent && safetyBelt->transform()->parent() == uiParent.get())
        SetShown(nextButton, player && player->IsSafetyBelt);
    // Checked every frame because the fuel event and its button can come and go while the player
    // drives; the pointer shows only while both are there, 50 units above the button's centre.
    if (currentStep == 11 && pointRect) {
        const bool fuel = player && player->currentEvent == TripEventType::Fuel && eventButton &&
                          eventButton->gameObject()->activeInHierarchy();
        pointRect->gameObject()->SetActive(fuel);
        if (fuel) PointAt(eventButton.get(), 50.0f);
    }
    // Unloading ends the script from whatever step it has reached. Setting currentStep to 17 makes
    // this condition false on the next frame, so the jump happens once.
    if (currentStep <= 16 && player && player->currentEvent == TripEventType::Unload) {
        currentStep = kSalaryStep;
        ReflashStep();
    }
}

void GuidePaneYRD::ReflashStep() {
    PutBack();
    // Kept as a copy because case 2 can call NextButton, which performs step 3 inside this call
    // and changes currentStep; the checks after the switch must still see the step this call began
    // with.
    const int step = currentStep;
    const std::string text = StepText(step);
    if (!text.empty()) ShowText(text, StepTime(step));
    // Half the gas pedal's height in world units, used by step 5; 0 without a gas pedal.
    const float half = [this] {
        return gas ? gas->height() * 0.5f * gas->transform()->lossyScale().y : 0.0f;
    }();
    auto lift = [this](Platform::RectTransform* control) {
        Lift(control, uiParent.get());
        // Half the scaled height puts the pointer at the control's top edge: a control 200 high at
        // scale 0.5 raises it by 50.
        if (control) PointAt(control, control->height() * 0.5f * control->transform()->lossyScale().y);
    };
    switch (step) {
        case 0:
            MiniMapManager::SetShown(false);
            SetDisplayShown(false);
            SetShown(coverBlack ? Platform::Ref<Platform::GameObject>(coverBlack->gameObject()) : nullptr, false);
            if (pointRect) pointRect->gameObject()->SetActive(false);
            if (GudieAreaManager* area = GudieAreaManager::Instance()) area->SetTruckToFuelPoint();
            if (GuideCameraController* camera = GuideCameraController::Instance()) camera->FindCameraPoint();
            PlayVoice("洋山深水港介绍1");
            break;
        case 1:
            PlayVoice("洋山深水港介绍2");
            break;
        case 2: {
            SetShown(textPane, false);
            PlayVoice("");
            // The camera may arrive after this pane is gone, so the callback holds a Ref and tests
            // it. With no camera controller there is nothing to wait for and the script moves on
            // directly.
            Platform::Ref<GuidePaneYRD> self(this);
            if (GuideCameraController* camera = GuideCameraController::Instance())
                camera->BackCamera([self] {
                    if (self) self->NextButton();
                });
            else
                NextButton();
            break;
        }
        case 3:
            SetShown(textPane, true);
            break;
        case 4:
            if (pointRect) pointRect->gameObject()->SetActive(true);
            lift(safetyBelt.get());
            // From here Update shows the button again as soon as the belt is fastened.
            SetShown(nextButton, false);
            break;
        case 5:
            Lift(gas.get(), uiParent.get());
            Lift(brake.get(), uiParent.get());
            if (pointRect && gas && brake) {
                // One pointer serves both pedals: it goes midway between their centres, raised by
                // half the gas pedal's height.
                Platform::Vector3 p = (gas->worldCenter() + brake->worldCenter()) * 0.5f;
                p.y += half;
                pointRect->transform()->SetPosition(p);
            }
            SetShown(nextButton, true);
            break;
        case 6:
            lift(gear.get());
            break;
        case 7:
            lift(wheelPane.get());
            break;
        case 8:
            lift(pauseButton.get());
            break;
        case 9:
            lift(changeCamera.get());
            break;
        case 10:
            if (pointRect) pointRect->gameObject()->SetActive(false);
            break;
        case 11:
            SetShown(textPane, false);
            SetDisplayShown(true);
            if (GudieAreaManager* area = GudieAreaManager::Instance()) area->ShowFuelPoint();
            break;
        case 12:
            // The drive back needs the pedals and the wheel: the display
            // stays up while the minimap comes back.
            if (pointRect) pointRect->gameObject()->SetActive(false);
            SetShown(textPane, true);
            SetDisplayShown(true);
            MiniMapManager::SetShown(true);
            // No button during the drive; in this class it is the unloading seen by Update that
            // leads on.
            SetShown(nextButton, false);
            if (GudieAreaManager* area = GudieAreaManager::Instance()) {
                area->HideTargetPoint();
                area->StartNavigation();
            }
            break;
        case 13:
            SetDisplayShown(true);
            SetShown(textPane, true);
            if (pointRect) pointRect->gameObject()->SetActive(true);
            PointAt(mapPoint.get(), 0.0f);
            if (mapMarker) mapMarker->ShowFor(5.0f);
            // The drive back hid the button; the hint moves on with it.
            SetShown(nextButton, true);
            break;
        // The two steps look alike but differ in the button: step 14 gets it after the switch,
        // step 16 loses it.
        case 14:
        case 16:
            SetShown(textPane, false);
            if (pointRect) pointRect->gameObject()->SetActive(false);
            SetDisplayShown(true);
            // The parking ends with the unloading, not with the button.
            if (step == 16) SetShown(nextButton, false);
            break;
        case 15:
            SetShown(textPane, true);
            break;
        case kSalaryStep:
            SetShown(coverBlack ? Platform::Ref<Platform::GameObject>(coverBlack->gameObject()) : nullptr, true);
            SetShown(textPane, true);
            SetDisplayShown(false);
            MiniMapManager::SetShown(false);
            SetShown(nextButton, true);
            break;
        default:
            // Steps 0 to 17 have their own cases, so this is reached by pressing next on the
            // salary step, which makes step 18. The money is added before the job is finished and
            // the scene left.
            if (step > kSalaryStep) {
                DataManager::SetPlayerMoney(DataManager::PlayerMoney() + static_cast<float>(kSalary));
                if (JobDataObject* job = JobsDataManager::CurrentJobData()) job->FinishJob();
                SceneConfig::EnterMenuScene();
            }
            break;
    }
    // The refuelling, the navigation hint and the parking request: only the
    // next button leads on from them, so they show it.
    if (step == 11 || step == 14 || step == 15) SetShown(nextButton, true);
}

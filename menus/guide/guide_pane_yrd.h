#pragma once
// The scripted first mission at the port: the port introduced over the
// guide camera, the camera's return, the controls walkthrough (the seat
// belt first: the next button waits for it), refuelling, the drive back to
// the logistics centre, parking, and the farewell salary that ends the job.
// The next button advances most steps; the refuelling, the navigation hint
// and the parking request show it too, so that no step is left without a
// way on.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

class GuideMapMarker;

class GuidePaneYRD : public Platform::Behaviour {
public:
    static constexpr int kSalaryStep = 17;
    static constexpr int kSalary = 8000;

    Platform::Ref<Platform::Image> coverBlack;
    Platform::Ref<Platform::Text> guideText;
    Platform::Ref<Platform::Transform> uiParent;
    Platform::Ref<Platform::RectTransform> pointRect;
    Platform::Ref<Platform::GameObject> nextButton;
    Platform::Ref<Platform::GameObject> textPane;
    Platform::Ref<Platform::CanvasGroup> blackCover;
    Platform::Ref<Platform::RectTransform> safetyBelt, gear, gas, brake, wheelPane, pauseButton, autoCruise, changeCamera,
        mapPoint;
    Platform::Ref<Platform::Transform> lastParent;
    int currentStep = 0;
    bool isCameraStart = false;
    Platform::Tweener textTweener;
    Platform::Vector3 playerStarPosition;
    // The driving display's group, the minimap's guide marker and the trip
    // event button (the refuelling step points at it).
    Platform::Ref<Platform::CanvasGroup> displayGroup;
    Platform::Ref<GuideMapMarker> mapMarker;
    Platform::Ref<Platform::RectTransform> eventButton;

    // The pane of the running script, set at its start.
    static GuidePaneYRD* Instance() { return instance.get(); }

    void Start() override;
    void Update() override;
    void ReflashStep();
    void NextButton();
    void HideMinMap();
    void ShowText(const std::string& show, float time = 0.0f);
    // The black cross-fade between two steps: the black group fades in over
    // 0.5 s, the next step is performed under it, and it fades out again.
    Platform::Coroutine NextCoverBlack();

    // A step's line and its typing time (0: ten characters a second).
    static std::string StepText(int step);
    static float StepTime(int step);
    // Typing time of a line without a given time.
    static float TypingTime(const std::string& text);

private:
    void Lift(Platform::RectTransform* control, Platform::Transform* under);
    void PutBack();
    void PointAt(Platform::RectTransform* control, float raise);
    void SetDisplayShown(bool shown);
    void SetShown(const Platform::Ref<Platform::GameObject>& go, bool shown);
    Platform::Ref<Platform::RectTransform> lifted_, liftedSecond_;
    static inline Platform::Ref<GuidePaneYRD> instance;
};

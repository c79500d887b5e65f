#pragma once
// The scripted first mission's controls walkthrough on the driving display:
// a camera fly-over with the welcome lines, then one control at a time
// lifted out of the hidden display and pointed at, and at the end the
// navigation to the logistics centre. The next button advances one step;
// each step has its voice line under "教学音效/".
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

// The minimap's guide marker, shown while the walkthrough points at the
// minimap and hidden again after a while.
class GuideMapMarker : public Platform::Behaviour {
public:
    void ShowFor(float seconds);
    void HideMarker();
};

class GuidePane : public Platform::Behaviour {
public:
    static constexpr int kLastStep = 13;

    Platform::Ref<Platform::Image> coverBlack;
    Platform::Ref<Platform::Text> guideText;
    Platform::Ref<Platform::Transform> uiParent;
    Platform::Ref<Platform::RectTransform> pointRect;
    Platform::Ref<Platform::GameObject> nextButton;
    Platform::Ref<Platform::GameObject> textPane;
    Platform::Ref<Platform::RectTransform> gear, gas, brake, wheelPane, pauseButton, autoCruise, changeCamera, mapPoint;
    Platform::Ref<Platform::Transform> lastParent;
    int currentStep = 0;
    bool isCameraStart = false;
    Platform::Vector3 playerStarPosition;
    // The driving display's group (hidden and shown by the steps) and the
    // minimap's guide marker.
    Platform::Ref<Platform::CanvasGroup> displayGroup;
    Platform::Ref<GuideMapMarker> mapMarker;

    void Start() override;
    void ReflashStep();
    void NextButton();
    void HideMinMap();
    void StartGuideCamera();
    void HideGuideCamera();
    void ShowNextGuideCamera();

    // The text and voice of a step (empty past the last one).
    static std::string StepText(int step);
    static std::string StepClip(int step);

private:
    void Lift(Platform::RectTransform* control, Platform::Transform* under);
    void PutBack();
    void PointAt(Platform::RectTransform* control);
    void SetDisplayShown(bool shown);
    void SetPointShown(bool shown);
    void SetCoverShown(bool shown);
    Platform::Ref<Platform::RectTransform> lifted_, liftedSecond_;
    Platform::Tweener coverTween_;
    // The player's vehicle, switched off while the fly-over runs.
    Platform::Ref<Platform::GameObject> hiddenPlayer_;
};

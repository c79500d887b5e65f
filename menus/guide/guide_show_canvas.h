#pragma once
// The intro scene of a new career: a slideshow of scene pictures with their
// caption (a new picture every 5 s), the talk box with three welcome lines,
// then a short loading bar, after which the menu scene is entered.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

class GuideTalkGirl;

class GuideSceneController : public Tarn::Template::SingletonComponent<GuideSceneController> {
public:
    std::vector<Platform::Ref<Platform::GameObject>> sceneList;
    int currentID = 0;

    void Start() override { ReflashScene(); }
    // Exactly the picture of currentID is active.
    void ReflashScene();
    // The next picture, back to the first after the last.
    void ShowNextScene();
    std::string CurrentSceneName() const;
};

class GuideLoading : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> canvasRect;
    Platform::Ref<Platform::Image> bar;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::RectTransform> truckRect;
    float currentPer = 0.0f;
    bool isFinish = false;

    void Update() override;
};

class GuideShowCanvas : public Platform::Behaviour {
public:
    static inline const std::vector<std::string> kWelcome = {
        "欢迎开启沃汀之旅，开启打造最强的运输帝国之旅！",
        "您将体验到动态的天气变化、真实的昼夜交替、最中国味的高速风景、高还原度的城市地标建筑群以及美轮美奂的夜景。",
        "在欣赏美景的同时，不断努力奋斗，壮大运输公司，最终建成一个强大的运输帝国吧",
    };

    Platform::Ref<GuideTalkGirl> talkGirl;
    Platform::Ref<Platform::CanvasGroup> blackView;
    Platform::Ref<GuideLoading> guideLoading;
    Platform::Ref<Platform::Text> showText;
    Platform::Tweener blackTween;
    float changeTime = 0.0f;

    void Start() override;
    void Update() override;
    void ChangeNextScene();
    Platform::Coroutine StartGuide();
    Platform::Coroutine ChangeScene();
};

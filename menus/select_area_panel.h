#pragma once
// Region selection: a scrollable map of the career regions. The first
// opening chooses the headquarters region (which registers the company);
// later openings sell further regions once the player's level allows. And
// the regional edition's loading screen, which waits for the real-name
// check, fills a 3 s bar and loads its menu scene, or gives up with a
// message after a time-out.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_area_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui_view.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}  // namespace Platform

class NavigationMapScrollView;
class SelectAreaInfoPane;
class TitleValueGroupUnitCondition;

class SelectAreaUnit : public Platform::Behaviour {
public:
    int32_t areaType = 0;
    Platform::Ref<Platform::Image> coverImage;
    std::shared_ptr<CNAreaDataUnit> areaData;
    bool isSelect = false;

    Platform::RectTransform* rect() const;
    void Start() override;
    void OnEnable() override;
    void Reflash();
    void SetSelect(bool on);
    void TouchSelect();

private:
    Platform::Coroutine BindAtEndOfFrame();
};

class SelectAreaPanel : public Platform::Behaviour {
public:
    static SelectAreaPanel* Instance() { return instance.get(); }

    Platform::Ref<Platform::UIView> uiView;
    Platform::Ref<SelectAreaInfoPane> infoPanel;
    Platform::Ref<Platform::Text> titleText;
    Platform::Color unSelectColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color selectColor{0.0f, 1.0f, 0.0f, 1.0f};
    Platform::Color unlockColor{1.0f, 0.0f, 0.0f, 1.0f};
    Platform::Ref<NavigationMapScrollView> mapScrollView;
    Platform::Ref<Platform::RectTransform> backButton;
    std::vector<Platform::Ref<SelectAreaUnit>> areaUnits;
    Platform::Ref<SelectAreaUnit> currentSelectUnit;

    void Awake() override;
    void Show();
    void SelectUnit(SelectAreaUnit* marker);
    void SelectUnit(const std::string& areaID);
    void Hide();
    void SetActiveMapCenter();

private:
    Platform::Coroutine SelectLater(std::string areaID);
    static inline Platform::Ref<SelectAreaPanel> instance;
};

class SelectAreaInfoPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> titleText, infoText;
    Platform::Ref<Platform::GameObject> unlockButton;
    Platform::Ref<Platform::Text> unlockButtonText, unlockMoneyText, okButtonText;
    Platform::Ref<Platform::GameObject> conditionPane;
    std::vector<Platform::Ref<TitleValueGroupUnitCondition>> conditionList;
    std::shared_ptr<CNAreaDataUnit> currentAreaData;
    Platform::Vector2 currentPos;
    Platform::Ref<Platform::RectTransform> rect;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetAreaData(const std::shared_ptr<CNAreaDataUnit>& region);
    // Pays, then unlocks (or, for the headquarters, asks first; "再想想"
    // gives the money back).
    void UnlockButton();
    void UnlockArea();
    void ReflashConditionList();
    bool IsAllComplete() const;

private:
    void SetButton(bool shown, bool enabled, const std::string& caption);
};

class LoadingYRD : public Platform::Behaviour {
public:
    // A request of the certification that goes unanswered this many real
    // seconds ends the wait with a message; the player's own time at the
    // form is not counted.
    static constexpr float kCertificationTimeout = 30.0f;
    static constexpr const char* kTimeoutMessage = "实名认证超时，请检查网络后重新启动游戏";

    std::string sceneName = "MenuSceneYRD";
    Platform::Ref<Platform::RectTransform> canvasRect;
    Platform::Ref<Platform::Image> bar;
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::RectTransform> truckRect;
    float currentPer = 0.0f;
    bool isEnter = false;
    bool isStart = false;
    bool timedOut = false;
    float waited = 0.0f;

    // Hands the scene name to the scene's real-name check and starts it; the
    // check calls onStartLoading when the player may enter. Without a check
    // in the scene nothing lets the screen go on.
    void Start() override;
    void onStartLoading() { isStart = true; }
    void Update() override;
    void EnterGame();
};

#pragma once
// The test-level mode: small authored courses for trying vehicles by hand.
// "TestMenuScene" picks a level scene and a test truck from two drop-down
// lists (both kept in the store); a level scene spawns the chosen truck at
// its marker, times the run, shows the cargo damage, and its finish line
// opens a result pane with the time, the damage split into collisions and
// bumps, and the best time of that scene. Nothing in the game's menus leads
// here: the scenes are started by name (--scene).
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

class TruckData;
namespace Platform {
class CanvasGroup;
class Collider;
class Dropdown;
class GameObject;
class Rigidbody;
class Text;
}  // namespace Platform

// The level scenes offered, by scene name. The stored choice is clamped to
// the list, so a stale or hand-edited index still names a level.
class TestLevelListManager : public Tarn::Template::SingletonComponent<TestLevelListManager> {
public:
    static inline const std::string kSelectKey = "TestLevelSelectID";
    std::vector<std::string> levelNameList;

    static int SelectID();
    static void SetSelectID(int id);
    // levelNameList[SelectID], the index clamped to the list; "" when empty.
    std::string CurrentLevelName() const;
};

// The test trucks offered. An empty entry stands for the list's first truck.
class TestLevelTruckManager : public Tarn::Template::SingletonComponent<TestLevelTruckManager> {
public:
    static inline const std::string kSelectKey = "TestLevelSelectTruckID";
    std::vector<std::shared_ptr<TruckData>> truckList;

    static int SelectID();
    static void SetSelectID(int id);
    std::shared_ptr<TruckData> CurrentSelectTruck() const;
};

class TestMenuPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Dropdown> levelDropDown;
    Platform::Ref<Platform::Dropdown> truckDropDown;

    void Start() override;
    void SelectLevel();
    void SelectTruck();
    void StartGame();
};

// The spawn marker of a level: the chosen truck (or debugTruck when the
// scene has no truck manager) at the marker's pose, as the player's vehicle.
class TestLevelTruckCreater : public Platform::Behaviour {
public:
    std::shared_ptr<TruckData> debugTruck;
    Platform::GameObject* vehicle() const { return vehicle_; }

    void Awake() override;

private:
    Platform::GameObject* vehicle_ = nullptr;
};

class TestLevelOverPane;

// The level's display: the run time and the cargo damage, with the reset
// and back buttons.
class TestLevelPanel : public Tarn::Template::SingletonComponent<TestLevelPanel> {
public:
    Platform::Ref<Platform::Text> timeText;
    Platform::Ref<Platform::Text> goodsDamageText;
    Platform::Ref<TestLevelOverPane> overPane;
    float totalTime = 0.0f;

    void Start() override;
    void Update() override;
    void ResetButton();
    void BackMenuButton();
    void ResetTime() { totalTime = 0.0f; }
    void FinishLevel();

private:
    void ReloadNow();
    void LoadMenuNow();
};

class TestLevelOverPane : public Platform::Behaviour {
public:
    static inline const std::string kBestTimeKey = "TestLevelBestTime";
    static constexpr float kDefaultBestTime = 100000.0f;
    static constexpr float kResetBestTime = 1000000.0f;

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> timeText;
    Platform::Ref<Platform::Text> bestTimeText;
    Platform::Ref<Platform::Text> goodsDamageText;

    // The best time of the active scene, in seconds.
    static float BestTime();
    static void SetBestTime(float seconds);
    void ResetBestTime() { SetBestTime(kResetBestTime); }
    // Opens the pane with the values of this moment; nothing when open.
    void Show();
};

class TestLevelFinishTrigger : public Platform::Behaviour {
public:
    void OnTriggerEnter(Platform::Collider* other) override;
};

class TestToSceneButton : public Platform::Behaviour {
public:
    std::string sceneName;
    void ToButton();
};

// A stand-alone spawner: the catalogue's current truck (or currentTruckData
// without a catalogue) as the player's vehicle, after clearing any current
// delivery.
class TruckTestCreater : public Platform::Behaviour {
public:
    std::shared_ptr<TruckData> currentTruckData;
    Platform::GameObject* vehicle() const { return vehicle_; }

    void Awake() override;

private:
    Platform::GameObject* vehicle_ = nullptr;
};

// A body pushed forward by a button.
class RigTest : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Rigidbody> rig;
    void Start() override;
    void ToSpeed();
};

namespace TestLevel {
// The damage text of the display and of the result pane; the shares are
// percent points.
std::string DamageText(float totalDamage, float shakeDamage);
std::string DamageSplitText(float totalDamage, float shakeDamage);
}  // namespace TestLevel

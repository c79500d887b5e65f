#pragma once
// The level mode: a bus game of numbered levels with its own title page and
// level list. A level is a chain of checkpoints: the bus parks on each one
// for two seconds, passengers board or alight at the stops, and the level
// is won at the last checkpoint or lost when its time runs out. Stars and
// unlocks are kept per level in the typed save store.
//
// The levels are authored in data/bus/levels.txt, one row a level:
//   id;title;sceneName;tip;location;missionType;missionTime;checkpoints
// missionType 0 none, 1 timed (missionTime seconds); checkpoints are
// "type:x:z:heading:passengers" joined by ',' (type 0 none, 1 boarding,
// 2 alighting; heading in degrees about the up axis).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/templates/listed_component.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Collider;
class GameObject;
class Text;
}  // namespace Platform

namespace VehiclePhysics {
class CarController;
}

struct LevelCheckPointData {
    int type = 0;
    float x = 0.0f, z = 0.0f, heading = 0.0f;
    int passengers = 0;
};

struct LevelData {
    std::string id, title, sceneName, tip;
    int location = 0;
    int missionType = 0;
    float missionTime = 0.0f;
    std::vector<LevelCheckPointData> checkPoints;

    // The rows of the level table; a row with a bad number or checkpoint is
    // skipped with a log line.
    static std::vector<LevelData> ReadTable(std::string_view text);
};

// The player's level progress: stars ("MissionStar_" + id, default 0) and
// unlock flags ("IsMissionUnlock_" + id) in the typed save store, and the
// level being played.
class LevelProgress {
public:
    static int GetMissionStar(const std::string& id);
    static void SetMissionStar(const std::string& id, int stars);
    // The first level (location 0) is always open.
    static bool IsMissionUnlock(const LevelData& level);
    static void SetMissionUnlock(const std::string& id, bool unlocked);
    static inline std::string currentLevelID;
};

// The level list of the mode's scenes, with the cell looks' debug flag.
class LevelConfig : public Tarn::Template::SingletonComponent<LevelConfig> {
public:
    std::vector<LevelData> levelDatas;
    bool debug = false;

    void UseShippedLevels();
    const LevelData* GetLevelDataByLocation(int location) const;
    const LevelData* GetLevelDataByID(const std::string& id) const;
    // The level being played (the first one when none is chosen).
    const LevelData* CurrentLevel() const;
};

// Loads a scene of the mode (through the transition scene when it can).
void LoadLevelModeScene(const std::string& sceneName);

// ---- the title scene ----

class LevelSelectionController;

class MenuController : public Platform::Behaviour {
public:
    Platform::Ref<LevelSelectionController> selection;
    void StartGame();
    // Back to the game's main menu.
    void BackButton();
};

class LevelSelectionCell : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> title, starText;
    Platform::Ref<Platform::GameObject> lockIcon, starRoot;
    void SetUnlock(bool unlocked);
};

class LevelSelectionController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> root;
    Platform::Ref<MenuController> menu;
    // Makes one cell (its button calls OnCellClick with the index).
    std::function<LevelSelectionCell*(Platform::Transform* parent, int index)> makeCell;
    std::vector<Platform::Ref<LevelSelectionCell>> cells;

    void OnEnable() override;
    void OnCellClick(int index);
    void Back();
};

// "★★☆" for stars out of three.
std::string LevelStarText(int stars);

// ---- a level scene ----

class FinishController;
class PassengerSpawner;

class LevelManager : public Tarn::Template::SingletonComponent<LevelManager> {
public:
    const LevelData* level = nullptr;
    float missionTime = 0.0f;
    float timer = 0.0f;
    bool isMissionEnd = false;
    Platform::Ref<VehiclePhysics::CarController> player;
    Platform::Ref<FinishController> finish;
    Platform::Ref<Platform::GameObject> hud;
    Platform::Ref<Platform::Text> timeText, tipText;

    bool TimerRunning() const { return missionTime > 0.0f && !isMissionEnd; }
    void Start() override;
    void Update() override;
    void OnLevelFinish();
    void OnLevelFailed();
    void SetHudVisible(bool visible);
    void ShowHudLater(float seconds);

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void ShowHud() { SetHudVisible(true); }
    void End(bool win);
};

class CheckPoint : public Tarn::Template::ListedComponent<CheckPoint> {
public:
    int type = 0;
    Platform::Ref<CheckPoint> next;
    bool triggered = false;
    bool inRange = false;
    float timer = 0.0f;
    float heading = 0.0f;
    static constexpr float WaitTime = 2.0f;
    Platform::Ref<PassengerSpawner> spawner;
    Platform::Ref<Platform::GameObject> fxHand;

    // Parked: in range, slower than 1, within 5 m and within 20 degrees.
    static bool IsParked(bool inRange, float speed, float distance, float headingDifference);
    void SetEnable(bool enable);
    void OnTriggerEnter(Platform::Collider* other) override;
    void OnTriggerExit(Platform::Collider* other) override;
    void FixedUpdate() override;

private:
    void Act();
};

// A walking figure that boards or alights the bus.
class Passenger : public Tarn::Template::ListedComponent<Passenger> {
public:
    enum class State { None = 0, InCar = 1, Arrived = 2 };
    State state = State::None;
    Platform::Vector3 from, to;
    float walked = 0.0f;
    static constexpr float WalkTime = 1.5f;

    void OnSpawn(const Platform::Vector3& start, const Platform::Vector3& end);
    void Update() override;
};

class PassengerSpawner : public Platform::Behaviour {
public:
    int passengerCount = 0;
    float spawnDeltaMin = 0.6f, spawnDeltaMax = 1.2f;
    int spawnNum = 0;
    std::vector<Platform::Ref<Passenger>> spawnPassengers;

    void Spawn();
    void Respawn();

private:
    Platform::Coroutine Boarding();
    Platform::Coroutine Alighting();
};

class FinishController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> winPanel, failPanel;
    Platform::Ref<Platform::Text> failureReason, starText;
    bool isWin = false;

    void Show(bool win);
    void ToMenu();
    void Continue();
    void Restart();
};

class PauseController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> panel;
    void Pause();
    void ToMenu();
    void Continue();
    void Restart();
};

namespace LevelModeScenes {
inline constexpr const char* TitleScene = "Menu";
}

/*
 * Runs the level mode from table to result. The level table is parsed and sorted by location, the
 * list shows saved stars and locks, and a click stores the chosen id in
 * LevelProgress::currentLevelID before its scene loads. In the scene LevelManager switches on the
 * first checkpoint; each one, once the bus has been parked in it long enough, starts boarding or
 * alighting and switches on the next. The last raises an event that ends the level as won, while a
 * timed level that runs out ends as failed. FinishController then saves the result and leads on
 * through the same stored id.
 */
#include "bus/level_mode.h"

#include <algorithm>
#include <cmath>

#include "framework/scene_flow/loading_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/templates/event_handler.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/math_util.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/storage/save_store.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/ad_manager.h"
#include "publisher/bw_analyst.h"
#include "vehicle/package/car_controller.h"

using Platform::Vector3;
using Tarn::Utility::EventHandler;

namespace {

// Links the checkpoints to the manager without a pointer: the last checkpoint raises this event
// and LevelManager ends the level as won on it.
constexpr const char* kLevelFinish = "OnLevelFinish";

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Reads type:x:z:heading:passengers, so "1:10:20:90:3" is a type 1 point at x 10, z 20, heading
// 90, with 3 passengers. Fewer than five parts, a type outside 0 to 2 or a negative passenger
// count fails the field; further parts are ignored. The caller must drop out on false, since it
// may be partly filled.
bool ReadCheckPoint(const std::string& field, LevelCheckPointData& out) {
    const auto parts = DesignTable::Split(field, ':');
    if (parts.size() < 5) return false;
    bool ok = true, okN = true;
    out.type = DesignTable::Int(parts[0], ok);
    out.x = DesignTable::Float(parts[1]);
    out.z = DesignTable::Float(parts[2]);
    out.heading = DesignTable::Float(parts[3]);
    out.passengers = DesignTable::Int(parts[4], okN);
    return ok && okN && out.type >= 0 && out.type <= 2 && out.passengers >= 0;
}

Platform::RandomStream& Chance() { return Platform::Random::Stream("LevelMode"); }

}  // namespace

// ---- the table ----

std::vector<LevelData> LevelData::ReadTable(std::string_view text) {
    std::vector<LevelData> levels;
    for (const auto& row : DesignTable::Rows(text, 8, "levels")) {
        LevelData level;
        level.id = row[0];
        level.title = row[1];
        level.sceneName = row[2];
        level.tip = row[3];
        bool okLocation = true, okType = true;
        level.location = DesignTable::Int(row[4], okLocation);
        level.missionType = DesignTable::Int(row[5], okType);
        level.missionTime = DesignTable::Float(row[6]);
        bool good = okLocation && okType && !level.id.empty() && !level.sceneName.empty() && level.location >= 0;
        // One bad checkpoint drops the whole level rather than leaving a gap in its chain of
        // stops.
        for (const auto& field : DesignTable::Split(row[7], ',')) {
            LevelCheckPointData point;
            if (!ReadCheckPoint(field, point)) {
                good = false;
                break;
            }
            level.checkPoints.push_back(point);
        }
        if (!good || level.checkPoints.empty()) {
            Platform::Debug::LogWarning("levels: skipped the broken row of level " + row[0]);
            continue;
        }
        levels.push_back(std::move(level));
    }
    // Puts the levels in playing order whatever the order of the rows. Rows with an equal location
    // keep their table order, and the lookup by location then finds the first of them.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelData& a, const LevelData& b) { return a.location < b.location; });
    return levels;
}

// ---- progress ----

int LevelProgress::GetMissionStar(const std::string& id) {
    return std::clamp(Platform::SaveStore::Load<int>("MissionStar_" + id, 0), 0, 3);
}

// Overwrites the saved stars without comparing, so a lower number would replace a higher one.
void LevelProgress::SetMissionStar(const std::string& id, int stars) {
    Platform::SaveStore::Save<int>("MissionStar_" + id, std::clamp(stars, 0, 3));
}

// The level at location 0 is open without a save entry, so a new player has somewhere to start;
// the others need the flag that a win on the preceding location writes.
bool LevelProgress::IsMissionUnlock(const LevelData& level) {
    if (level.location == 0) return true;
    return Platform::SaveStore::Load<bool>("IsMissionUnlock_" + level.id, false);
}

void LevelProgress::SetMissionUnlock(const std::string& id, bool unlocked) {
    Platform::SaveStore::Save<bool>("IsMissionUnlock_" + id, unlocked);
}

void LevelConfig::UseShippedLevels() {
    if (auto text = Platform::Resources::LoadText("bus/levels"))
        levelDatas = LevelData::ReadTable(text->text);
    else
        Platform::Debug::LogError("LevelConfig: the level table bus/levels is missing");
}

// The pointer leads into levelDatas, so it must not be kept across a reload of the table. Null
// means no level has that location, which callers take as the end of the list.
const LevelData* LevelConfig::GetLevelDataByLocation(int location) const {
    for (const auto& l : levelDatas)
        if (l.location == location) return &l;
    return nullptr;
}

const LevelData* LevelConfig::GetLevelDataByID(const std::string& id) const {
    for (const auto& l : levelDatas)
        if (l.id == id) return &l;
    return nullptr;
}

// An unset or unknown id falls back to the first level, the one with the lowest location; null is
// left for an empty table.
const LevelData* LevelConfig::CurrentLevel() const {
    if (const LevelData* l = GetLevelDataByID(LevelProgress::currentLevelID)) return l;
    return levelDatas.empty() ? nullptr : &levelDatas.front();
}

void LoadLevelModeScene(const std::string& sceneName) {
    if (auto* loading = LoadingManager::Instance())
        loading->ChangeScene(sceneName, 0.0f);
    else
        Platform::SceneManager::LoadSceneAsync(sceneName);
}

// Filled stars first, then hollow ones up to three: 2 gives "★★☆". A value outside 0 to 3 simply
// shows none or all filled.
std::string LevelStarText(int stars) {
    std::string s;
    for (int i = 0; i < 3; ++i) s += i < stars ? "★" : "☆";
    return s;
}

// ---- title and list ----

void MenuController::StartGame() {
    if (selection) selection->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

void MenuController::BackButton() { SceneConfig::EnterMenuScene(); }

void LevelSelectionCell::SetUnlock(bool unlocked) {
    if (lockIcon) lockIcon->SetActive(!unlocked);
    if (starRoot) starRoot->SetActive(unlocked);
}

void LevelSelectionController::OnEnable() {
    // The list is rebuilt on each enable, so stars and locks changed since the last showing
    // appear. The old cells go at once, before new ones are put under the same root.
    for (auto& cell : cells)
        if (cell) Platform::Object::DestroyImmediate(cell->gameObject());
    cells.clear();
    LevelConfig* config = LevelConfig::Instance();
    if (!config || !root || !makeCell) return;
    for (size_t i = 0; i < config->levelDatas.size(); ++i) {
        const LevelData& level = config->levelDatas[i];
        LevelSelectionCell* cell = makeCell(root->transform(), static_cast<int>(i));
        if (!cell) continue;
        // Locations count from 0 but players see them from 1.
        SetText(cell->title, Platform::Format("{0}", level.location + 1));
        SetText(cell->starText, LevelStarText(LevelProgress::GetMissionStar(level.id)));
        cell->SetUnlock(LevelProgress::IsMissionUnlock(level));
        cells.emplace_back(cell);
    }
}

// The index is the position in levelDatas, the same number makeCell was given. A locked level is
// refused unless the config's debug flag is set. The id must be stored before the load, because
// CurrentLevel works from it.
void LevelSelectionController::OnCellClick(int index) {
    LevelConfig* config = LevelConfig::Instance();
    if (!config || index < 0 || index >= static_cast<int>(config->levelDatas.size())) return;
    const LevelData& level = config->levelDatas[index];
    if (!LevelProgress::IsMissionUnlock(level) && !config->debug) return;
    LevelProgress::currentLevelID = level.id;
    LoadLevelModeScene(level.sceneName);
}

void LevelSelectionController::Back() {
    gameObject()->SetActive(false);
    if (menu) menu->gameObject()->SetActive(true);
}

// ---- the level ----

void LevelManager::OnWake() {
    SingletonComponent::OnWake();
    // A second manager that did not become the instance must not register, or the finish event
    // would reach it too. OnDestroyed makes the same check, before the base class's teardown.
    if (Instance() != this) return;
    EventHandler::RegisterEvent(kLevelFinish, Platform::Bind(this, &LevelManager::OnLevelFinish));
}

void LevelManager::OnDestroyed() {
    if (Instance() == this)
        EventHandler::UnregisterEvent(kLevelFinish, Platform::Bind(this, &LevelManager::OnLevelFinish));
    SingletonComponent::OnDestroyed();
}

void LevelManager::Start() {
    isMissionEnd = false;
    timer = 0.0f;
    // Type 1 missions are the timed ones; any other type, or no level, gets 0, which Update treats
    // as no limit.
    missionTime = level && level->missionType == 1 ? level->missionTime : 0.0f;
    // All points are switched off first so that just the front one is live; the rest are reached
    // one by one through their next links.
    for (CheckPoint* point : CheckPoint::All()) point->SetEnable(false);
    if (!CheckPoint::All().empty()) CheckPoint::All().front()->SetEnable(true);
    SetText(tipText, level ? level->tip : "");
    if (level) BWAnalyst::StartLevel(level->id);
}

void LevelManager::Update() {
    if (!TimerRunning()) {
        if (missionTime <= 0.0f) SetText(timeText, "");
        return;
    }
    timer += Platform::Time::deltaTime();
    const float left = std::max(missionTime - timer, 0.0f);
    // Rounded up, so 00:00 appears only when the time is really gone: with 90 seconds allowed and
    // 24.5 used, 65.5 are left, which becomes 66 and shows as 01:06.
    const int whole = static_cast<int>(std::ceil(left));
    SetText(timeText, Platform::Format("剩余时间 {0:00}:{1:00}", whole / 60, whole % 60));
    if (timer >= missionTime) OnLevelFailed();
}

void LevelManager::OnLevelFinish() { End(true); }
void LevelManager::OnLevelFailed() { End(false); }

// Both outcomes come through here and the first one counts. The flag is set before anything else,
// so a finish event after a timeout, or the reverse, neither shows a second result nor reports the
// level twice.
void LevelManager::End(bool win) {
    if (isMissionEnd) return;
    isMissionEnd = true;
    if (finish) finish->Show(win);
    if (level) {
        if (win)
            BWAnalyst::FinishLevel(level->id);
        else
            BWAnalyst::FailLevel(level->id);
    }
}

void LevelManager::SetHudVisible(bool visible) {
    if (hud) hud->SetActive(visible);
}

void LevelManager::ShowHudLater(float seconds) {
    // Drops a pending call first, so an earlier stop's delay can't bring the HUD back in the
    // middle of a later one.
    CancelInvoke(&LevelManager::ShowHud);
    Invoke(&LevelManager::ShowHud, seconds);
}

// ---- checkpoints ----

bool CheckPoint::IsParked(bool inRange, float speed, float distance, float headingDifference) {
    // Wrapping makes headings on both sides of north compare properly: a car at 355 against a
    // point at 5 gives 350, which wraps to -10 and passes. The limits themselves don't count, so
    // exactly 20 degrees off fails.
    const float d = Tarn::Utility::MathUtil::WrapDegrees(headingDifference);
    return inRange && speed < 1.0f && distance < 5.0f && d > -20.0f && d < 20.0f;
}

void CheckPoint::SetEnable(bool enable) { gameObject()->SetActive(enable); }

void CheckPoint::OnTriggerEnter(Platform::Collider* other) {
    if (!triggered && other && other->GetComponentInParent<VehiclePhysics::CarController>()) inRange = true;
}

void CheckPoint::OnTriggerExit(Platform::Collider* other) {
    if (!triggered && other && other->GetComponentInParent<VehiclePhysics::CarController>()) inRange = false;
}

// Adds up the parked time and acts once it passes WaitTime. The timer isn't cleared when the bus
// moves off, so separate stops in the zone add together. The hint object fxHand is hidden while
// the bus stands correctly.
void CheckPoint::FixedUpdate() {
    if (triggered) return;
    LevelManager* manager = LevelManager::Instance();
    VehiclePhysics::CarController* car = manager ? manager->player.get() : nullptr;
    if (!car) return;
    Vector3 centre = car->transform()->position();
    if (auto* body = car->rigid()) centre = body->worldCenterOfMass();
    Vector3 gap = centre - transform()->position();
    // Height is left out, so the distance is measured on the ground and the centre of mass lying
    // above the point doesn't matter.
    gap.y = 0.0f;
    const float headingDiff = car->transform()->eulerAngles().y - heading;
    if (IsParked(inRange, car->speed, gap.magnitude(), headingDiff)) {
        timer += Platform::Time::fixedDeltaTime();
        if (fxHand) fxHand->SetActive(false);
    } else if (fxHand) {
        fxHand->SetActive(true);
    }
    if (timer > WaitTime) Act();
}

void CheckPoint::Act() {
    // Set first, since it shuts off the trigger handlers and FixedUpdate; a point acts once.
    triggered = true;
    SetEnable(false);
    LevelManager* manager = LevelManager::Instance();
    if ((type == 1 || type == 2) && spawner && manager && !manager->isMissionEnd) {
        const int n = type == 1 ? spawner->passengerCount : static_cast<int>(Passenger::All().size());
        // Hides the HUD for two seconds per passenger plus four: 3 passengers give 10 seconds.
        // Boarding counts those about to be created, alighting those in the passenger list.
        const float d = static_cast<float>(n) * 2.0f + 4.0f;
        manager->SetHudVisible(false);
        manager->ShowHudLater(d);
        if (type == 1)
            spawner->Spawn();
        else
            spawner->Respawn();
    }
    if (next)
        next->SetEnable(true);
    else
        EventHandler::ExecuteEvent(kLevelFinish);
}

// ---- passengers ----

void Passenger::OnSpawn(const Vector3& start, const Vector3& end) {
    from = start;
    to = end;
    walked = 0.0f;
    transform()->SetParent(nullptr);
    transform()->SetPosition(start);
    gameObject()->SetActive(true);
}

void Passenger::Update() {
    if (state == State::Arrived) return;
    walked += Platform::Time::deltaTime();
    const float t = std::min(walked / WalkTime, 1.0f);
    transform()->SetPosition(from + (to - from) * t);
    if (t < 1.0f) return;
    // The end of the first walk seats the passenger, the end of the second finishes it. Once
    // hidden after boarding, it waits inactive until OnSpawn sends it out again.
    if (state == State::None) {
        state = State::InCar;
        // Seated: carried with the bus, out of sight.
        if (LevelManager* m = LevelManager::Instance(); m && m->player)
            transform()->SetParent(m->player->transform(), true);
        gameObject()->SetActive(false);
    } else if (state == State::InCar) {
        state = State::Arrived;
        gameObject()->SetActive(false);
    }
}

namespace {
// Beside the bus's front door and two metres further out.
void DoorPoints(Vector3& door, Vector3& out) {
    // Without a manager or player both points stay at the origin.
    door = out = Vector3(0, 0, 0);
    LevelManager* m = LevelManager::Instance();
    if (!m || !m->player) return;
    Platform::Transform* bus = m->player->transform();
    door = bus->position() + bus->right() * 1.6f + bus->forward() * 3.0f;
    out = door + bus->right() * 3.0f;
}
}  // namespace

void PassengerSpawner::Spawn() {
    StartCoroutine(Boarding());
}

void PassengerSpawner::Respawn() { StartCoroutine(Alighting()); }

Platform::Coroutine PassengerSpawner::Boarding() {
    // spawnNum carries over between calls, so once passengerCount is reached a further Spawn
    // creates nobody. The door points are worked out anew for each passenger, with a random pause
    // after each.
    while (spawnNum < passengerCount) {
        Vector3 door, out;
        DoorPoints(door, out);
        Platform::GameObject* go = Platform::GameObject::Create("Passenger" + std::to_string(spawnNum));
        auto* p = go->AddComponent<Passenger>();
        p->OnSpawn(out, door);
        spawnPassengers.emplace_back(p);
        ++spawnNum;
        co_await Platform::WaitForSeconds(Chance().Range(spawnDeltaMin, spawnDeltaMax));
    }
}

Platform::Coroutine PassengerSpawner::Alighting() {
    // The riders are collected before the first pause, so the list stays fixed while states change
    // during the walks. One destroyed in the meantime is skipped, though its pause still runs.
    std::vector<Platform::Ref<Passenger>> aboard;
    for (Passenger* p : Passenger::All())
        if (p->state == Passenger::State::InCar) aboard.emplace_back(p);
    spawnNum = 0;
    while (spawnNum < static_cast<int>(aboard.size())) {
        Vector3 door, out;
        DoorPoints(door, out);
        if (Passenger* p = aboard[spawnNum].get()) p->OnSpawn(door, out);
        ++spawnNum;
        co_await Platform::WaitForSeconds(Chance().Range(spawnDeltaMin, spawnDeltaMax));
    }
}

// ---- finish and pause ----

void FinishController::Show(bool win) {
    isWin = win;
    gameObject()->SetActive(true);
    if (winPanel) winPanel->SetActive(win);
    if (failPanel) failPanel->SetActive(!win);
    LevelConfig* config = LevelConfig::Instance();
    const LevelData* level = config ? config->CurrentLevel() : nullptr;
    if (!level) return;
    if (level->location > 0) AdManager::ShowUnsafeInterstitial();
    if (win) {
        LevelProgress::SetMissionStar(level->id, 3);
        if (const LevelData* next = config->GetLevelDataByLocation(level->location + 1))
            LevelProgress::SetMissionUnlock(next->id, true);
        SetText(starText, LevelStarText(3));
    } else {
        SetText(failureReason, "失败原因：任务超时");
    }
}

void FinishController::ToMenu() {
    Platform::Time::SetTimeScale(1.0f);
    LoadLevelModeScene(LevelModeScenes::TitleScene);
}

void FinishController::Continue() {
    // The scale goes back to 1 before leaving, here and in the other exits, as Pause may have left
    // it at 0 and the next scene would start frozen.
    Platform::Time::SetTimeScale(1.0f);
    LevelConfig* config = LevelConfig::Instance();
    const LevelData* level = config ? config->CurrentLevel() : nullptr;
    const LevelData* next = level ? config->GetLevelDataByLocation(level->location + 1) : nullptr;
    if (!next) {
        // After the last level: back to the list.
        LoadLevelModeScene(LevelModeScenes::TitleScene);
        return;
    }
    // Must change before the load, or the next scene would look up the level just played.
    LevelProgress::currentLevelID = next->id;
    LoadLevelModeScene(next->sceneName);
}

// Reloads the active scene and leaves currentLevelID as it is, so the same level starts again.
void FinishController::Restart() {
    Platform::Time::SetTimeScale(1.0f);
    LoadLevelModeScene(Platform::SceneManager::GetActiveScene().name());
}

void PauseController::Pause() {
    if (panel) panel->SetActive(true);
    Platform::Time::SetTimeScale(0.0f);
}

void PauseController::ToMenu() {
    Platform::Time::SetTimeScale(1.0f);
    LoadLevelModeScene(LevelModeScenes::TitleScene);
}

void PauseController::Continue() {
    Platform::Time::SetTimeScale(1.0f);
    if (panel) panel->SetActive(false);
}

void PauseController::Restart() {
    Platform::Time::SetTimeScale(1.0f);
    LoadLevelModeScene(Platform::SceneManager::GetActiveScene().name());
}

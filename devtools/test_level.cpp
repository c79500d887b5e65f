/*
 * Runs hand-driven trial courses from menu to result. The menu stores the picked level and truck
 * as indexes in the preferences, and the level scene reads the truck index back to spawn the
 * vehicle, so that store links the two scenes. During a run the panel adds up the time and reads
 * the damage from the PlayerController on the vehicle. The finish trigger looks for the same
 * controller and tells the panel, whose result pane then takes its numbers from both and updates
 * the scene's record.
 */
#include "devtools/test_level.h"

#include <algorithm>

#include "framework/scene_flow/loading_manager.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "vehicle/data_manager.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_model_builder.h"

using Platform::PlayerPrefs;

namespace {

// A stored index inside a list of count entries (0 for an empty list).
int Clamped(int index, size_t count) {
    // Without this return the upper bound for an empty list would be -1, below the lower bound 0,
    // which std::clamp does not allow. For three entries a stored 7 becomes 2 and a stored -1
    // becomes 0.
    if (count == 0) return 0;
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

// Spawns a vehicle record at a pose as the player's controllable vehicle,
// with the trip's controller on it (the finish line looks for it).
Platform::GameObject* SpawnPlayerTruck(const TruckData& record, const Platform::Transform& at) {
    Platform::GameObject* vehicle = VehicleModelBuilder::Build(record);
    if (!vehicle) return nullptr;  // the builder names the missing model
    vehicle->transform()->SetPosition(at.position());
    vehicle->transform()->SetEulerAngles(at.eulerAngles());
    vehicle->transform()->SetLocalScale(Platform::Vector3::one);
    if (!vehicle->GetComponent<PlayerController>()) vehicle->AddComponent<PlayerController>();
    if (auto* car = vehicle->GetComponent<VehiclePhysics::CarController>())
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
    return vehicle;
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

namespace TestLevel {

std::string DamageText(float totalDamage, float shakeDamage) {
    // The inputs are percent points, while the % in the format multiplies by 100, hence the
    // division: 12.5 and 3 give 0.155, shown as 15.5%.
    return Platform::Format("货损：{0:0.0%}", (totalDamage + shakeDamage) / 100.0f);
}

std::string DamageSplitText(float totalDamage, float shakeDamage) {
    // Each figure is rounded by itself, so the two shares need not add up to the shown total: 1.04
    // and 1.04 print as 1.0% each beside a total of 2.1%.
    return Platform::Format("货损：{0:0.0%}(碰撞{1:0.0%},颠簸{2:0.0%})", (totalDamage + shakeDamage) / 100.0f,
                            totalDamage / 100.0f, shakeDamage / 100.0f);
}

}  // namespace TestLevel

// ---- the lists ----

int TestLevelListManager::SelectID() { return PlayerPrefs::GetInt(kSelectKey, 0); }
void TestLevelListManager::SetSelectID(int id) { PlayerPrefs::SetInt(kSelectKey, id); }

std::string TestLevelListManager::CurrentLevelName() const {
    if (levelNameList.empty()) return "";
    return levelNameList[Clamped(SelectID(), levelNameList.size())];
}

int TestLevelTruckManager::SelectID() { return PlayerPrefs::GetInt(kSelectKey, 0); }
void TestLevelTruckManager::SetSelectID(int id) { PlayerPrefs::SetInt(kSelectKey, id); }

std::shared_ptr<TruckData> TestLevelTruckManager::CurrentSelectTruck() const {
    if (truckList.empty()) return nullptr;
    std::shared_ptr<TruckData> chosen = truckList[Clamped(SelectID(), truckList.size())];
    // A null slot falls back to the first entry, which can be null as well, so callers must check
    // the result.
    return chosen ? chosen : truckList[0];
}

// ---- the test menu ----

void TestMenuPanel::Start() {
    auto* levels = TestLevelListManager::Instance();
    auto* trucks = TestLevelTruckManager::Instance();
    if (levelDropDown) {
        levelDropDown->ClearOptions();
        if (levels) {
            levelDropDown->AddOptions(levels->levelNameList);
            // Setting the value without notifying keeps this initial display from counting as a
            // user's choice, and a clamped index is not written back to the store.
            levelDropDown->SetValueWithoutNotify(Clamped(TestLevelListManager::SelectID(), levels->levelNameList.size()));
        }
    }
    if (truckDropDown) {
        truckDropDown->ClearOptions();
        if (trucks) {
            std::vector<std::string> names;
            // A null truck still adds a blank title: SelectTruck stores the drop-down index, which
            // is used directly on truckList, so leaving one out would shift those after it.
            for (const auto& t : trucks->truckList) names.push_back(t ? t->title : std::string());
            truckDropDown->AddOptions(names);
            truckDropDown->SetValueWithoutNotify(Clamped(TestLevelTruckManager::SelectID(), names.size()));
        }
    }
}

void TestMenuPanel::SelectLevel() {
    if (levelDropDown) TestLevelListManager::SetSelectID(levelDropDown->value());
}

void TestMenuPanel::SelectTruck() {
    if (truckDropDown) TestLevelTruckManager::SetSelectID(truckDropDown->value());
}

void TestMenuPanel::StartGame() {
    auto* levels = TestLevelListManager::Instance();
    const std::string level = levels ? levels->CurrentLevelName() : "";
    if (level.empty()) {
        Platform::Debug::LogWarning("TestMenuPanel: no test level to start");
        return;
    }
    if (auto* loading = LoadingManager::Instance()) loading->ChangeScene(level, 0.0f);
    else Platform::SceneManager::LoadSceneAsync(level);
}

// ---- a level ----

void TestLevelTruckCreater::Awake() {
    std::shared_ptr<TruckData> record = debugTruck;
    // When a manager exists its answer replaces debugTruck even if it is null, so an empty truck
    // list ends in the warning and not in the debug truck.
    if (auto* trucks = TestLevelTruckManager::Instance()) record = trucks->CurrentSelectTruck();
    if (!record) {
        Platform::Debug::LogWarning("TestLevelTruckCreater: no test truck to spawn");
        return;
    }
    vehicle_ = SpawnPlayerTruck(*record, *transform());
}

void TestLevelPanel::Start() { DataManager::SetPlayerEngrgy(DataManager::PlayerEngrgyMax()); }

void TestLevelPanel::Update() {
    totalTime += Platform::Time::deltaTime();
    SetText(timeText, "用时：" + GameTool::TimeToString(totalTime));
    auto* player = PlayerController::Instance();
    SetText(goodsDamageText, TestLevel::DamageText(player ? player->totalDamage : 0.0f,
                                                   player ? player->shakeDamage : 0.0f));
}

// The direct loads wait for the next frame: the button that asked for one
// is still handling its tap.
void TestLevelPanel::ResetButton() { Invoke(&TestLevelPanel::ReloadNow, 0.0f); }
void TestLevelPanel::ReloadNow() { Platform::SceneManager::LoadScene(Platform::SceneManager::GetActiveScene().name()); }

void TestLevelPanel::BackMenuButton() {
    if (auto* loading = LoadingManager::Instance()) loading->ChangeScene("TestMenuScene", 0.0f);
    else Invoke(&TestLevelPanel::LoadMenuNow, 0.0f);
}
void TestLevelPanel::LoadMenuNow() { Platform::SceneManager::LoadScene("TestMenuScene"); }

void TestLevelPanel::FinishLevel() {
    if (overPane) overPane->Show();
}

// ---- the result ----

float TestLevelOverPane::BestTime() {
    // The scene name is part of the key, so each level keeps its own record. Without a stored
    // record the answer is kDefaultBestTime, 100000 seconds, which an ordinary run beats.
    return PlayerPrefs::GetFloat(kBestTimeKey + Platform::SceneManager::GetActiveScene().name(), kDefaultBestTime);
}

void TestLevelOverPane::SetBestTime(float seconds) {
    PlayerPrefs::SetFloat(kBestTimeKey + Platform::SceneManager::GetActiveScene().name(), seconds);
}

void TestLevelOverPane::Show() {
    // An active pane means the result is already out, so a second contact with the trigger cannot
    // overwrite it with later numbers. For this the pane has to start inactive in the scene.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    auto* panel = TestLevelPanel::Instance();
    const float total = panel ? panel->totalTime : 0.0f;
    auto* player = PlayerController::Instance();
    const float hit = player ? player->totalDamage : 0.0f;
    const float shake = player ? player->shakeDamage : 0.0f;
    SetText(timeText, "用时：" + GameTool::TimeToString(total));
    SetText(goodsDamageText, TestLevel::DamageSplitText(hit, shake));
    // The record is updated before it is displayed, so a new best shows at once: a first run of 83
    // seconds is below 100000, is stored, and appears in both time texts.
    if (BestTime() > total) SetBestTime(total);
    SetText(bestTimeText, "最佳时间：" + GameTool::TimeToString(BestTime()));
    Platform::Debug::Log("test level: finished in " + GameTool::TimeToString(total) + ", best " +
                         GameTool::TimeToString(BestTime()));
    if (canvasGroup) Platform::DOFade(canvasGroup.get(), 1.0f, 0.5f).SetEase(Platform::Ease::InSine);
}

void TestLevelFinishTrigger::OnTriggerEnter(Platform::Collider* other) {
    // The collider that enters may sit on a child of the truck, so the controller is searched for
    // up the hierarchy; anything else crossing the line is ignored.
    if (!other || !other->GetComponentInParent<PlayerController>()) return;
    if (auto* panel = TestLevelPanel::Instance()) panel->FinishLevel();
}

void TestToSceneButton::ToButton() {
    if (auto* loading = LoadingManager::Instance()) loading->ChangeScene(sceneName, 0.0f);
}

// ---- the stand-alone spawner ----

void TruckTestCreater::Awake() {
    if (JobDataObject* job = JobsDataManager::CurrentJobData()) job->CleanJob();
    if (auto* config = TruckConfig::Instance()) {
        // A null answer from the catalogue leaves the record set in the scene in place.
        if (auto record = config->CurrentTruckData()) currentTruckData = record;
    }
    if (!currentTruckData) {
        Platform::Debug::LogWarning("TruckTestCreater: no vehicle to spawn");
        return;
    }
    vehicle_ = SpawnPlayerTruck(*currentTruckData, *transform());
}

void RigTest::Start() {
    if (!rig) rig = GetComponent<Platform::Rigidbody>();
}

void RigTest::ToSpeed() {
    if (!rig) return;
    // A kinematic body does not respond to a set velocity, so it is made dynamic first. The new
    // velocity replaces the old one, so repeated calls do not add up.
    rig->SetKinematic(false);
    rig->SetVelocity(transform()->forward() * 10.0f);
}

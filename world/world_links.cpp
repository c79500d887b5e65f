/*
 * Routes the road world's requests through replaceable functions. Each wrapper tests its entry
 * first, since calling an empty std::function throws, and a set entry replaces the default
 * completely, even when it returns null. Without one the wrapper does nothing, gives a neutral
 * value, or falls back on the player vehicle or the trip's panel, tip and job data. The entries
 * are static, so a binding lasts until it is replaced or Reset runs.
 */
#include "world/world_links.h"

#include "platform/core/debug.h"
#include "platform/ui/text.h"
#include "trip/effect_pane.h"
#include "trip/game_canvas.h"
#include "trip/jobs_data_manager.h"
#include "world/chunck.h"
#include "trip/job_data_object.h"
#include "career/data/tc_task_data.h"

using namespace Platform;

GameObject* WorldLinks::PlayerVehicle() { return playerVehicle ? playerVehicle() : nullptr; }

std::vector<Component*> WorldLinks::PlayerBodyColliders() {
    if (playerBodyColliders) return playerBodyColliders();
    // The default goes through PlayerVehicle, so binding playerVehicle alone already gives a list
    // of one. That element is the vehicle's transform, not a collider, so callers must not assume
    // a collider type.
    GameObject* v = PlayerVehicle();
    if (!v) return {};
    return {v->transform()};
}

void WorldLinks::TeleportPlayer(const Vector3& position) {
    if (teleportPlayer) return teleportPlayer(position);
    if (GameObject* v = PlayerVehicle()) v->transform()->SetPosition(position);
}

void WorldLinks::SetAIPath(const std::vector<Splines::Spline*>& splines) {
    if (setAIPath) setAIPath(splines);
}

GameObject* WorldLinks::PlayerTrailer() { return playerTrailer ? playerTrailer() : nullptr; }
float WorldLinks::PlayerSpeedKmh() { return playerSpeedKmh ? playerSpeedKmh() : 0.0f; }
float WorldLinks::PlayerVerticalSpeed() { return playerVerticalSpeed ? playerVerticalSpeed() : 0.0f; }
int WorldLinks::WheelGroundedCount() { return wheelGroundedCount ? wheelGroundedCount() : 0; }

void WorldLinks::ShowTip(const std::string& text) {
    if (showTip) return showTip(text);
    EffectPane::CreateTip(text);
}

void WorldLinks::CheckTimeScale(Chunck* chunck) {
    // A bound function also receives a null chunk; only the default filters it out.
    if (checkTimeScale) return checkTimeScale(chunck);
    if (chunck) GamePanel::CheckTimeScale(chunck->data.mapScaler);
}

namespace {
// Null until both the canvas and its panel exist; the display calls below then drop their value
// and do not keep it for later.
GamePanel* DrivingPanel() {
    GameCanvas* canvas = GameCanvas::Instance();
    return canvas ? canvas->gamePanel.get() : nullptr;
}
}  // namespace

void WorldLinks::SetRemainDistanceText(const std::string& text) {
    if (setRemainDistanceText) return setRemainDistanceText(text);
    if (GamePanel* panel = DrivingPanel())
        if (panel->remainDistanceText) panel->remainDistanceText->SetText(text);
}
void WorldLinks::SetGameTimeScale(float scale) {
    if (setGameTimeScale) return setGameTimeScale(scale);
    if (GamePanel* panel = DrivingPanel()) panel->timeScale = scale;
}

bool WorldLinks::HasCurrentJob() {
    if (hasCurrentJob) return hasCurrentJob();
    return JobsDataManager::CurrentJobData() != nullptr;
}
bool WorldLinks::IsNewJob() {
    if (isNewJob) return isNewJob();
    return JobsDataManager::IsNewJob();
}
float WorldLinks::JobTotalDistanceKm() {
    if (jobTotalDistanceKm) return jobTotalDistanceKm();
    JobDataObject* job = JobsDataManager::CurrentJobData();
    // 0 km stands for no job as well as for a job without task data.
    return job && job->taskData ? job->taskData->TotalDistance() : 0.0f;
}

std::string WorldLinks::BusTaskCityId() { return busTaskCityId ? busTaskCityId() : std::string(); }
bool WorldLinks::CareerCityLocked(int cityId) { return careerCityLocked ? careerCityLocked(cityId) : false; }
GameObject* WorldLinks::MinimapRoot() { return minimapRoot ? minimapRoot() : nullptr; }
void WorldLinks::TrafficAddOffset(const Vector3& offset) {
    if (trafficAddOffset) trafficAddOffset(offset);
}

// An entry added to the struct has to be cleared here too, or its binding would survive a reset.
void WorldLinks::Reset() {
    playerVehicle = {};
    playerBodyColliders = {};
    teleportPlayer = {};
    setAIPath = {};
    playerTrailer = {};
    playerSpeedKmh = {};
    playerVerticalSpeed = {};
    wheelGroundedCount = {};
    checkTimeScale = {};
    setRemainDistanceText = {};
    setGameTimeScale = {};
    showTip = {};
    hasCurrentJob = {};
    isNewJob = {};
    jobTotalDistanceKm = {};
    busTaskCityId = {};
    careerCityLocked = {};
    minimapRoot = {};
    trafficAddOffset = {};
}

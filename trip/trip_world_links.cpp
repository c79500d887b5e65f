/*
 * Forwards the road world's questions and commands about the player's vehicle, the driving display
 * and the current job to the trip's own objects. No state is kept here: each call looks its target
 * up again, so a vehicle or panel may appear or vanish between calls. Without a target, queries
 * answer null, zero, false or an empty list, and the vehicle commands do nothing.
 */
#include "trip/trip_world_links.h"

#include "career/data/tc_task_data.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "trip/effect_pane.h"
#include "trip/game_canvas.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/player.h"

namespace {

// The vehicle's Player: the one on the trip controller's object, else the
// scene's.
Player* VehiclePlayer() {
    if (PlayerController* p = PlayerController::Instance())
        if (Player* player = p->GetComponent<Player>()) return player;
    return Player::Instance();
}

// Both the canvas and its panel may be absent, so callers test the result before use.
GamePanel* DrivingPanel() {
    GameCanvas* canvas = GameCanvas::Instance();
    return canvas ? canvas->gamePanel.get() : nullptr;
}

}  // namespace

Platform::GameObject* TripPlayerVehicle::Vehicle() {
    if (Player* player = VehiclePlayer()) return player->gameObject();
    PlayerController* p = PlayerController::Instance();
    return p ? p->gameObject() : nullptr;
}

// The list holds no null entries and is empty only when there is neither a Player nor a trip
// controller. Its entries are components, not necessarily colliders, because a transform can stand
// in.
std::vector<Platform::Component*> TripPlayerVehicle::BodyColliders() {
    std::vector<Platform::Component*> out;
    Player* player = VehiclePlayer();
    if (!player) {
        if (PlayerController* p = PlayerController::Instance()) out.push_back(p->transform());
        return out;
    }
    for (const auto& c : player->BodyColliders())
        if (c) out.push_back(c.get());
    if (out.empty()) out.push_back(player->transform());
    return out;
}

// The Player's own Teleport is preferred; the controller's transform is moved directly only when
// no Player exists.
void TripPlayerVehicle::Teleport(const Platform::Vector3& position) {
    if (Player* player = VehiclePlayer()) {
        player->Teleport(position);
    } else if (PlayerController* p = PlayerController::Instance()) {
        p->transform()->SetPosition(position);
    }
}

void TripPlayerVehicle::SetAIPath(const std::vector<Platform::Splines::Spline*>& splines) {
    if (Player* player = VehiclePlayer()) player->SetAIPath(splines);
}

// A trailer attached to the car controller wins over the Player's own trailer field, which is read
// only when nothing is attached.
Platform::GameObject* TripPlayerVehicle::Trailer() {
    Player* player = VehiclePlayer();
    if (!player) return nullptr;
    if (player->carController && player->carController->attachedTrailer)
        return player->carController->attachedTrailer->gameObject();
    return player->trailer.get();
}

float TripPlayerVehicle::SpeedKmh() {
    return PlayerController::Instance() ? PlayerController::Instance()->Speed() : 0.0f;
}

// A kinematic body reports 0, the same as a vehicle without a body.
float TripPlayerVehicle::VerticalSpeed() {
    Player* player = VehiclePlayer();
    Platform::Rigidbody* rb = player ? player->GetComponent<Platform::Rigidbody>() : nullptr;
    return rb && !rb->isKinematic() ? rb->velocity().y : 0.0f;
}

int TripPlayerVehicle::WheelGroundedCount() {
    return PlayerController::Instance() ? PlayerController::Instance()->WheelGroundedCount() : 0;
}

void TripDrivingDisplay::CheckTimeScale(int mapScaler) { GamePanel::CheckTimeScale(mapScaler); }

void TripDrivingDisplay::SetRemainDistanceText(const std::string& text) {
    if (GamePanel* panel = DrivingPanel())
        if (panel->remainDistanceText) panel->remainDistanceText->SetText(text);
}

void TripDrivingDisplay::SetGameTimeScale(float scale) {
    if (GamePanel* panel = DrivingPanel()) panel->timeScale = scale;
}

void TripDrivingDisplay::ShowTip(const std::string& text) { EffectPane::CreateTip(text); }

bool TripCurrentJob::HasCurrentJob() { return JobsDataManager::CurrentJobData() != nullptr; }

bool TripCurrentJob::IsNewJob() { return JobsDataManager::IsNewJob(); }

// Zero can also mean a job without task data, so use HasCurrentJob to tell whether a job exists.
float TripCurrentJob::TotalDistanceKm() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    return job && job->taskData ? job->taskData->TotalDistance() : 0.0f;
}

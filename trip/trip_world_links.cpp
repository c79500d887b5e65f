#include "trip/trip_world_links.h"

#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "trip/game_canvas.h"
#include "trip/game_hud.h"
#include "trip/player_controller.h"
#include "trip/trip_camera.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/player.h"
#include "world/chunck.h"
#include "world/world_links.h"

namespace {

// The vehicle's Player: the one on the trip controller's object, else the
// scene's.
Player* VehiclePlayer() {
    if (PlayerController* p = PlayerController::Instance())
        if (Player* player = p->GetComponent<Player>()) return player;
    return Player::Instance();
}

}  // namespace

void TripWorldLinks::Install() {
    WorldLinks::playerVehicle = []() -> Platform::GameObject* {
        if (Player* player = VehiclePlayer()) return player->gameObject();
        PlayerController* p = PlayerController::Instance();
        return p ? p->gameObject() : nullptr;
    };
    WorldLinks::playerBodyColliders = []() -> std::vector<Platform::Component*> {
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
    };
    WorldLinks::teleportPlayer = [](const Platform::Vector3& position) {
        if (Player* player = VehiclePlayer()) {
            player->Teleport(position);
        } else if (PlayerController* p = PlayerController::Instance()) {
            p->transform()->SetPosition(position);
        }
    };
    WorldLinks::setAIPath = [](const std::vector<Platform::Splines::Spline*>& splines) {
        if (Player* player = VehiclePlayer()) player->SetAIPath(splines);
    };
    WorldLinks::playerTrailer = []() -> Platform::GameObject* {
        Player* player = VehiclePlayer();
        if (!player) return nullptr;
        if (player->carController && player->carController->attachedTrailer)
            return player->carController->attachedTrailer->gameObject();
        return player->trailer.get();
    };
    WorldLinks::playerSpeedKmh = [] { return PlayerController::Instance() ? PlayerController::Instance()->Speed() : 0.0f; };
    WorldLinks::playerVerticalSpeed = [] {
        Player* player = VehiclePlayer();
        Platform::Rigidbody* rb = player ? player->GetComponent<Platform::Rigidbody>() : nullptr;
        return rb && !rb->isKinematic() ? rb->velocity().y : 0.0f;
    };
    WorldLinks::wheelGroundedCount = [] {
        return PlayerController::Instance() ? PlayerController::Instance()->WheelGroundedCount() : 0;
    };
    WorldLinks::checkTimeScale = [](Chunck* chunck) {
        if (chunck) GamePanel::CheckTimeScale(chunck->data.mapScaler);
    };
    WorldLinks::setRemainDistanceText = [](const std::string& text) {
        GameCanvas* canvas = GameCanvas::Instance();
        if (canvas && canvas->gamePanel && canvas->gamePanel->remainDistanceText)
            canvas->gamePanel->remainDistanceText->SetText(text);
    };
    WorldLinks::setGameTimeScale = [](float scale) {
        GameCanvas* canvas = GameCanvas::Instance();
        if (canvas && canvas->gamePanel) canvas->gamePanel->timeScale = scale;
    };
    WorldLinks::minimapRoot = []() -> Platform::GameObject* {
        MiniMapManager* minimap = MiniMapManager::Instance();
        return minimap ? minimap->gameObject() : nullptr;
    };
}

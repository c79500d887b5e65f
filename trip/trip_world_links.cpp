#include "trip/trip_world_links.h"

#include "platform/ui/text.h"
#include "trip/game_canvas.h"
#include "trip/game_hud.h"
#include "trip/player_controller.h"
#include "world/chunck.h"
#include "world/world_links.h"

void TripWorldLinks::Install() {
    WorldLinks::playerVehicle = []() -> Platform::GameObject* {
        PlayerController* p = PlayerController::Instance();
        return p ? p->gameObject() : nullptr;
    };
    WorldLinks::playerSpeedKmh = [] { return PlayerController::Instance() ? PlayerController::Instance()->Speed() : 0.0f; };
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

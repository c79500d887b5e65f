/*
 * Checks the script lines that drive the player's vehicle, starts the input holds or the
 * auto-drive they ask for, and describes the vehicle's speed, gear and place. Parsing stores the
 * duration in line.seconds; a hold then reads its remaining words from the text again, so it must
 * be given a line that passed the check.
 */
#include "apps/truckgame/vehicle_commands.h"

#include <cstdio>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/input/input_mapping.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/player.h"
#include "world/player_ai_controller_v2.h"

#include <cmath>

namespace TruckGame {

namespace {
// The whole word must be a finite number. strtod also accepts "nan" and "inf", and a NaN would
// slip through the range checks of the callers, as comparisons with it are false.
bool Number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(v);
}
}  // namespace

bool IsVehicleCommand(const std::string& command) {
    return command == "hold" || command == "print-vehicle" || command == "print-traffic" || command == "print-crossing" ||
           command == "print-people" || command == "autodrive";
}

// Missing words stay empty, and one word more than a command can take is read into extra to catch
// lines that are too long.
bool ParseVehicleCommand(ScriptLine& line, std::string& error) {
    if (line.command == "autodrive") {
        double seconds = 10.0;
        std::istringstream words(line.text);
        std::string first, second, extra;
        words >> first >> second >> extra;
        // Lets the two words come in either order: "heedless 20" becomes "20" and "heedless". With
        // "heedless" alone, first ends up empty and the 10 seconds stay.
        if (first == "heedless") std::swap(first, second);
        const bool ok = extra.empty() && (second.empty() || second == "heedless") &&
                        (first.empty() || (Number(first, seconds) && seconds >= 0));
        if (!ok) {
            error = "autodrive takes an optional time-out in seconds and \"heedless\"";
            return false;
        }
        line.seconds = seconds;
        return true;
    }
    if (line.command == "print-vehicle" || line.command == "print-traffic" || line.command == "print-crossing" ||
        line.command == "print-people") {
        if (!line.text.empty()) error = line.command + " takes nothing after it";
        return error.empty();
    }
    std::istringstream words(line.text);
    std::string what, a, b, extra;
    words >> what >> a >> b >> extra;
    // The steering value is only checked here; StartVehicleHold takes it from the text.
    double value = 1.0, seconds = 0.0;
    if (what == "steer") {
        if (!Number(a, value) || !Number(b, seconds) || !extra.empty() || value < -1 || value > 1) {
            error = "hold steer needs a value from -1 to 1 and seconds";
            return false;
        }
    } else if (what == "gas" || what == "brake" || what == "handbrake") {
        // These controls have no value, so the seconds come second: "gas 3" puts 3 into a, and b
        // must be empty.
        if (!Number(a, seconds) || !b.empty()) {
            error = "hold " + what + " needs seconds";
            return false;
        }
    } else {
        error = "hold needs gas, brake, steer or handbrake";
        return false;
    }
    if (seconds < 0) {
        error = "hold needs a time of 0 seconds or more";
        return false;
    }
    line.seconds = seconds;
    return true;
}

void StartVehicleHold(const ScriptLine& line) {
    std::istringstream words(line.text);
    std::string what, a;
    words >> what >> a;
    float seconds = static_cast<float>(line.seconds);
    // Gas and brake are the two ends of one axis, 1 and -1.
    if (what == "gas") InputMapping::InputManager::Hold("Vertical", 1.0f, seconds);
    else if (what == "brake") InputMapping::InputManager::Hold("Vertical", -1.0f, seconds);
    else if (what == "handbrake") InputMapping::InputManager::Hold("Handbrake", 1.0f, seconds);
    else if (what == "steer") InputMapping::InputManager::Hold("Horizontal", std::stof(a), seconds);
}

// The flag is set before the start, so the drive begins with it, and it also changes a drive
// already running. That case returns true without a second start.
bool StartAutoDrive(bool heedRoad) {
    Player* player = Player::Instance();
    if (!player) return false;
    if (auto* ai = dynamic_cast<PlayerAIControllerV2*>(player->aiController.get())) ai->heedRoad = heedRoad;
    return player->IsAIEnabled() || player->TryStartAI();
}

std::string DescribePlayerVehicle() {
    VehiclePhysics::CarController* c = VehiclePhysics::VehicleScene::activePlayerVehicle();
    if (!c) return "none";
    auto p = c->transform()->position();
    char buf[160];
    // Neutral comes before the direction, and reverse before the number. Forward gears count from
    // zero, so currentGear 0 prints as "1".
    std::string gear = c->NGear ? "N" : (c->direction == -1 ? "R" : std::to_string(c->currentGear + 1));
    const Player* player = c->GetComponent<Player>();
    const float speed = player ? player->SpeedKmh() : c->speed;
    std::snprintf(buf, sizeof buf, "speed %.1f km/h gear %s at (%.2f, %.2f, %.2f)", speed, gear.c_str(), p.x, p.y,
                  p.z);
    return buf;
}

}  // namespace TruckGame

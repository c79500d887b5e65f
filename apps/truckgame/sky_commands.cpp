/*
 * Script commands that set or print the sky's time and weather, text reports of the sky, minimap
 * and lamps, and a poll that reports day, night and lamp changes on the timeline. A line should
 * pass ParseSkyCommand before RunSkyCommand gets it, because running does not check the clock text
 * again. The reports read live scene objects and answer "none" when the sky or minimap is absent.
 * PollSkyTimeline keeps its last readings in function statics, so it reports changes between calls
 * and all callers share one history.
 */
#include "apps/truckgame/sky_commands.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <sstream>

#include "career/data/cn_time_data_manager.h"
#include "platform/sky/sky_manager.h"
#include "vehicle/player.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"
#include "world/minimap_controller.h"
#include "platform/sky/lens_flare.h"
#include "world/sky_time_controller.h"
#include "world/street_lamp.h"

namespace TruckGame {

namespace {

// "H", "H:M" or "H:M:S" within a day.
bool ParseClock(const std::string& text, int& h, int& m, int& s) {
    // Parts left out stay zero, so "7" means 7:00:00. Empty text makes sscanf return a negative
    // count, which the test below rejects.
    h = m = s = 0;
    char extra = 0;
    int n = std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &extra);
    if (n < 1 || n > 3) return false;
    return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

}  // namespace

bool IsSkyCommand(const std::string& command) {
    return command == "game-time" || command == "sky-time" || command == "weather" || command == "print-sky";
}

// The result is read from error itself, so the caller must pass it in empty; text left from an
// earlier line would fail a good one.
bool ParseSkyCommand(const ScriptLine& line, std::string& error) {
    int h, m, s;
    if (line.command == "print-sky") {
        if (!line.text.empty()) error = "print-sky takes nothing after it";
    } else if (line.command == "weather") {
        if (line.text.empty()) error = "weather needs a preset name";
    } else if (!ParseClock(line.text, h, m, s)) {
        error = line.command + " needs a time of day as H, H:M or H:M:S";
    }
    return error.empty();
}

std::string DescribeSky() {
    Platform::Sky::SkyManager* sky = Platform::Sky::SkyManager::Instance();
    if (!sky) return "none";
    Platform::LocalDateTime t = sky->dateTime();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
    const auto& presets = sky->weatherPresets();
    // An index outside the preset list prints as "?" instead of reading past its end.
    const int id = sky->currentWeather();
    std::string name = id >= 0 && id < static_cast<int>(presets.size()) ? presets[id].name : "?";
    // The night flag comes from the driving scene's controller when there is one, otherwise from
    // the menu's.
    const bool night = SkyTimeController::Instance() ? SkyTimeController::IsNight : MenuSkyController::IsNight;
    return std::string(buf) + " " + name + (night ? " night" : " day");
}

std::string DescribeMinimap() {
    MinimapController* m = MinimapController::Instance();
    if (!m || !m->miniMap) return "none";
    MiniMapPackage* map = m->miniMap.get();
    std::ostringstream out;
    out << (map->isFullScreen ? "full" : "small") << " height " << map->defaultHeight;
    if (Platform::Camera* cam = map->miniMapCamera.get()) {
        if (cam->orthographic) {
            // The map's size and how far the fingers moved it off the vehicle.
            char buf[64];
            // Pan is the camera's offset from the map object on the ground axes x and z; height is
            // left out.
            const Platform::Vector3 off = cam->transform()->position() - map->transform()->position();
            std::snprintf(buf, sizeof buf, " size %.0f pan %.0f,%.0f", cam->orthographicSize, off.x, off.z);
            out << buf;
        }
    }
    out << " point " << m->normalPointID;
    // The names shown inside the map's view, each once.
    std::string names;
    std::vector<std::string> seen;
    Platform::Camera* cam = map->miniMapCamera.get();
    for (MinimapCity* city : MinimapCity::All()) {
        if (!cam || !city->title || !city->title->gameObject()->activeInHierarchy()) continue;
        const Platform::Vector3 v = cam->WorldToViewportPoint(city->title->transform()->position());
        // Viewport coordinates run from 0 to 1 across the view, and z is the distance in front of
        // the camera, so a title behind it is dropped even if x and y fit.
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z <= 0) continue;
        if (std::find(seen.begin(), seen.end(), city->title->text) != seen.end()) continue;
        seen.push_back(city->title->text);
        names += " " + city->title->text;
    }
    out << " cities" << (names.empty() ? " none" : names);
    return out.str();
}

std::string DescribeLamps() {
    int lamps = 0, lit = 0;
    for (DayNightShowObject* d : Platform::FindObjectsOfType<DayNightShowObject>()) {
        if (std::string(d->delayStream) != StreetLamp::kStream) continue;
        ++lamps;
        // Only the first show object decides whether a lamp counts as lit.
        if (!d->showObjects.empty() && d->showObjects[0] && d->showObjects[0]->activeSelf()) ++lit;
    }
    std::vector<float> shining;
    for (Platform::Sky::LensFlare* f : Platform::FindObjectsOfType<Platform::Sky::LensFlare>())
        if (f->brightness > 0.0f) shining.push_back(f->brightness);
    // Sorting through reverse iterations puts the brightest flare first, which makes the output
    // independent of the order the objects were found in.
    std::sort(shining.rbegin(), shining.rend());
    std::ostringstream out;
    out << lamps << " lamps, " << lit << " lit, " << shining.size() << " flares";
    char buf[16];
    for (float b : shining) {
        std::snprintf(buf, sizeof buf, " %.2f", b);
        out << buf;
    }
    return out.str();
}

// A newly seen sky only sets the baseline, so no day or night line is printed for it. For lamps,
// -1 means unknown: no sky, no player or no front light.
void PollSkyTimeline(TimelineWatcher& watcher) {
    static Platform::Ref<SkyTimeController> seen;
    static bool night = false;
    static int lamps = -1;
    SkyTimeController* sky = SkyTimeController::Instance();
    if (!sky) {
        seen = Platform::Ref<SkyTimeController>();
        lamps = -1;
        return;
    }
    if (seen.get() != sky) {
        seen = Platform::Ref<SkyTimeController>(sky);
        night = SkyTimeController::IsNight;
        lamps = -1;
    } else if (night != SkyTimeController::IsNight) {
        night = SkyTimeController::IsNight;
        std::string at = DescribeSky();
        // The time is the report's first word: "19:05 NAME night" gives "19:05".
        watcher.Print("sky", std::string(night ? "night" : "day") + " at " + at.substr(0, at.find(' ')));
    }
    Player* player = Player::Instance();
    int on = player && player->frontLight ? (player->frontLight->activeSelf() ? 1 : 0) : -1;
    // A change of the vehicle's lamps, and lamps already lit when it appears
    // (at night it comes with them on).
    if (on != lamps && on != -1 && (lamps != -1 || on == 1)) watcher.Print("sky", on ? "lamps on" : "lamps off");
    // Stored even when -1, so a vehicle that goes away and returns with its lamps on is reported
    // again.
    lamps = on;
}

bool RunSkyCommand(const ScriptLine& line, std::string& printed, std::string& error) {
    if (line.command == "print-sky") {
        printed = DescribeSky();
        return true;
    }
    // Handled before the sky lookup, so it also works in a scene without a sky.
    if (line.command == "game-time") {
        CNTimeDataManager::ChangeGameTimeToNextDayTime(line.text);
        return true;
    }
    Platform::Sky::SkyManager* sky = Platform::Sky::SkyManager::Instance();
    if (!sky) {
        error = "no sky in this scene";
        return false;
    }
    if (line.command == "sky-time") {
        int h, m, s;
        ParseClock(line.text, h, m, s);
        // The sky takes fractional hours: 6:30:00 becomes 6.5. Dividing by 60.0 and 3600.0 avoids
        // integer division, which would lose the minutes.
        sky->SetTimeOfDay(h + m / 60.0 + s / 3600.0);
        sky->Apply();
        return true;
    }
    const auto& presets = sky->weatherPresets();
    // Names must match exactly, including case, and the first match wins.
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].name == line.text) {
            sky->ChangeWeather(static_cast<int>(i), false);
            return true;
        }
    error = "no weather preset \"" + line.text + "\"";
    return false;
}

}  // namespace TruckGame

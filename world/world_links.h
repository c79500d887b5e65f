#pragma once
// The road world's calls into the subsystems around it (player vehicle,
// driving display, current job, bus-line task, career cities, minimap and
// traffic). Each goes through one replaceable function, so the world runs
// before its neighbours are in place and a test can stand in for one; an
// entry left unset does the documented default.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform::Splines {
class Spline;
}
class Chunck;

struct WorldLinks {
    // ---- player vehicle ----
    // The active player vehicle's root object; default none.
    static inline std::function<Platform::GameObject*()> playerVehicle;
    // The vehicle's body colliders (the first is its main body); default:
    // the vehicle's own object alone.
    static inline std::function<std::vector<Platform::Component*>()> playerBodyColliders;
    // Puts the vehicle at a world position (keeping its rotation); default:
    // sets the vehicle object's position.
    static inline std::function<void(const Platform::Vector3&)> teleportPlayer;
    // Hands the route splines to the auto-drive; default: nothing.
    static inline std::function<void(const std::vector<Platform::Splines::Spline*>&)> setAIPath;
    // The trailer object or none; default none.
    static inline std::function<Platform::GameObject*()> playerTrailer;
    // Speed in km/h, vertical body speed, grounded wheels; defaults 0, 0, 0.
    static inline std::function<float()> playerSpeedKmh;
    static inline std::function<float()> playerVerticalSpeed;
    static inline std::function<int()> wheelGroundedCount;

    // ---- driving display ----
    // Defaults: the trip's driving display (GamePanel), when it exists.
    // GamePanel::CheckTimeScale with the chunk's map scaler.
    static inline std::function<void(Chunck*)> checkTimeScale;
    // The display's remaining-distance text.
    static inline std::function<void(const std::string&)> setRemainDistanceText;
    // The display's game-time scale.
    static inline std::function<void(float)> setGameTimeScale;
    // A floating tip on the driving display; default: the trip's tip.
    static inline std::function<void(const std::string&)> showTip;

    // ---- current job ----
    // Whether a current job exists, whether it is new, the order's km.
    // Defaults: the trip's JobsDataManager.
    static inline std::function<bool()> hasCurrentJob;
    static inline std::function<bool()> isNewJob;
    static inline std::function<float()> jobTotalDistanceKm;

    // ---- bus-line task ----
    // The current bus-line task's city id text, empty without a task.
    static inline std::function<std::string()> busTaskCityId;

    // ---- career cities ----
    // Whether the career city of that id exists and is locked; default false.
    static inline std::function<bool(int)> careerCityLocked;

    // ---- minimap and traffic ----
    // The minimap root object (moved by world shifts); default none.
    static inline std::function<Platform::GameObject*()> minimapRoot;
    // Called with the offset of every world shift, after the graph and the
    // world moved (traffic and pedestrians add it); default nothing.
    static inline std::function<void(const Platform::Vector3&)> trafficAddOffset;

    // ---- the calls the world makes ----
    static Platform::GameObject* PlayerVehicle();
    static std::vector<Platform::Component*> PlayerBodyColliders();
    static void TeleportPlayer(const Platform::Vector3& position);
    static void SetAIPath(const std::vector<Platform::Splines::Spline*>& splines);
    static Platform::GameObject* PlayerTrailer();
    static float PlayerSpeedKmh();
    static float PlayerVerticalSpeed();
    static int WheelGroundedCount();
    static void CheckTimeScale(Chunck* chunck);
    static void SetRemainDistanceText(const std::string& text);
    static void SetGameTimeScale(float scale);
    static void ShowTip(const std::string& text);
    static bool HasCurrentJob();
    static bool IsNewJob();
    static float JobTotalDistanceKm();
    static std::string BusTaskCityId();
    static bool CareerCityLocked(int cityId);
    static Platform::GameObject* MinimapRoot();
    static void TrafficAddOffset(const Platform::Vector3& offset);

    // Every entry back to its default.
    static void Reset();
};

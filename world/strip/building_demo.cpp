/*
 * Lays a strip between two configured cities and then flies a camera along points read from the
 * finished pieces. Follow takes its path from RoadManager, so it has to run after SetMap, which is
 * the order Start keeps. Update then uses up the points one by one through next_ and stands still
 * once they run out.
 */
#include "world/strip/building_demo.h"

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "world/strip/road_manager.h"
#include "world/strip/road_pieces.h"
#include "world/strip/strip_assets.h"

void BuildingDemo::Start() {
    auto* manager = RoadManager::Instance();
    if (!manager || !RM::Load()) return;
    const TestMode& test = RM::GetTestMode();
    if (!test.cityStart || !test.cityEnd) {
        Platform::Debug::LogError("BuildingDemo: the test mode names no start and end city");
        return;
    }
    manager->SetMap(*test.cityStart, *test.cityEnd, true);
    for (StripFlyCamera* fly : Platform::FindObjectsOfType<StripFlyCamera>()) fly->Follow();
}

void StripFlyCamera::Follow() {
    points.clear();
    auto* m = RoadManager::Instance();
    if (!m) return;
    if (m->startMap) points.push_back(m->startMap->transform()->position());
    if (m->startRoad && m->startRoad->connectionPoint) {
        Platform::Vector3 p = m->startRoad->connectionPoint->transform()->position();
        points.push_back(p);
        // The same spot at x = 0 makes the flight go straight across to the highway's middle line:
        // a connection at (120, 0, 300) is followed by (0, 0, 300). The end side does this in
        // reverse.
        points.push_back({0.0f, p.y, p.z});
    }
    if (m->endRoad && m->endRoad->connectionPoint) {
        Platform::Vector3 p = m->endRoad->connectionPoint->transform()->position();
        points.push_back({0.0f, p.y, p.z});
        points.push_back(p);
    }
    if (m->endMap) points.push_back(m->endMap->transform()->position());
    // The camera is put on point 0 directly, so point 1 is the first target.
    next_ = 1;
    if (!points.empty()) transform()->SetPosition(points[0] + Platform::Vector3(0.0f, height, 0.0f));
}

void StripFlyCamera::Update() {
    if (next_ >= points.size()) return;
    const Platform::Vector3 up(0.0f, height, 0.0f);
    Platform::Vector3 at = transform()->position();
    float step = speed * Platform::Time::deltaTime();
    // What is left of a step after reaching a point goes towards the next, which keeps the speed
    // even: with a 2 m step and a point 0.5 m away, 1.5 m carry over. Coinciding points are passed
    // at distance 0, and the division below runs only when d exceeds a positive step.
    while (step > 0.0f && next_ < points.size()) {
        const Platform::Vector3 target = points[next_] + up;
        const float d = Platform::Vector3::Distance(at, target);
        if (d <= step) {
            at = target;
            step -= d;
            ++next_;
            Platform::Debug::Log("StripFlyCamera: at (" + Platform::ToString(target.x, "0") + ", " +
                                 Platform::ToString(target.z, "0") + ")");
        } else {
            at = at + (target - at) * (step / d);
            step = 0.0f;
        }
    }
    transform()->SetPosition(at);
    if (next_ < points.size()) {
        Platform::Vector3 dir = points[next_] + up - at;
        // Within 1 cm of the target the direction is unreliable, so the last heading is kept.
        if (dir.sqrMagnitude() > 1e-4f) {
            dir = dir.normalized();
            // Aiming one height below the flight line tilts the view down: 18 m over 60 m is about
            // 17 degrees on level road.
            const Platform::Vector3 look = at + dir * lookAhead - Platform::Vector3(0.0f, height, 0.0f);
            transform()->LookAt(look);
        }
    }
}

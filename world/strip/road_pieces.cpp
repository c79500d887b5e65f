/*
 * Runs the laid pieces and maps: which route lines are shown, what the highway triggers do and
 * when a map's dynamic objects appear. The SetWaypoints methods also add the line they show to
 * RoadManager's lineRenderers, a list shared by pieces and maps. The triggers switch the curved
 * world on at the entry and off at the exit, once each.
 */
#include "world/strip/road_pieces.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "world/strip/curved_world.h"
#include "world/strip/road_manager.h"

namespace {

void Show(const Platform::Ref<Platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Without a RoadManager the line is still shown by the caller but recorded nowhere.
void Listed(const Platform::Ref<Platform::GameObject>& line) {
    if (!line) return;
    if (auto* manager = RoadManager::Instance()) manager->lineRenderers.push_back(line);
}

bool IsPlayer(Platform::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

}  // namespace

// ---- Road ----

void Road::Awake() {
    for (const auto& line : miniMapWaypoints) Show(line, false);
}

void Road::Start() {
    if (groundCollider && !isSpawnable) groundCollider->gameObject()->SetTag("NotSpawn");
}

// Another call with true adds another half turn, and false records the flag without turning back.
// The turn is multiplied on the right, so it is about the body's own axis even on a side piece,
// whose body is rolled. Children after the first, such as connection points, do not turn.
void Road::ReverseTransform(bool reverse) {
    isReverseRoad = reverse;
    if (!reverse || transform()->childCount() == 0) return;
    Platform::Transform* body = transform()->GetChild(0);
    body->SetLocalRotation(body->localRotation() * Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void Road::SetWaypoints() {
    if (miniMapWaypoints.size() < 2) return;
    const size_t shown = isReverseRoad ? 1 : 0;
    Show(miniMapWaypoints[shown], true);
    Show(miniMapWaypoints[1 - shown], false);
    Listed(miniMapWaypoints[shown]);
}

// ---- the highway triggers ----

void HighwayEnterTriger::OnTriggerEnter(Platform::Collider* other) {
    // The flag is set even when there is no curved world to switch on, so later touches do
    // nothing.
    if (playerEnter || !IsPlayer(other)) return;
    playerEnter = true;
    Platform::Debug::Log("HighwayEnterTriger: the curved world is on");
    if (auto* curved = CurvedWorldAutoValue::Instance()) curved->active = true;
}

void HighwayExitTriger::OnTriggerEnter(Platform::Collider* other) {
    if (playerEnter || !IsPlayer(other)) return;
    playerEnter = true;
    Platform::Debug::Log("HighwayExitTriger: the curved world is off");
    if (auto* curved = CurvedWorldAutoValue::Instance()) curved->Disable();
}

// ---- RoadEnterExit ----

void RoadEnterExit::Awake() {
    if (!isEnterHighway) return;
    for (auto* line : {&miniMapWaypointEnter, &miniMapWaypointExit, &miniMapWaypointEnterReverse,
                       &miniMapWaypointExitReverse})
        Show(*line, false);
}

// Hides the pair of the piece's own direction, the one SetWaypointsRoutine chooses from, so going
// from entering to leaving leaves no old line behind.
void RoadEnterExit::AllWaypointsDisable(const Road& road) {
    if (!isEnterHighway) return;
    Show(trafficWaypointEnter, false);
    Show(trafficWaypointExit, false);
    Show(road.isReverseRoad ? miniMapWaypointEnterReverse : miniMapWaypointEnter, false);
    Show(road.isReverseRoad ? miniMapWaypointExitReverse : miniMapWaypointExit, false);
}

void RoadEnterExit::SetWaypoints(bool isEnter, float wait) { StartCoroutine(SetWaypointsRoutine(isEnter, wait)); }

Platform::Coroutine RoadEnterExit::SetWaypointsRoutine(bool isEnter, float wait) {
    co_await Platform::WaitForSeconds(wait);
    // Looked up after the wait, so the direction is the one the piece has by then; without a Road
    // it counts as not reversed.
    Road* road = GetComponent<Road>();
    if (road) AllWaypointsDisable(*road);
    if (isEnterHighway) {
        Show(trafficWaypointExit, true);
        if (isEnter) Show(trafficWaypointEnter, true);
        const bool reversed = road && road->isReverseRoad;
        const auto& line = isEnter ? (reversed ? miniMapWaypointEnterReverse : miniMapWaypointEnter)
                                   : (reversed ? miniMapWaypointExitReverse : miniMapWaypointExit);
        Show(line, true);
        Listed(line);
    } else {
        Show(miniMapWaypointXRoad, true);
        Listed(miniMapWaypointXRoad);
    }
}

// ---- maps ----

void MapPoint::EnableDynamicObjects() {
    for (const auto& go : dynamicObjects) Show(go, true);
}

// EnableDynamicObjects has to be called after this has run, or the objects are hidden again.
void Map::Start() {
    if (!disableDynamicObjectOnStart) return;
    for (MapPoint& p : mapPoints)
        for (const auto& go : p.dynamicObjects) Show(go, false);
}

MapPoint* Map::GetMapPoint(int id) {
    // The first match wins. The pointer is into mapPoints and goes stale if that vector grows.
    for (MapPoint& p : mapPoints)
        if (p.id == id) return &p;
    return nullptr;
}

void Map::SetWaypoints(MapPoint* mapPoint, bool isEnter, float wait) {
    // The routine uses the pointer after the wait, so null is refused here and mapPoints must stay
    // unchanged meanwhile.
    if (mapPoint) StartCoroutine(SetWaypointsRoutine(mapPoint, isEnter, wait));
}

Platform::Coroutine Map::SetWaypointsRoutine(MapPoint* mapPoint, bool isEnter, float wait) {
    co_await Platform::WaitForSeconds(wait);
    Show(isEnter ? mapPoint->miniMapWaypointEnter : mapPoint->miniMapWaypointExit, true);
    Show(isEnter ? mapPoint->miniMapWaypointExit : mapPoint->miniMapWaypointEnter, false);
    Listed(isEnter ? mapPoint->miniMapWaypointEnter : mapPoint->miniMapWaypointExit);
}

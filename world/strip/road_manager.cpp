/*
 * Lays the strip's pieces in SetMap, then moves a window of shown pieces along them as the camera
 * advances. Laying has a fixed order: RoadInitZ fills pool, StartEndRoads finds the connection
 * pieces in it and, for a strip with side roads, calls RoadInitX for both sides. LateUpdate then
 * passes to FollowZ or FollowX, which, for a list longer than the window, hide the piece at
 * roadIndex and show the one at activatedRoadIndex. ToHighway and ToEndSide restart both indices
 * for the next list, and Finish ends the streaming.
 */
#include "world/strip/road_manager.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "world/strip/road_pieces.h"

namespace {

// On a null result both laying loops skip the piece without adding a length, so the next one
// closes up. An instance without a Road is destroyed here, or it would stay in the scene with no
// pool to hide it.
Road* Create(const std::string& path) {
    Platform::GameObject* go = Platform::Prefabs::Instantiate(path);
    if (!go) return nullptr;
    Road* road = go->GetComponent<Road>();
    if (!road) {
        Platform::Debug::LogError("RoadManager: the template " + path + " has no Road");
        Platform::Object::Destroy(go);
    }
    return road;
}

// With no slash in the path rfind gives npos, and npos + 1 wraps to 0, so the whole string is
// returned.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void Show(const Platform::Ref<Road>& road, bool shown) {
    if (road) road->gameObject()->SetActive(shown);
}

// The map template of a city end, at the attachment with its pose reset.
Platform::GameObject* CreateMap(int id, Platform::Transform* at) {
    // The path has to equal the one Parse registers in strip_assets.cpp: id 3 asks for Maps/Map3.
    const std::string path = "Maps/Map" + std::to_string(id);
    Platform::Debug::Log("map = " + std::to_string(id) + ", template = " + path);
    Platform::GameObject* map = Platform::Prefabs::Instantiate(path, at);
    if (!map) return nullptr;
    map->transform()->SetLocalPosition(Platform::Vector3::zero);
    map->transform()->SetLocalRotation(Platform::Quaternion::identity);
    map->transform()->SetLocalScale(Platform::Vector3::one);
    return map;
}

}  // namespace

// The indices and isRoadX are set before RoadInitZ, which reads them, and RoadInitZ runs before
// StartEndRoads, which searches the pool it filled. With roadsX the window starts on the start
// city's side road, otherwise directly on the highway.
void RoadManager::SetMap(const AssetCity& cityStart, const AssetCity& cityEnd, bool roadsX) {
    if (!mainCamera) {
        for (Platform::GameObject* go : Platform::GameObject::FindGameObjectsWithTag("MainCamera")) {
            mainCamera = go;
            break;
        }
    }
    if (stopBarrier) stopBarrier->SetActive(false);
    isRoadX = roadsX;
    // Just the address is kept; RoadInitZ reads the override flag through it.
    startCity_ = &cityStart;
    cities = cityEnd.assetName;
    // With the override the start city's own highway is used, listed in the opposite order;
    // otherwise the destination's is used as listed.
    roadPrefabs = cityStart.overrideDestinationRoad ? cityStart.road.GetRoads(true) : cityEnd.road.GetRoads(false);
    // This counts entries, not pieces. GetRoads adds three entries of its own, so a highway of 3
    // roads gives 6 and just meets the default roadCount. A shorter list is still laid, but
    // streaming() turns false and the window does not move.
    if (static_cast<int>(roadPrefabs.size()) < roadCount && !roadsX) {
        Platform::Debug::LogError("Olusturulacak Yol Sayisi, Yol Prefablarından fazla olamaz");
        disabled_ = true;
    }
    roadIndex = 0;
    activatedRoadIndex = roadCount;
    if (!roadsX) {
        cameraFollowType = CameraFollowType::z;
        RoadInitZ();
        StartEndRoads(cityStart.mapId, cityEnd.mapId);
        return;
    }
    cameraFollowType = CameraFollowType::x;
    xtype = xType::start;
    activatedRoadIndex = roadCountX;
    roadXStartPrefabs = cityStart.sideRoad.GetRoads();
    roadXEndPrefabs = cityEnd.sideRoad.GetRoads();
    // StartEndRoads moves the side pieces under these two parents as its last step, so they have
    // to exist before it runs.
    RoadXStartRoads = Platform::GameObject::Create("RoadXStartRoads", transform());
    RoadXEndRoads = Platform::GameObject::Create("RoadXEndRoads", transform());
    RoadInitZ();
    StartEndRoads(cityStart.mapId, cityEnd.mapId);
}

// Lays the pieces end to end: z is the near end of the next piece, so lengths of 100 and 150 put
// the first three pieces at 0, 100 and 250. This relies on a template having its origin at its
// near end, as BuildPiece makes it.
void RoadManager::RoadInitZ() {
    float z = 0.0f;
    for (size_t i = 0; i < roadPrefabs.size(); ++i) {
        const RoadPrefab& entry = roadPrefabs[i];
        for (const std::string& path : entry.roadPrefabs) {
            Platform::Debug::Log("RoadInitZ go = " + NameOf(path));
            Road* road = Create(path);
            if (!road) continue;
            Platform::Transform* t = road->transform();
            t->SetPosition({0.0f, 0.0f, z});
            t->SetRotation(Platform::Quaternion::identity);
            road->ReverseTransform(entry.reverse);
            // On an overridden highway the ordinary pieces get a half turn on top of the one their
            // entry may have asked for. Connection pieces keep the direction of their entry.
            if (startCity_ && startCity_->overrideDestinationRoad && !road->GetComponent<RoadEnterExit>())
                road->ReverseTransform(true);
            t->SetParent(transform());
            z += road->lenght;
            // Here i counts entries, so the pieces of one entry are shown or hidden together. With
            // side roads the drive begins off the highway, and its pieces start hidden until
            // ToHighway shows the first of them.
            if (isRoadX || static_cast<int>(i) >= roadCount) road->gameObject()->SetActive(false);
            pool.push_back(road);
        }
    }
    if (roadIndex < static_cast<int>(pool.size())) roadLengthZ = pool[roadIndex]->lenght;
}

// Takes the first RoadEnterExit in the pool as the start and the second as the end, which fits the
// order GetRoads gives: enter connection, roads, exit connection. Then it attaches the maps and,
// with side roads, the pieces of both sides.
void RoadManager::StartEndRoads(int startMapId, int endMapId) {
    std::vector<Platform::Ref<Road>> kept;
    for (size_t i = 0; i < pool.size(); ++i) {
        Road* road = pool[i].get();
        auto* connection = road ? road->GetComponent<RoadEnterExit>() : nullptr;
        if (!startRoad && connection) {
            startRoad = connection;
            sRoad = road;
            // The start loses its exit trigger and the end its enter trigger, so the bend goes on
            // where the player joins the highway and off where the player leaves it.
            if (connection->highwayExitTriger) Platform::Object::Destroy(connection->highwayExitTriger->gameObject());
            if (!connection->isEnterHighway) {
                // Where the highway is not entered, the pieces after the first are destroyed and
                // also dropped from the pool, so that no later loop meets a destroyed piece.
                for (size_t j = 1; j < pool.size(); ++j)
                    if (pool[j]) Platform::Object::Destroy(pool[j]->gameObject());
                pool.resize(1);
                break;
            }
        } else if (startRoad && !endRoad && connection) {
            endRoad = connection;
            eRoad = road;
            if (connection->highwayEnterTriger) Platform::Object::Destroy(connection->highwayEnterTriger->gameObject());
        } else if (endRoad && !connection) {
            RoadsAfterExit.push_back(road);
        }
    }
    if (!startRoad || !endRoad) {
        Platform::Debug::LogError("RoadManager: the highway has no connection piece at each end");
        disabled_ = true;
        // With no start there is nothing to attach to. With a start but no end the work goes on,
        // which is why endRoad is tested again further down.
        if (!startRoad) return;
    }
    Platform::Debug::Log("startMapId = " + std::to_string(startMapId) + ", endMapId = " + std::to_string(endMapId));
    if (!isRoadX) {
        if (startRoad->connectionPoint) {
            startRoad->connectionPoint->transform()->SetLocalRotation(Platform::Quaternion::identity);
            startMap = CreateMap(startMapId, startRoad->connectionPoint->transform());
            if (startMap) startMap->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
        if (endRoad && endRoad->connectionPoint) {
            endRoad->connectionPoint->transform()->SetLocalRotation(Platform::Quaternion::identity);
            endMap = CreateMap(endMapId, endRoad->connectionPoint->transform());
            if (endMap) endMap->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
        return;
    }
    isEnterHighway = startRoad->isEnterHighway;
    Platform::Debug::Log("startRoad = " + startRoad->gameObject()->name());
    Platform::Debug::Log("endRoad = " + (endRoad ? endRoad->gameObject()->name() : std::string("none")));
    Platform::Debug::Log(std::string("isEnterHighway = ") + (isEnterHighway ? "True" : "False"));
    Platform::Transform* startAt = startRoad->connectionPoint ? startRoad->connectionPoint->transform() : nullptr;
    // When the highway is entered the end side hangs on the end connection; otherwise both sides
    // hang on the start piece, the second at connectionPoint2.
    Platform::Transform* endAt = isEnterHighway ? (endRoad && endRoad->connectionPoint
                                                       ? endRoad->connectionPoint->transform()
                                                       : nullptr)
                                                : (startRoad->connectionPoint2 ? startRoad->connectionPoint2->transform()
                                                                               : nullptr);
    if (!startAt || !endAt) {
        Platform::Debug::LogError("RoadManager: a connection piece has no attachment for its side road");
        disabled_ = true;
        return;
    }
    // The result is the summed length of the side, which is where its map goes: pieces of 100 and
    // 150 put it 250 along x from the attachment.
    const float a = RoadInitX(true, startAt, roadXStartPrefabs);
    const float b = RoadInitX(false, endAt, roadXEndPrefabs);
    if ((startMap = CreateMap(startMapId, startAt))) {
        startMap->transform()->SetLocalPosition({a, 0.0f, 0.0f});
        // RoadInitX has reversed the start list, so front() is its outermost piece, as back() is
        // for the end list. The map hangs on that piece, is hidden along with it, and takes its
        // angles once its own are cleared.
        if (!poolXStart.empty()) startMap->transform()->SetParent(poolXStart.front()->transform());
        startMap->transform()->SetLocalEulerAngles(Platform::Vector3::zero);
    }
    if ((endMap = CreateMap(endMapId, endAt))) {
        endMap->transform()->SetLocalPosition({b, 0.0f, 0.0f});
        if (!poolXEnd.empty()) endMap->transform()->SetParent(poolXEnd.back()->transform());
        endMap->transform()->SetLocalEulerAngles(Platform::Vector3::zero);
    }
    // The pieces leave the connection pieces here, because those are hidden while the camera is on
    // the start side and would hide their children too. This has to follow the layout above, whose
    // positions are relative to the attachments.
    for (const auto& r : poolXStart) r->transform()->SetParent(RoadXStartRoads->transform());
    for (const auto& r : poolXEnd) r->transform()->SetParent(RoadXEndRoads->transform());
}

// Lays one side outwards from the attachment; the yaw of 90 degrees turns a piece's length on to
// the parent's x axis. The roll of 90 is undone by the body, which BuildPiece rolls back by the
// same angle.
float RoadManager::RoadInitX(bool isStart, Platform::Transform* parent, const std::vector<RoadPrefabX>& list) {
    float x = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        const RoadPrefabX& entry = list[i];
        for (const std::string& path : entry.roadPrefabs) {
            Platform::Debug::Log("RoadInitX go = " + NameOf(path));
            Road* road = Create(path);
            if (!road) continue;
            road->ReverseTransform(entry.reverse);
            road->transform()->SetParent(parent, false);
            road->transform()->SetLocalPosition({x, 0.0f, 0.0f});
            road->transform()->SetLocalEulerAngles({0.0f, 90.0f, 90.0f});
            x += road->lenght;
            if (isStart) {
                // The start side is laid from the highway outwards but driven inwards, so its last
                // entries start shown. With 7 entries and roadCountX 4, entries 0 to 2 are hidden
                // and 3 to 6 shown. The casts keep the subtraction signed, so a list shorter than
                // 4 hides none.
                if (static_cast<int>(i) < static_cast<int>(list.size()) - roadCountX) road->gameObject()->SetActive(false);
                poolXStart.push_back(road);
            } else {
                road->gameObject()->SetActive(false);
                poolXEnd.push_back(road);
            }
        }
    }
    if (isStart) {
        // From here index 0 is the piece farthest from the highway, the order in which FollowX
        // walks the list.
        std::reverse(poolXStart.begin(), poolXStart.end());
        if (roadIndex < static_cast<int>(poolXStart.size())) roadLengthX = poolXStart[roadIndex]->lenght;
    }
    return x;
}

// ---- streaming ahead of the camera ----

void RoadManager::LateUpdate() {
    if (!streaming() || !mainCamera) return;
    if (cameraFollowType == CameraFollowType::z) FollowZ();
    else FollowX();
}

// Clears the flag that streaming() tests; the pieces stay shown or hidden as they are.
void RoadManager::Finish(const char* why) {
    active = false;
    Platform::Debug::Log(std::string("RoadManager: streaming ends (") + why + ")");
}

// The two indices are shared by the three lists, so they restart here. With 6 pieces and
// roadCountX 4, pieces 0 to 3 appear and 4 is the next to show. showFirstHighwayPiece is for a
// drive that skips the highway, where pool[0] joins the two sides.
void RoadManager::ToEndSide(bool showFirstHighwayPiece) {
    cameraFollowType = CameraFollowType::x;
    xtype = xType::end;
    roadIndex = 0;
    activatedRoadIndex = roadCountX;
    if (poolXEnd.empty()) {
        Finish("no end side");
        return;
    }
    roadLengthX = poolXEnd[0]->lenght;
    const int last = static_cast<int>(poolXEnd.size()) - 1;
    for (int i = 0; i < static_cast<int>(poolXEnd.size()); ++i)
        if (i < roadCountX && i < last) Show(poolXEnd[i], true);
    if (showFirstHighwayPiece && !pool.empty()) Show(pool[0], true);
    Platform::Debug::Log("RoadManager: follows the end side");
}

// The start side stays shown until FollowZ drops the first highway piece, so the road does not
// vanish behind the camera at the turn. xtype is left at start, which tells FollowZ that the end
// side is still to come.
void RoadManager::ToHighway() {
    cameraFollowType = CameraFollowType::z;
    roadIndex = 0;
    activatedRoadIndex = roadCount;
    if (pool.empty()) {
        Finish("no highway");
        return;
    }
    roadLengthZ = pool[0]->lenght;
    const int last = static_cast<int>(pool.size()) - 1;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i)
        if (i < roadCount && i < last) Show(pool[i], true);
    Platform::Debug::Log("RoadManager: follows the highway");
}

// With 8 pieces and roadCount 6, the first pass hides 0 and shows 6, the second hides 1 and shows
// 7. activatedRoadIndex is then 8, nothing is left to show, and the end side or the finish
// follows.
void RoadManager::FollowZ() {
    if (pool.empty() || roadIndex >= static_cast<int>(pool.size())) return Finish("past the highway");
    roadZ = pool[roadIndex]->transform()->position().z;
    // Measured from the piece's near end: a piece of 100 at z 0 is dropped at z 200, a full length
    // after its far end. From 1000 on the factor is 1.25, so a piece of 1000 goes at 1250.
    lengthZ = roadLengthZ >= 1000.0f ? roadLengthZ * 1.25f : roadLengthZ * 2.0f;
    if (mainCamera->transform()->position().z < roadZ + lengthZ) return;
    const int count = static_cast<int>(pool.size());
    if (count > roadCount) {
        Show(pool[roadIndex], false);
        if (roadIndex == 0)
            for (const auto& r : poolXStart) Show(r, false);
        if (activatedRoadIndex < count) Show(pool[activatedRoadIndex], true);
        ++activatedRoadIndex;
        Platform::Debug::Log("RoadManager: highway piece " + std::to_string(roadIndex) + " behind");
        if (activatedRoadIndex >= count) {
            if (isRoadX) ToEndSide(false);
            else Finish("the end of the highway");
            return;
        }
    }
    // The window has no piece left to move to: the camera outran the strip.
    if (roadIndex + 1 >= count) {
        if (isRoadX && xtype == xType::start) ToEndSide(false);
        else Finish("the camera outran the highway");
        return;
    }
    ++roadIndex;
    roadLengthZ = pool[roadIndex]->lenght;
    if (stopBarrier) {
        stopBarrier->SetActive(true);
        // The barrier stands at the near end of the piece that now leads the window, and moves on
        // with it.
        stopBarrier->transform()->SetPosition({0.0f, 0.0f, pool[roadIndex]->transform()->position().z});
    }
}

void RoadManager::FollowX() {
    const bool endSide = xtype == xType::end;
    std::vector<Platform::Ref<Road>>& list = endSide ? poolXEnd : poolXStart;
    if (list.empty() || roadIndex >= static_cast<int>(list.size())) return Finish("past the side road");
    // With no reversal, a start piece at x 212 and length 100 has its mark one length towards the
    // highway, at 112. On an entered highway an end piece at x 12 has it two lengths outwards, at
    // 212.
    xDistance = endSide ? roadLengthX * 2.0f : roadLengthX;
    rxPos = list[roadIndex]->transform()->position().x;
    if (endSide && isEnterHighway) rxPos += (eRoad && eRoad->isReverseRoad) ? -xDistance : xDistance;
    else rxPos += (sRoad && sRoad->isReverseRoad) ? xDistance : -xDistance;
    camxPos = mainCamera->transform()->position().x;
    // Comparing squares with 1000 means within about 31.6 units on either side, so a mark at 112
    // is met from about 80.4 to 143.6.
    xStatus = (camxPos - rxPos) * (camxPos - rxPos) < 1000.0f;
    if (!xStatus) return;
    const int count = static_cast<int>(list.size());
    bool passed = false;
    if (count > roadCountX) {
        Show(list[roadIndex], false);
        // What lies before the end side is hidden only when its first piece is dropped, so it
        // stays in view through the turn.
        if (roadIndex == 0 && endSide) {
            if (isEnterHighway)
                for (const auto& r : pool) Show(r, false);
            if (sRoad) Show(sRoad, false);
            for (const auto& r : poolXStart) Show(r, false);
        }
        if (activatedRoadIndex < count) Show(list[activatedRoadIndex], true);
        ++activatedRoadIndex;
        Platform::Debug::Log(std::string("RoadManager: ") + (endSide ? "end" : "start") + " side piece " +
                             std::to_string(roadIndex) + " behind");
        passed = activatedRoadIndex >= count;
    }
    // The last piece of the window: the camera came to the side road's end.
    if (passed || roadIndex + 1 >= count) {
        if (endSide) Finish("the end of the strip");
        else if (isEnterHighway) ToHighway();
        else ToEndSide(true);
        return;
    }
    ++roadIndex;
    roadLengthX = list[roadIndex]->lenght;
}

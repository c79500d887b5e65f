/*
 * Answers how long the shown route line of a chunk is. Init gives each line object it finds a unit
 * holding that line's length, and the distance getters pick the first unit whose object is
 * switched on, returning its length plain or times the map scaler, or 0 when there is none.
 */
#include "world/chunck_curved_line_controller.h"

#include "world/chunck.h"

void ChunckCurvedLineUnit::Init(Chunck* ck, MiniLineInfo* lineInfo) {
    chunck = ck;
    gameDistance = lineInfo ? lineInfo->length : 0.0f;
}

float ChunckCurvedLineUnit::ScalerDistance() const {
    Chunck* ck = chunck.get();
    return ck ? gameDistance * static_cast<float>(ck->data.mapScaler) : 0.0f;
}

float ChunckCurvedLineUnit::CurrentRemainDistance() const {
    Chunck* ck = chunck.get();
    return gameDistance * static_cast<float>(ck ? ck->data.mapScaler : 0);
}

void ChunckCurvedLineController::Init(Chunck* ck) {
    RouteLines::Changed();
    chunck = ck;
    lineList.clear();
    for (MiniLineInfo* info : ck->GetComponentsInChildren<MiniLineInfo>(false)) {
        auto* unit = info->gameObject()->AddComponent<ChunckCurvedLineUnit>();
        unit->Init(ck, info);
        lineList.push_back(unit);
    }
}

ChunckCurvedLineUnit* ChunckCurvedLineController::ActiveCurvedLineUnit() const {
    // The line's own switch is read, not its parents'. With several lines on, the earliest in the
    // list wins.
    for (const auto& u : lineList)
        if (u && u->gameObject()->activeSelf()) return u.get();
    return nullptr;
}

float ChunckCurvedLineController::GameDistance() const {
    auto* u = ActiveCurvedLineUnit();
    return u ? u->gameDistance : 0.0f;
}
float ChunckCurvedLineController::ActiveDistance() const {
    auto* u = ActiveCurvedLineUnit();
    return u ? u->ScalerDistance() : 0.0f;
}
float ChunckCurvedLineController::ActiveOnTimeDistance() const {
    auto* u = ActiveCurvedLineUnit();
    return u ? u->CurrentRemainDistance() : 0.0f;
}

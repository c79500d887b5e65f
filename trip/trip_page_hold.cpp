/*
 * Compares this frame's page state with holding_ from the last one, so mustStop is set on every
 * held frame but cleared just once after the page closes.
 */
#include "trip/trip_page_hold.h"

#include "platform/core/game_object.h"
#include "trip/player_controller.h"
#include "trip/truck_trigger_event_pane.h"
#include "world/player_ai_controller_v2.h"

void TripPageHold::Update() {
    PlayerController* player = PlayerController::Instance();
    auto* ai = player ? player->GetComponent<PlayerAIControllerV2>() : nullptr;
    TruckTriggerEventPane* hub = TruckTriggerEventPane::Instance();
    // holding_ stays as it was here, so a pending release waits until both exist again.
    if (!ai || !hub) return;
    using Type = TruckTriggerEventPane::Type;
    const Type type = hub->currentType;
    const bool hold = TruckTriggerEventPane::PageOpen() && (type == Type::Fuel || type == Type::Fix || type == Type::Rest);
    // Only the hold's own stop is lifted when the page closes.
    if (hold) ai->mustStop = true;
    else if (holding_) ai->mustStop = false;
    holding_ = hold;
}

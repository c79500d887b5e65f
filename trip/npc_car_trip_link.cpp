/*
 * Passes stop, release and hit calls on to the CarAIController on the same object, and ignores
 * them when there is none.
 */
#include "trip/npc_car_trip_link.h"

#include "platform/core/game_object.h"
#include "world/traffic/car_ai_controller.h"

CarAIController* NpcCarTripLink::Car() const { return GetComponent<CarAIController>(); }

void NpcCarTripLink::SetMustStop(bool stop) {
    if (CarAIController* c = Car()) c->mustStop = stop;
}

void NpcCarTripLink::MustStopFinish() {
    if (CarAIController* c = Car()) c->MustStopFinish();
}

void NpcCarTripLink::ByHit() {
    if (CarAIController* c = Car()) c->ByHit();
}

#include "trip/trip_stations.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "trip/freight_station_controller.h"
#include "trip/truck_event_trigger.h"
#include "world/chunck.h"
#include "world/road_network_db.h"

using namespace Platform;

TruckEventTrigger* TripStations::BuildArea(const char* name, int type, GameObject* place, GameObject* parent) {
    if (!place) return nullptr;
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetLayer(kAreaLayer);
    go->transform()->SetPosition(place->transform()->position());
    go->transform()->SetRotation(place->transform()->rotation());
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(kAreaSize);
    box->SetCenter(Vector3(0.0f, kAreaSize.y / 2.0f - 1.0f, 0.0f));
    box->SetTrigger(true);
    auto* area = go->AddComponent<TruckEventTrigger>();
    area->triggerType = static_cast<TruckEventTrigger::TriggerType>(type);
    return area;
}

FreightStationController* TripStations::Build(Chunck* chunck, GameObject* loadPlace, GameObject* arrivePlace) {
    if (!chunck) return nullptr;
    GameObject* root = GameObject::Create("FreightStation", chunck->transform());
    root->transform()->SetPosition(loadPlace ? loadPlace->transform()->position() : chunck->transform()->position());
    auto* station = root->AddComponent<FreightStationController>();
    if (LogisticsCenterData* centre = chunck->logisticsCenterData()) {
        station->logisticsName = centre->name;
        if (auto city = centre->city()) station->cityId = city->id;
    }
    using Type = TruckEventTrigger::TriggerType;
    if (TruckEventTrigger* load = BuildArea("GoodsLoadPoint", static_cast<int>(Type::Load), loadPlace, root))
        station->GoodsLoadPoint = load->gameObject();
    if (TruckEventTrigger* arrive = BuildArea("GoodsArrivePoint", static_cast<int>(Type::GoodsArrave), arrivePlace, root))
        station->GoodsArrivePoint = arrive->gameObject();
    return station;
}

#include "career/data/tc_vehicle_classes.h"

#include "platform/core/bindings.h"

namespace TCVehicleClass {

namespace {
TCVehicleClasses* Catalogue() { return Platform::Bindings::Get<TCVehicleClasses>(); }
}  // namespace

bool GetTypeCarIsEnable(TCCarType type) {
    auto* c = Catalogue();
    return c && c->GetTypeCarIsEnable(type);
}

int GetTypeMaxPassengerCount(TCCarType type) {
    auto* c = Catalogue();
    return c ? c->GetTypeMaxPassengerCount(type) : 1;
}

int GetEnableTypeMaxPassengerCount(TCCarType type) {
    auto* c = Catalogue();
    return c ? c->GetEnableTypeMaxPassengerCount(type) : 1;
}

float GetEnableTypeMaxDistance(TCCarType type) {
    auto* c = Catalogue();
    return c ? c->GetEnableTypeMaxDistance(type) : 300.0f;
}

bool GetRandomEnableCarType(TCCarType& type) {
    auto* c = Catalogue();
    return c && c->GetRandomEnableCarType(type);
}

int GetKMMoney(TCCarType type) {
    auto* c = Catalogue();
    return c ? c->GetKMMoney(type) : 50;
}

int GetStartMoney(TCCarType type) {
    auto* c = Catalogue();
    return c ? c->GetStartMoney(type) : 200;
}

}  // namespace TCVehicleClass

#pragma once
// What the orders and the order refresh ask of the vehicle catalogue above
// them, per vehicle class: whether the player owns one, the largest seat
// count and range, a random owned class, and the fare of the class's
// reference vehicle. The vehicles implement it (TCVehicleCatalogue); each
// scene's set-up binds it.
#include "career/data/tc_car_type.h"

struct TCVehicleClasses {
    virtual ~TCVehicleClasses() = default;
    // The player owns at least one vehicle of the class.
    virtual bool GetTypeCarIsEnable(TCCarType type) = 0;
    // Largest seat count of the class among all, or among the owned,
    // vehicles; at least 1.
    virtual int GetTypeMaxPassengerCount(TCCarType type) = 0;
    virtual int GetEnableTypeMaxPassengerCount(TCCarType type) = 0;
    // Largest range of the class among the owned vehicles; at least 300.
    virtual float GetEnableTypeMaxDistance(TCCarType type) = 0;
    // A uniformly random owned class; false when the player owns no vehicle
    // at all (nothing is drawn then).
    virtual bool GetRandomEnableCarType(TCCarType& type) = 0;
    // kmMoney of the class's reference vehicle, 50 without one; qibuMoney,
    // 200 without one.
    virtual int GetKMMoney(TCCarType type) = 0;
    virtual int GetStartMoney(TCCarType type) = 0;
};

// The orders' questions; unbound, the answers of an empty catalogue.
namespace TCVehicleClass {
bool GetTypeCarIsEnable(TCCarType type);
int GetTypeMaxPassengerCount(TCCarType type);
int GetEnableTypeMaxPassengerCount(TCCarType type);
float GetEnableTypeMaxDistance(TCCarType type);
bool GetRandomEnableCarType(TCCarType& type);
int GetKMMoney(TCCarType type);
int GetStartMoney(TCCarType type);
}  // namespace TCVehicleClass

#pragma once
// One trailer body of the catalogue. Its owned flag lives in the typed save
// store under "TruckHaveBuy" + id; its fuel and health, like a vehicle's,
// under the key-value key "TruckData" + id, so body ids and vehicle ids share
// that key space and must differ.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/core/resources.h"

class TruckBodyConfig : public Platform::Asset {
public:
    std::string name;  // display name, picture id, and the name goods rows ask for
    std::string id;    // key suffix of the saved state
    std::string title;
    std::string truckType;
    int32_t unlockLevel = 0;  // company level that opens the trailer
    int32_t payValue = 0;     // price in money; 0 or less: owned from the start
    float weight = 1.0f;
    float maxFuel = 100.0f;
    float maxHealth = 100.0f;
    float fuelPerKM = 8.0f;
    float LoadCapacity = 1.5f;
    Platform::Vector3 bodyPos = Platform::Vector3::zero;

    float fuel = 0.0f;
    float health = 0.0f;
    std::string data;

    // True when payValue is 0 or less, else the stored flag (default false).
    bool HaveBuy() const;
    void SetHaveBuy(bool owned);
    // "TruckData" + id.
    std::string SaveKey() const { return "TruckData" + id; }
};

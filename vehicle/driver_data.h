#pragma once
// One driver of the roster: the seated and the standing figure, the price,
// the owned flag and the energy (0 to 100, the fatigue value of the driving
// display).
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class DriverData : public Platform::Behaviour {
public:
    std::string keyID;  // storage key stem
    Platform::Ref<Platform::GameObject> driverPrefab;      // seated figure in the cab
    Platform::Ref<Platform::GameObject> driverShowPrefab;  // standing figure of the driver showroom
    int32_t needCoin = 0;  // price in premium currency; 0 or less: free
    int32_t driverID = 0;  // index in the roster, set when the roster starts
    float pEngrgy = -101.0f;  // cache of the stored energy; -100 or less: not read yet

    // A rested driver's energy.
    static constexpr float kMaxEngrgy = 100.0f;

    // "DriverKey" + keyID.
    std::string Key() const { return "DriverKey" + keyID; }

    // Key + "Energy" in the typed save store, default 100, read once.
    float Engrgy();
    // Clamped to 0 .. 100, stored and cached.
    void SetEngrgy(float value);

    // Free drivers are owned; others when Key + "HaveBuy" holds a nonzero int.
    bool HaveBuy() const;
    void SetHaveBuy(bool owned);
};

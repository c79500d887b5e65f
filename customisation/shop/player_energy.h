#pragma once
// PlayerEnergyDataManager: the player's energy counter, which refills one
// unit per interval of real time ("PlayerEnergyAddCD", 600 s) up to its
// maximum ("PlayerEnergyMax", 15), also for the time the game was closed
// (caught up when the scene starts). Everything but the per-frame refill is
// static over the key-value store ("PlayerEnergy", "EnergyNextAddTime").
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"

class PlayerEnergyDataManager : public Platform::Behaviour {
public:
    static int PlayerEnergyMax();
    static int PlayerEnergyAddCD();
    static int PlayerEnergy();
    static void SetPlayerEnergy(int value);
    static int64_t NextAddTime();
    static void SetNextAddTime(int64_t value);
    // NextAddTime = now + the interval.
    static void SetNextAddTime();
    static bool EnergyIsMax();
    // "能量已满", or the minutes and seconds to the next unit.
    static std::string NextAddTimeShow();
    // Adds a signed count, kept within 0 .. max; spending from a full
    // counter starts the refill clock.
    static void AddPlayerEnergy(int count);
    // Makes up for the time passed since the next unit was due.
    static void CheckEnergyAdd();

    void Start() override { CheckEnergyAdd(); }
    void Update() override;
};

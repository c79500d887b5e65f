#include "customisation/shop/player_energy.h"

#include <gtest/gtest.h>

#include "career/data/cn_time_data_manager.h"
#include "career_hub_fixture.h"
#include "platform/core/wall_clock.h"

using namespace TestSupport;

namespace {

class PlayerEnergyTest : public CareerTest {};

// Time passed while the game was closed: whole intervals are added, the part
// of an interval already run is kept, and the maximum stops it.
TEST_F(PlayerEnergyTest, TheCatchUpAddsWholeIntervalsUpToTheMaximum) {
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 15);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTimeShow(), "能量已满");
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    PlayerEnergyDataManager::SetPlayerEnergy(10);
    PlayerEnergyDataManager::SetNextAddTime(now - 1900);
    PlayerEnergyDataManager::CheckEnergyAdd();
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 14);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTime(), now - 1900 + 2400);

    PlayerEnergyDataManager::SetPlayerEnergy(0);
    PlayerEnergyDataManager::SetNextAddTime(now - 36000);
    PlayerEnergyDataManager::CheckEnergyAdd();
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 15);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTime(), now - 36000);

    // Spending from a full counter starts the clock; never below zero.
    PlayerEnergyDataManager::AddPlayerEnergy(-1);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTime(), now + 600);
    PlayerEnergyDataManager::AddPlayerEnergy(-100);
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 0);
}

}  // namespace

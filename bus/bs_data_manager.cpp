/*
 * Fills empty table texts from BSTables, then builds the cities, stops and lines before the task
 * data loads.
 */
#include "bus/bs_data_manager.h"

#include "platform/core/time.h"

void BSDataManager::OnWake() {
    SingletonComponent::OnWake();
    // A component that is not the instance stops here; ReadData's lookups go through Instance(),
    // so it must already be set.
    if (Instance() != this) return;
    if (cityDataManager.cityDataFile.empty()) cityDataManager.cityDataFile = BSTables::Load(BSTables::kCityTable);
    auto& stations = cityDataManager.stationDataManager;
    if (stations.stationDataFile.empty()) stations.stationDataFile = BSTables::Load(BSTables::kStationTable);
    if (stations.stationLinkFile.empty()) stations.stationLinkFile = BSTables::Load(BSTables::kLinkTable);
    cityDataManager.ReadData();
    Invoke(&BSDataManager::CheckOldPlayerData, 0.1f);
    taskDataManager.LoadData();
}

void BSDataManager::Update() { taskDataManager.Tick(Platform::Time::deltaTime()); }

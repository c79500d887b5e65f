/*
 * Finds the managers on wake and has the city manager read its tables. The field is filled before
 * the read, so TCCityDataManager::Instance() already gives this manager while the tables load.
 */
#include "career/data/tc_data_manager.h"

#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data_manager.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"

void TCDataManager::OnWake() {
    SingletonComponent<TCDataManager>::OnWake();
    if (Instance() != this) return;
    if (!cityDataManager) cityDataManager = gameObject()->GetComponent<TCCityDataManager>();
    if (!taskDataManager) taskDataManager = gameObject()->GetComponent<TCTaskDataManager>();
    if (!cityDataManager) {
        Platform::Debug::LogError("TCDataManager: no task city manager is set");
        return;
    }
    cityDataManager->ReadAllData();
    // Comes last because routes need the links of all cities.
    cityDataManager->GetAllCityPath();
}

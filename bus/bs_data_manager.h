#pragma once
// The bus-line mode's data hub of a scene: the cities with their stops and
// lines, and the current task. Reads the tables and loads the task on wake.
#include "bus/bs_line_data.h"
#include "bus/bs_task_data.h"
#include "framework/templates/singleton_component.h"

class BSDataManager : public Tarn::Template::SingletonComponent<BSDataManager> {
public:
    BSCityDataManager cityDataManager;
    BSTaskDataManager taskDataManager;

protected:
    void OnWake() override;
    void Update() override;

private:
    void CheckOldPlayerData() { cityDataManager.CheckOldPlayerData(); }
};

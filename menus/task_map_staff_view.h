/*
 * Markers pull their data each frame instead of being told of changes, while the view keeps the
 * list and decides which one is selected.
 */
#pragma once
// The hired drivers' markers on the task map: one for every driver on a
// task, moving along the task's way with its progress.
#include <memory>
#include <vector>

#include "career/data/cn_staff_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}

class TaskMapStaffUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> nameText, infoText;
    std::shared_ptr<CNStaffDataManager::StaffDataUnit> staffData;
    // Set by the view, which leaves it true on at most one listed marker; the next UIUpdata shows
    // the change.
    bool isSelect = false;

    void SetStaffData(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void UIUpdata();
    void SelectButton();
    void Update() override { UIUpdata(); }
};

class TaskMapStaffView : public Platform::Behaviour {
public:
    // Switched off at start and used just as the source of copies.
    Platform::Ref<TaskMapStaffUnit> unitClone;
    std::vector<Platform::Ref<TaskMapStaffUnit>> unitList;
    // Empty when nothing is selected.
    Platform::Ref<TaskMapStaffUnit> currentUnit;

    // Null until the task map panel has woken.
    static TaskMapStaffView* Instance();
    void Start() override { StartCreate(); }
    void StartCreate();
    TaskMapStaffUnit* AddStaffUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void RemoveStaffUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void SelectUnit(TaskMapStaffUnit* unit);
    void TryToSelectUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void SelectNull();
};

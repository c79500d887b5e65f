/*
 * Fills one card with a title, a current value and a next value for the chosen department.
 * SetDepartmentType picks the department's data and its two special titles, and the Card template
 * does the rest for all four departments. The rows differ in type between departments, so
 * overloads of Column3 and Column4 select the right field at compile time.
 */
#include "career/screens/department_info_unit_pane.h"

#include <string>

#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "platform/ui/text.h"

namespace {
// The three strings of one card; a string left empty clears its text on the screen.
struct CardTexts {
    std::string title, current, next;
};

// Value for card 2, one overload per department row type. A new department needs an overload here
// and one of Column4.
std::string Column3(const CNDeparmentMarketingDataUnit& r) { return std::to_string(r.cityMaxCount); }
std::string Column3(const CNDeparmentBuildingDataUnit& r) { return std::to_string(r.maxGarageCount); }
std::string Column3(const CNDeparmentLogisticsDataUnit& r) { return std::to_string(r.truckCount); }
std::string Column3(const CNDeparmentStaffDataUnit& r) { return std::to_string(r.staffMaxCount); }
// Value for card 3; some rows supply ready text, others a number.
std::string Column4(const CNDeparmentMarketingDataUnit& r) { return r.rarePerString(); }
std::string Column4(const CNDeparmentBuildingDataUnit& r) { return std::to_string(r.garageBuildTime) + "秒"; }
std::string Column4(const CNDeparmentLogisticsDataUnit& r) { return r.truckName; }
std::string Column4(const CNDeparmentStaffDataUnit& r) { return r.recruitPerAddString(); }

// Department must offer CurrentLevel, CurrentLevelData, NextLevelData and IsMaxLevel. Cards 0 and
// 1 have the same titles everywhere, while title2 and title3 come from the caller.
template <class Department>
CardTexts Card(const Department* d, int id, const char* title2, const char* title3) {
    CardTexts t;
    static const char* const titles[] = {"部门等级", "部门人数"};
    t.title = id == 0 ? titles[0] : id == 1 ? titles[1] : id == 2 ? title2 : title3;
    // Without department data the card still gets its title, and both values stay empty.
    if (!d) return t;
    const int level = Department::CurrentLevel();
    if (id == 0) {
        // The level card counts on, also at the top.
        t.current = std::to_string(level);
        t.next = std::to_string(level + 1);
        return t;
    }
    const auto* current = d->CurrentLevelData();
    const auto* next = d->NextLevelData();
    // Generic because the row type depends on Department. Any id other than 1 or 2 reaches
    // Column4, matching the title choice above.
    auto value = [id](const auto& row) {
        return id == 1 ? std::to_string(row.peopleCount) : id == 2 ? Column3(row) : Column4(row);
    };
    if (current) t.current = value(*current);
    // At the top level, or when there is no next row, the card shows the max-level text in place
    // of a number.
    t.next = d->IsMaxLevel() || !next ? "已满级" : value(*next);
    return t;
}
}  // namespace

void DepartmentInfoUnitPane::SetDepartmentType(CNDepartmentType type) {
    const CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    // Stays empty for a type outside the four cases, which blanks the card.
    CardTexts t;
    switch (type) {
        case CNDepartmentType::Marketing:
            t = Card(front ? front->marketingData.get() : nullptr, ID, "拓展城市上限", "罕见订单概率");
            break;
        case CNDepartmentType::Building:
            t = Card(front ? front->buildingData.get() : nullptr, ID, "车库上限", "建造耗时");
            break;
        case CNDepartmentType::Logistics:
            t = Card(front ? front->logisticsData.get() : nullptr, ID, "卡车数量", "卡车品牌");
            break;
        case CNDepartmentType::Staff:
            t = Card(front ? front->staffData.get() : nullptr, ID, "司机上限", "招聘成功率");
            break;
    }
    if (titleText) titleText->SetText(t.title);
    if (currentValueText) currentValueText->SetText(t.current);
    if (nextValueText) nextValueText->SetText(t.next);
}

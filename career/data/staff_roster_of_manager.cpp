/*
 * Answers the career data's questions about hired drivers by asking CNStaffDataManager afresh each
 * time, with nothing cached here. Without that manager the counts are 0 and the placement list is
 * empty.
 */
#include "career/data/staff_roster_of_manager.h"

#include <set>

#include "career/data/cn_staff_center_data_manager.h"
#include "career/data/cn_staff_data_manager.h"

int StaffRosterOfManager::StaffCount() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->StaffCount() : 0;
}

int StaffRosterOfManager::InUseStaffCount() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->InUseStaffCount() : 0;
}

// The set counts a city once however many drivers work there: garages in cities A, A and B give 2.
// Drivers with null garage data are left out.
int StaffRosterOfManager::InUseCityCount() {
    std::set<std::string> cities;
    if (CNStaffDataManager* staff = CNStaffDataManager::Instance())
        for (const auto& s : staff->staffList)
            if (!s->garageData.IsNull()) cities.insert(s->garageData.cityID);
    return static_cast<int>(cities.size());
}

// Drivers without a garage are listed too, with whatever IDs their garage data holds.
std::vector<CareerStaffRoster::Placement> StaffRosterOfManager::Placements() {
    std::vector<Placement> out;
    if (CNStaffDataManager* staff = CNStaffDataManager::Instance())
        for (const auto& s : staff->staffList) out.push_back({s->garageData.cityID, s->garageData.garageID, s->infoData.showName});
    return out;
}

int StaffRosterOfManager::NoGarageStaffCount() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->NoGarageStaffCount() : 0;
}

// This flag is static, so it is answered even when no staff manager exists.
bool StaffRosterOfManager::HaveNewCandidates() { return CNStaffCenterDataManager::haveNewReflash; }

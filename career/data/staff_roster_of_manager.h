#pragma once
// The hired drivers as the career data's questions see them, read from the
// scene's hired-driver manager at every call (no drivers without one).
#include "career/data/career_staff_roster.h"

class StaffRosterOfManager : public CareerStaffRoster {
public:
    int StaffCount() override;
    int InUseStaffCount() override;
    int InUseCityCount() override;
    std::vector<Placement> Placements() override;
    int NoGarageStaffCount() override;
    bool HaveNewCandidates() override;
};

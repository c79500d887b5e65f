#pragma once
// What the career menus ask of career managers that are not in the build
// yet (the hired drivers and the hiring market). Each entry is replaceable,
// so the manager sets it when it lands; an entry left unset answers the
// default given here.
#include <functional>

#include "career/data/career_links.h"

struct MenuLinks {
    // The hiring market has new candidates since the player last looked.
    // Default: false.
    static inline std::function<bool()> staffCenterHaveNewReflash;
    // Hired drivers without a garage. Default: 0.
    static inline std::function<int()> noGarageStaffCount;

    static bool StaffCenterHaveNewReflash() { return staffCenterHaveNewReflash ? staffCenterHaveNewReflash() : false; }
    static int NoGarageStaffCount() { return noGarageStaffCount ? noGarageStaffCount() : 0; }
    static int StaffCount() { return CareerLinks::StaffCount(); }
    static int InUseStaffCount() { return CareerLinks::InUseStaffCount(); }
};

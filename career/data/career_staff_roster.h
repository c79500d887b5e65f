#pragma once
// What the career data and the career menus ask of the hired drivers: how
// many there are, how many are in use and in how many cities, where each one
// sits, how many have no garage, and whether the hiring market has new
// candidates. The hiring market is not in the game yet: each scene's set-up
// binds an empty roster (no drivers, no candidates), and a test binds its own.
#include <string>
#include <vector>

struct CareerStaffRoster {
    // A hired driver as a city sees it: the garage slot it occupies and its
    // coloured name.
    struct Placement {
        std::string cityID;
        int garageIndex = 0;
        std::string colorName;
    };
    virtual ~CareerStaffRoster() = default;
    virtual int StaffCount() = 0;
    virtual int InUseStaffCount() = 0;
    // Career cities in which at least one hired driver is in use (the
    // company condition "已使用城市").
    virtual int InUseCityCount() = 0;
    // The hired drivers in their order.
    virtual std::vector<Placement> Placements() = 0;
    virtual int NoGarageStaffCount() = 0;
    // The hiring market has new candidates since the player last looked.
    virtual bool HaveNewCandidates() = 0;
};

// The career data's questions; unbound, no hired drivers.
namespace CareerStaff {
int StaffCount();
int InUseStaffCount();
int InUseCityCount();
std::vector<CareerStaffRoster::Placement> Placements();
int NoGarageStaffCount();
bool HaveNewCandidates();
}  // namespace CareerStaff

/*
 * Passes each question to whichever roster is bound in Bindings, looked up afresh at every call so
 * that a rebinding takes effect at once. With none bound the counts are 0, the placement list is
 * empty and there are no new candidates, so callers need no check of their own.
 */
#include "career/data/career_staff_roster.h"

#include "platform/core/bindings.h"

using Platform::Bindings;

namespace CareerStaff {

int StaffCount() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster ? roster->StaffCount() : 0;
}

int InUseStaffCount() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster ? roster->InUseStaffCount() : 0;
}

int InUseCityCount() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster ? roster->InUseCityCount() : 0;
}

std::vector<CareerStaffRoster::Placement> Placements() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster ? roster->Placements() : std::vector<CareerStaffRoster::Placement>{};
}

int NoGarageStaffCount() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster ? roster->NoGarageStaffCount() : 0;
}

bool HaveNewCandidates() {
    auto* roster = Bindings::Get<CareerStaffRoster>();
    return roster && roster->HaveNewCandidates();
}

}  // namespace CareerStaff

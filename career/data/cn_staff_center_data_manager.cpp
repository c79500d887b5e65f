/*
 * Keeps a stored list of candidates for each tier and turns a paid candidate into a hired driver.
 * Start checks each group's time stamp: a new period makes a new list, otherwise an empty list is
 * loaded from the key-value store. Hiring takes the payment, decides success, hands the identity
 * to the staff manager and stores the group with the candidate's new stage. A refresh by hand
 * spends a daily allowance or premium currency before it replaces the list. The daily allowances
 * read 0 until CheckFreeTimes has filled them, so it has to run before the first refresh of a day.
 */
#include "career/data/cn_staff_center_data_manager.h"

#include <algorithm>

#include "career/data/career_menus.h"
#include "career/data/company_menus.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_analyst.h"

using Platform::Debug;
using Platform::PlayerPrefs;

static const Platform::Needs<CNStaffCenterDataManager, CompanyMenus, CareerMenus> kNeeds;

namespace {
Platform::RandomStream& Dice() { return Platform::Random::Stream("staff"); }
int Today() { return Platform::WallClock::DayOfYear(); }
// Flushed at once, so that a spent refresh is not given back by a restart.
void SetStored(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}
// The text becomes part of the storage keys, as in "StaffCenterHighData"; changing it would cut
// the game off from the stored lists and stamps.
const char* TierName(CNStaffCenterLevel tier) { return tier == CNStaffCenterLevel::High ? "High" : "Low"; }
}  // namespace

// ---- a candidate ----

int CNStaffCenterDataManager::StaffDataUnit::Price() const {
    CNDeparmentStaffDataManager* department = CNDeparmentStaffDataManager::Instance();
    const auto* row = department ? department->CurrentPriceUnit() : nullptr;
    const auto* prices = row ? (centerLevel == CNStaffCenterLevel::High ? &row->diamondPrices : &row->moneyPrices) : nullptr;
    const int rarity = static_cast<int>(infoData.Level());
    // Covers a missing department, a missing price row and a price list too short for the rarity,
    // whose enum value is the column index.
    if (!prices || rarity < 0 || rarity >= static_cast<int>(prices->size())) {
        Debug::LogError("CNStaffCenterDataManager: no hiring price for rarity " + StaffLevelName(infoData.Level()) +
                        ", nobody can be hired");
        return -1;
    }
    return (*prices)[rarity];
}

// Only the Low tier uses these values, since SuccessPer answers 1 for High before it gets here.
float CNStaffCenterDataManager::StaffDataUnit::BaseSuccessPer() const {
    switch (infoData.Level()) {
        case CNStaffLevel::N: return 0.9f;
        case CNStaffLevel::R: return 0.5f;
        case CNStaffLevel::SR: return 0.1f;
        case CNStaffLevel::SSR: return 0.0f;
        default: return 0.01f;
    }
}

float CNStaffCenterDataManager::StaffDataUnit::SuccessPer() const {
    if (centerLevel == CNStaffCenterLevel::High) return 1.0f;
    CNDeparmentStaffDataManager* department = CNDeparmentStaffDataManager::Instance();
    // The sum is not limited to 1; a larger value just means that no roll can fail. Example:
    // rarity R with a bonus of 0.1 gives 0.6, so a roll of 0.55 hires and one of 0.7 fails.
    return BaseSuccessPer() + (department ? department->RecruitPerAddValue() : 0.0f);
}

void CNStaffCenterDataManager::StaffDataUnit::EmployStaff() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    CNDeparmentStaffDataManager* department = CNDeparmentStaffDataManager::Instance();
    CompanyMenus* menus = Platform::Bindings::Get<CompanyMenus>();
    if (!staff) return;
    // Tested before any payment, so a full company costs nothing. Without a department the limit
    // is 0 and each attempt ends here.
    if (staff->StaffCount() >= (department ? department->StaffMaxCount() : 0)) {
        Debug::Log("Warning StaffFullPane");
        if (menus) menus->ShowStaffFull();
        return;
    }
    const int price = Price();
    // Must come before both payments: -1 marks a missing price and is not an amount to charge.
    if (price < 0) {
        CareerMenu::ShowWarningText("暂时无法雇佣该司机");
        return;
    }
    CNStaffCenterDataManager* center = CNStaffCenterDataManager::Instance();
    if (centerLevel == CNStaffCenterLevel::High) {
        // The payment check shows its own shortage popup, so a plain return is enough and the
        // candidate keeps its stage.
        if (!CNPlayerDataManager::CheckAndPayDiamond(price)) return;
        staffStage = StaffStage::Success;
    } else {
        if (!CNPlayerDataManager::CheckAndPayMoney(price)) return;
        const bool success = Dice().Range(0.0f, 1.0f) <= SuccessPer();
        BWAnalyst::EventAddTime("EmployStaff");
        if (!success) {
            // The failure is stored with the payment, so the same candidate
            // cannot be paid for again after a restart.
            staffStage = StaffStage::Fail;
            if (center) center->GetStaffGroupData(centerLevel).SaveStaffData();
            Debug::Log("Warning EmployFail");
            if (menus) menus->ShowEmployFail();
            return;
        }
        staffStage = StaffStage::Success;
        BWAnalyst::EventAddTime("EmployStaffSuccess");
    }
    // AddStaffData stores the roster itself; the group is stored after it so that the Success
    // stage also survives a restart. The group save writes its current list, so this candidate
    // must still be in that list.
    staff->AddStaffData(infoData);
    if (center) center->GetStaffGroupData(centerLevel).SaveStaffData();
    BWAnalyst::EventAddTime("BuyStaff");
    Debug::Log("Warning EmploySuccess " + infoData.InfoToString());
    if (menus) menus->ShowEmploySuccess(infoData.InfoToString());
}

// The identity brings its own seven fields, separated by colons, hence the semicolon here. A line
// ending in ";1;0" is a hired candidate of the Low tier.
std::string CNStaffCenterDataManager::StaffDataUnit::ToLine() const {
    return infoData.InfoToString() + ";" + std::to_string(static_cast<int>(staffStage)) + ";" +
           std::to_string(static_cast<int>(centerLevel));
}

bool CNStaffCenterDataManager::StaffDataUnit::FromLine(const std::string& line) {
    const auto fields = DesignTable::Split(line, ';');
    // Everything is checked before the first assignment, so a rejected line leaves the unit
    // unchanged. Seven is the number of fields the identity writes; StringToInfo would silently
    // ignore a shorter text.
    if (fields.size() < 3 || DesignTable::Split(fields[0], ':').size() < 7) return false;
    bool okStage = false, okTier = false;
    const int stage = DesignTable::Int(fields[1], okStage);
    const int tier = DesignTable::Int(fields[2], okTier);
    if (!okStage || !okTier || stage < 0 || stage > 2 || tier < 0 || tier > 1) return false;
    infoData.StringToInfo(fields[0]);
    staffStage = static_cast<StaffStage>(stage);
    centerLevel = static_cast<CNStaffCenterLevel>(tier);
    return true;
}

// ---- a tier ----

std::string CNStaffCenterDataManager::StaffGroupData::Key() const { return std::string("StaffCenter") + TierName(centerLevel); }
// -1 matches no real hour, so the first check ever made counts as a new period and creates a list.
int CNStaffCenterDataManager::StaffGroupData::LastReflashHour() const { return PlayerPrefs::GetInt(Key() + "LastReflashHour", -1); }
void CNStaffCenterDataManager::StaffGroupData::SetLastReflashHour(int value) const { SetStored(Key() + "LastReflashHour", value); }
int CNStaffCenterDataManager::StaffGroupData::LastReflashDay() const { return PlayerPrefs::GetInt(Key() + "LastReflashDay", -1); }
void CNStaffCenterDataManager::StaffGroupData::SetLastReflashDay(int value) const { SetStored(Key() + "LastReflashDay", value); }

// Replaces the whole list and stores it, but leaves the time stamps alone. A list refreshed by
// hand is therefore still replaced when the next hour or day begins.
void CNStaffCenterDataManager::StaffGroupData::CreateStaffList() {
    staffList.clear();
    CNStaffInfoDataManager* info = CNStaffInfoDataManager::Instance();
    auto add = [&](CNStaffLevel level) {
        auto unit = std::make_shared<StaffDataUnit>();
        if (info) unit->infoData = info->CreateRamdomInfo(level);
        unit->centerLevel = centerLevel;
        staffList.push_back(unit);
    };
    if (centerLevel == CNStaffCenterLevel::Low) {
        for (int i = 0; i < 3; ++i) add(CNStaffLevel::N);
        // The integer range excludes its upper end, so the roll is 0 to 99 and 0 to 20 gives SR:
        // 21 chances in 100. The other three candidates are N.
        add(Dice().Range(0, 100) <= 20 ? CNStaffLevel::SR : CNStaffLevel::R);
    } else {
        // Each of the four rolls separately, 30 in 100 for SSR, so a list can hold anything from
        // no SSR to four.
        for (int i = 0; i < 4; ++i) add(Dice().Range(0, 100) < 30 ? CNStaffLevel::SSR : CNStaffLevel::SR);
    }
    // Lowest rarity first; equal rarities keep their order.
    std::stable_sort(staffList.begin(), staffList.end(),
                     [](const auto& a, const auto& b) { return a->infoData.Level() < b->infoData.Level(); });
    SaveStaffData();
}

void CNStaffCenterDataManager::StaffGroupData::CheckTimeReflash() {
    if (centerLevel == CNStaffCenterLevel::High) {
        if (Today() != LastReflashDay()) {
            SetLastReflashDay(Today());
            CreateStaffList();
        }
    } else {
        const int hour = CNTimeDataManager::RealHoursOfYear();
        if (hour != LastReflashHour()) {
            SetLastReflashHour(hour);
            CreateStaffList();
            // Only the hourly Low list raises this flag; the daily High list and refreshes by hand
            // do not touch it.
            haveNewReflash = true;
        }
    }
    // Reached with an empty list mainly after a restart within the same hour or day, when the
    // stamp still matches and the stored candidates, with their stages, have to come back.
    if (staffList.empty() && !LoadStaffData()) {
        Debug::LogError("CNStaffCenterDataManager: stored candidates of " + Key() + " unreadable, a new list is made");
        CreateStaffList();
    }
}

bool CNStaffCenterDataManager::StaffGroupData::LoadStaffData() {
    staffList.clear();
    const std::string text = PlayerPrefs::GetString(Key() + "Data", "");
    // Nothing stored is not an error: the list stays empty and the caller logs nothing.
    if (text.empty()) return true;
    for (const auto& line : DesignTable::Split(text, '\n')) {
        auto unit = std::make_shared<StaffDataUnit>();
        if (!unit->FromLine(line)) {
            // One unreadable line discards the lines already read as well, so the caller makes a
            // complete new list instead of showing a partial one.
            staffList.clear();
            return false;
        }
        staffList.push_back(unit);
    }
    return true;
}

void CNStaffCenterDataManager::StaffGroupData::SaveStaffData() const {
    std::string text;
    for (size_t i = 0; i < staffList.size(); ++i) {
        // The separator goes between lines only; after the last one it could read back as an empty
        // line, which FromLine rejects.
        if (i) text += "\n";
        text += staffList[i]->ToLine();
    }
    PlayerPrefs::SetString(Key() + "Data", text);
    PlayerPrefs::Save();
}

// ---- the market ----

CNStaffCenterDataManager* CNStaffCenterDataManager::Instance() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->staffCenterDataManager.get() : nullptr;
}

void CNStaffCenterDataManager::Awake() {
    staffGroupDataList.clear();
    // Creates the groups in enum order, so a tier's value is its index; GetStaffGroupData relies
    // on this.
    for (int i = 0; i < static_cast<int>(CNStaffCenterLevel::Count); ++i) {
        StaffGroupData group;
        group.centerLevel = static_cast<CNStaffCenterLevel>(i);
        staffGroupDataList.push_back(group);
    }
}

void CNStaffCenterDataManager::CheckStaffGroupList() {
    for (auto& group : staffGroupDataList) group.CheckTimeReflash();
}

CNStaffCenterDataManager::StaffGroupData& CNStaffCenterDataManager::GetStaffGroupData(CNStaffCenterLevel tier) {
    // Allows a call before Awake has run. The groups then exist, but hold no candidates until
    // CheckStaffGroupList.
    if (staffGroupDataList.empty()) Awake();
    const int i = std::clamp(static_cast<int>(tier), 0, static_cast<int>(staffGroupDataList.size()) - 1);
    return staffGroupDataList[i];
}

void CNStaffCenterDataManager::ReflashStaffData(CNStaffCenterLevel tier) {
    if (tier == CNStaffCenterLevel::Low) {
        const int free = LowRemainingFreeTime();
        const int video = LowRemainingADTime();
        // Free and video refreshes take turns, and the free one goes first while the counts are
        // equal. From 5 free and 5 video the counts run 4/5, 4/4, 3/4, 3/3 and so on to 0/0, ten
        // refreshes in all. No video is started here; only its allowance goes down.
        if (free < video || free <= 0) {
            if (video <= 0) {
                CareerMenu::ShowWarningText("今日刷新次数已用完，请明天再来。");
                return;
            }
            SetLowRemainingADTime(video - 1);
        } else {
            SetLowRemainingFreeTime(free - 1);
        }
    } else if (!CNPlayerDataManager::CheckAndPayDiamond(HighReflashPay)) {
        return;
    }
    GetStaffGroupData(tier).CreateStaffList();
}

// The counters are set, not added to, so unused refreshes do not carry over to the next day.
void CNStaffCenterDataManager::CheckFreeTimes() {
    if (LastReflashDay() != Today()) {
        SetLastReflashDay(Today());
        SetLowRemainingFreeTime(LowOneDayFreeTime);
        SetLowRemainingADTime(LowOneDayADTime);
    }
}

int CNStaffCenterDataManager::LowRemainingFreeTime() { return PlayerPrefs::GetInt("LowRemainingFreeTime", 0); }
void CNStaffCenterDataManager::SetLowRemainingFreeTime(int value) { SetStored("LowRemainingFreeTime", value); }
int CNStaffCenterDataManager::LowRemainingADTime() { return PlayerPrefs::GetInt("LowRemainingADTime", 0); }
void CNStaffCenterDataManager::SetLowRemainingADTime(int value) { SetStored("LowRemainingADTime", value); }
// The day of the last allowance refill, separate from the stamp each group keeps under its own
// key. The spelling of the key is part of the stored data and must stay. -100 matches no day, so a
// new profile gets its allowances on the first check.
int CNStaffCenterDataManager::LastReflashDay() { return PlayerPrefs::GetInt("LowLastReflashDat", -100); }
void CNStaffCenterDataManager::SetLastReflashDay(int value) { SetStored("LowLastReflashDat", value); }

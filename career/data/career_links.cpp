/*
 * Sends the career data's calls to replaceable static functions. A method tests its entry first,
 * since calling an empty std::function throws, and takes its fallback when the entry is unset: the
 * publisher, the truck catalogue, the stored preferences, a fixed value, or simply doing nothing.
 * The entries are shared by the whole process, so one that is set stays in force for all callers
 * until it is replaced or Reset runs. Methods that log in every case do so before the entry is
 * called, so the line is there even if that call fails.
 */
#include "career/data/career_links.h"

#include "career/data/cn_reward_data_manager.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_analyst.h"
#include "vehicle/truck_config.h"

using Platform::Debug;

void CareerLinks::AnalyticsEvent(const std::string& eventId, const std::string& label) {
    // The line is written in every case, so the events sent stay in the log.
    Debug::Log("Analytics " + eventId + " " + label);
    // A linked function replaces the publisher and is not an addition to it: an event goes to one
    // of the two.
    if (analyticsEvent)
        analyticsEvent(eventId, label);
    else
        BWAnalyst::Event(eventId, label);
}

int CareerLinks::OnlineInt(const std::string& key, int defaultValue) {
    return onlineInt ? onlineInt(key, defaultValue) : BWAnalyst::GetIntValue(key, defaultValue);
}

std::string CareerLinks::ApplicationVersion() { return applicationVersion ? applicationVersion() : appVersion; }

// Without a link the result is false and version is left untouched, so callers must check the
// result before reading it.
bool CareerLinks::PlatformInfoVersion(std::string& version) {
    return platformInfoVersion ? platformInfoVersion(version) : false;
}

// The linked count wins outright and is not added to the catalogue's. TruckConfig::Instance() can
// be null, and that reads as owning none.
int CareerLinks::BigTruckOwnCount() {
    if (bigTruckOwnCount) return bigTruckOwnCount();
    const TruckConfig* catalogue = TruckConfig::Instance();
    return catalogue ? catalogue->BigTruckOwnCount() : 0;
}

int CareerLinks::TrailOwnCount() {
    if (trailOwnCount) return trailOwnCount();
    const TruckConfig* catalogue = TruckConfig::Instance();
    return catalogue ? catalogue->TrailOwnCount() : 0;
}

// Same order as the counts: link first, then catalogue. A null body gives level 0 and owned, so
// neither a level check nor an ownership check blocks the caller.
CareerLinks::TrailerInfo CareerLinks::TrailerByName(const std::string& name) {
    if (trailerByName) return trailerByName(name);
    const TruckConfig* catalogue = TruckConfig::Instance();
    const auto body = catalogue ? catalogue->GetTruckBodyFromName(name) : nullptr;
    // Without a catalogue no trailer stands in the way.
    if (!body) return TrailerInfo{0, true};
    return TrailerInfo{body->unlockLevel, body->HaveBuy()};
}

// The id is the name's position in the table, so "油霸" gives 4 and "特种车3蓝图碎片" gives 8. Reordering
// the table would change the ids; new names belong at the end, with the loop bound of 9 raised to
// match. A name that is not found gives 0, the same id as the first entry.
int CareerLinks::ItemId(const std::string& name) {
    if (itemId) return itemId(name);
    static const char* const names[] = {"功能饮料", "修理箱",          "搬运机",          "道歉电话",       "油霸",
                                        "星选券",   "特种车1蓝图碎片", "特种车2蓝图碎片", "特种车3蓝图碎片"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return i;
    return 0;
}

// Unlike Navigate, this logs only when no shop is linked; a linked function has to write its own
// line if one is wanted.
void CareerLinks::OpenMoneyShop() {
    if (openMoneyShop)
        openMoneyShop();
    else
        Debug::Log("Navigate MoneyShopPopUp");
}

void CareerLinks::OpenCoinShop() {
    if (openCoinShop)
        openCoinShop();
    else
        Debug::Log("Navigate CoinShopPopUp");
}

// Zero until a city manager is linked, so a condition that needs at least one open city stays
// unmet.
int CareerLinks::OpenCityCount() { return openCityCount ? openCityCount() : 0; }
void CareerLinks::Reset() {
    analyticsEvent = nullptr;
    onlineInt = nullptr;
    applicationVersion = nullptr;
    platformInfoVersion = nullptr;
    bigTruckOwnCount = nullptr;
    trailOwnCount = nullptr;
    trailerByName = nullptr;
    itemId = nullptr;
    openMoneyShop = nullptr;
    openCoinShop = nullptr;
    openCityCount = nullptr;
    ownGarageCount = nullptr;
    inUseStaffCount = nullptr;
    staffCount = nullptr;
    inUseCityCount = nullptr;
    cityNamesUnlockedAt = nullptr;
    showWarningText = nullptr;
    showCompanyUpgradePop = nullptr;
    showCompanyReward = nullptr;
    showRewardList = nullptr;
    warningPopupShowing = nullptr;
    menuGuideStep = nullptr;
    setCompensationLastVersion = nullptr;
    refreshMoneyLabels = nullptr;
    refreshCoinLabels = nullptr;
    navigate = nullptr;
}

// These four counts also read 0 while unlinked, which callers cannot tell from a true count of
// none.
int CareerLinks::OwnGarageCount() { return ownGarageCount ? ownGarageCount() : 0; }
int CareerLinks::InUseStaffCount() { return inUseStaffCount ? inUseStaffCount() : 0; }
int CareerLinks::StaffCount() { return staffCount ? staffCount() : 0; }
int CareerLinks::InUseCityCount() { return inUseCityCount ? inUseCityCount() : 0; }

// An unlinked call gives an empty list, so callers can loop over the result without a check.
std::vector<std::string> CareerLinks::CityNamesUnlockedAt(int level) {
    return cityNamesUnlockedAt ? cityNamesUnlockedAt(level) : std::vector<std::string>{};
}

void CareerLinks::ShowWarningText(const std::string& text) {
    // The line is written in every case, so the text shown stays in the log.
    Debug::Log("Warning " + text);
    if (showWarningText) showWarningText(text);
}

void CareerLinks::ShowCompanyUpgradePop() {
    Debug::Log("Warning CompanyUpgradePop");
    if (showCompanyUpgradePop) showCompanyUpgradePop();
}

void CareerLinks::ShowCompanyReward(int money, int diamond, const std::string& text) {
    Debug::Log("Warning CompanyReward " + std::to_string(money) + " " + std::to_string(diamond) + " " + text);
    if (showCompanyReward) showCompanyReward(money, diamond, text);
}

void CareerLinks::ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& text) {
    // Only the number of rewards is logged, not what they are. Taking the size needs the full
    // CNRewardDataUnit type, which the header merely declares.
    Debug::Log("Warning RewardList " + std::to_string(list.size()) + " " + text);
    if (showRewardList) showRewardList(list, text);
}

bool CareerLinks::WarningPopupShowing() { return warningPopupShowing ? warningPopupShowing() : false; }
int CareerLinks::MenuGuideStep() {
    // The tutorial keeps its step in the store; read it there until the
    // tutorial's own accessor is linked.
    return menuGuideStep ? menuGuideStep() : Platform::PlayerPrefs::GetInt("MenuGuideStep", 0);
}

// Without a link the version is dropped and no log line tells of it; the two label refreshes below
// behave the same way.
void CareerLinks::SetCompensationLastVersion(float version) {
    if (setCompensationLastVersion) setCompensationLastVersion(version);
}

void CareerLinks::RefreshMoneyLabels() {
    if (refreshMoneyLabels) refreshMoneyLabels();
}

void CareerLinks::RefreshCoinLabels() {
    if (refreshCoinLabels) refreshCoinLabels();
}

void CareerLinks::Navigate(const std::string& step) {
    Debug::Log("Navigate " + step);
    if (navigate) navigate(step);
}

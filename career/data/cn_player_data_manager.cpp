/*
 * Keeps the player's career progress in the key-value store: currencies, company level,
 * statistics, items, gifts, login days and driver skills. Getters read the store at each call and
 * setters write it, so a change holds at once for every reader. Money and diamond setters also
 * refresh the labels and raise an event. Skills are the exception: they live in playerSkillInfo,
 * loaded from one text on waking and written back after each change. Spent skill points are not
 * stored but added up from the skill levels.
 */
#include "career/data/cn_player_data_manager.h"

#include "career/data/career_payment.h"
#include "career/data/career_menus.h"
#include "career/data/career_vehicles.h"
#include "career/data/cn_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/data/skill_data_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/wall_clock.h"

// What this component calls above the career data.
static const Platform::Needs<CNPlayerDataManager, CareerMenus, CareerShops, CareerVehicles> kNeeds;

using Platform::Debug;
using Platform::PlayerPrefs;

namespace {
// The last values read or written. Reads always ask the store (an in-memory
// read): a copy kept across a reload of the store would answer stale values,
// and -1 is a balance like any other.
int companyLevel = -1;
int money = -1;
int diamonds = -1;
int driveDistance = -1;
float wheelSensitivity = -1.0f;
std::string receiveAwardTime;

// The default is answered while the key does not exist. The cache is only written here, never used
// as an answer.
int CachedInt(int& cache, const char* key, int defaultValue) {
    cache = PlayerPrefs::GetInt(key, defaultValue);
    return cache;
}

void StoreInt(int& cache, const char* key, int value) {
    cache = value;
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

// For keys that have no remembered value, including those built from an ID.
void StoreInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

// Real year, month and day as "yyyyMMdd": padded, so that 11 January and
// 1 November never share a key.
std::string TodayText() {
    // The clock is read once, so year, month and day belong to the same moment even around
    // midnight.
    const auto now = Platform::WallClock::Now();
    return Platform::Format("{0:0000}{1:00}{2:00}", now.year, now.month, now.day);
}
// The form older saves wrote: no leading zeros.
std::string OldTodayText() {
    // Without padding, 11 January and 1 November both end in "111". This form therefore serves
    // only to recognise older entries and is never written.
    const auto now = Platform::WallClock::Now();
    return std::to_string(now.year) + std::to_string(now.month) + std::to_string(now.day);
}
}  // namespace

CNPlayerDataManager* CNPlayerDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->playerDataManager.get() : nullptr;
}

// ---- currencies ----

int CNPlayerDataManager::Money() { return CachedInt(money, "PlayerMoney", 5000); }

void CNPlayerDataManager::SetMoney(int value) {
    // The store comes first, so that labels and listeners that ask for the balance get the new
    // one.
    StoreInt(money, "PlayerMoney", value);
    CareerMenu::RefreshMoneyLabels();
    onMoneyChanged.Invoke();
}

// A player with no saved balance starts with 20.
int CNPlayerDataManager::Diamonds() { return CachedInt(diamonds, "PlayerCoin", 20); }

void CNPlayerDataManager::SetDiamonds(int value) {
    StoreInt(diamonds, "PlayerCoin", value);
    CareerMenu::RefreshCoinLabels();
    onDiamondChanged.Invoke();
}

// A negative count takes money away; no lower bound is applied here. Going through the setter
// keeps the labels and listeners up to date.
void CNPlayerDataManager::AddMoney(int count) { SetMoney(Money() + count); }
void CNPlayerDataManager::AddDiamond(int count) { SetDiamonds(Diamonds() + count); }

// Only compares and takes nothing; a balance equal to the price is enough. A shortfall opens a
// dialog that offers the shop, so this is no silent test.
bool CNPlayerDataManager::CheckCanBuyMoney(int count) {
    if (Money() >= count) return true;
    PopUpTwoButtonPanel::Show(
        "对不起，您的钞票不足，是否前往商城获得", [] { CareerMenu::OpenMoneyShop(); }, "前往", "取消");
    return false;
}

bool CNPlayerDataManager::CheckCanBuyDiamond(int count) {
    if (Diamonds() >= count) return true;
    PopUpTwoButtonPanel::Show(
        "对不起，您的勋章不足，是否前往商城获得", [] { CareerMenu::OpenCoinShop(); }, "前往", "取消");
    return false;
}

// Neither the balance nor the dialog is handled here: the price goes to CareerPayment, and its
// answer is passed on.
bool CNPlayerDataManager::CheckAndPayMoney(int count) {
    return CareerPayment::CheckAndPay({PayCurrency::Money, "", count});
}

bool CNPlayerDataManager::CheckAndPayDiamond(int count) {
    return CareerPayment::CheckAndPay({PayCurrency::Diamond, "", count});
}

// ---- company level ----

int CNPlayerDataManager::CompanyLevel() { return CachedInt(companyLevel, "CompanyLevel", 0); }
// Unlike the currencies, a new company level refreshes no label and raises no event; callers have
// to update what they show.
void CNPlayerDataManager::SetCompanyLevel(int value) { StoreInt(companyLevel, "CompanyLevel", value); }
void CNPlayerDataManager::AddCompanyLevel(int count) { SetCompanyLevel(CompanyLevel() + count); }

int CNPlayerDataManager::PlayerXPLevel() {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    // Without an XP manager the level counts as 0, which leaves the three starting skill points.
    return xp ? xp->CurrentLevel() : 0;
}

// ---- statistics ----

int CNPlayerDataManager::DriveDistance() { return CachedInt(driveDistance, "TotalDriveDistance", 0); }
void CNPlayerDataManager::SetDriveDistance(int value) { StoreInt(driveDistance, "TotalDriveDistance", value); }

float CNPlayerDataManager::WheelSensitivity() {
    wheelSensitivity = PlayerPrefs::GetFloat("WheelSensitivity", 1.0f);
    return wheelSensitivity;
}

void CNPlayerDataManager::SetWheelSensitivity(float value) {
    wheelSensitivity = value;
    PlayerPrefs::SetFloat("WheelSensitivity", value);
    PlayerPrefs::Save();
}

int CNPlayerDataManager::TotalStarCount() { return PlayerPrefs::GetInt("GameTotalStarCount", 0); }
void CNPlayerDataManager::SetTotalStarCount(int value) { StoreInt("GameTotalStarCount", value); }
int CNPlayerDataManager::TotalTaskCount() { return PlayerPrefs::GetInt("GameTotalTaskCount", 0); }
void CNPlayerDataManager::SetTotalTaskCount(int value) { StoreInt("GameTotalTaskCount", value); }
int CNPlayerDataManager::TotalPeccancyTime() { return PlayerPrefs::GetInt("GameTotalPeccancyTime", 0); }
void CNPlayerDataManager::SetTotalPeccancyTime(int value) { StoreInt("GameTotalPeccancyTime", value); }
int CNPlayerDataManager::CityTaskWinTimes() { return PlayerPrefs::GetInt("CityTaskWinTimes", 0); }
void CNPlayerDataManager::SetCityTaskWinTimes(int value) { StoreInt("CityTaskWinTimes", value); }
std::string CNPlayerDataManager::PlayerSkillData() { return PlayerPrefs::GetString("PlayerSkillData", ""); }

void CNPlayerDataManager::SetPlayerSkillData(const std::string& value) {
    PlayerPrefs::SetString("PlayerSkillData", value);
    PlayerPrefs::Save();
}

// ---- items ----

int CNPlayerDataManager::GetItemNum(int id) {
    const int num = PlayerPrefs::GetInt("GoodIdNum" + std::to_string(id), 0);
    // A negative stored number reads as none, and addItemNum builds on this: with -2 stored,
    // adding 3 saves 3, not 1.
    return num < 0 ? 0 : num;
}

void CNPlayerDataManager::saveItemNum(int id, int num) { StoreInt("GoodIdNum" + std::to_string(id), num); }
void CNPlayerDataManager::addItemNum(int id, int num) { saveItemNum(id, GetItemNum(id) + num); }

// ---- free gifts and luck draw ----

int CNPlayerDataManager::GetReceiveAwardState(int id) {
    // An award whose state was never stored is in state 1, not 0.
    return PlayerPrefs::GetInt("curReceiveAwardState" + std::to_string(id), 1);
}

void CNPlayerDataManager::SetReceiveAwardState(int id, int state) {
    StoreInt("curReceiveAwardState" + std::to_string(id), state);
}

// The time is kept as text, which holds the full 64-bit value. A missing or unreadable text counts
// as 0, meaning that no time is set.
int64_t CNPlayerDataManager::GetReceiveAwardCd() {
    const std::string text = PlayerPrefs::GetString("awardCdTime", "");
    if (text.empty()) return 0;
    long long value = 0;
    if (!Platform::TryParseLong(text, value)) {
        Debug::LogError("CNPlayerDataManager: awardCdTime \"" + text + "\" is not a time, read as 0");
        return 0;
    }
    return value;
}

void CNPlayerDataManager::SetReceiveAwardCd(int64_t time) {
    // A time already set is not replaced by another. With 500 stored, setting 900 does nothing; it
    // must first be set to 0, and then 900 is taken.
    if (time != 0 && GetReceiveAwardCd() > 0) return;
    PlayerPrefs::SetString("awardCdTime", std::to_string(time));
    PlayerPrefs::Save();
}

std::string CNPlayerDataManager::getCurReceAward() { return PlayerPrefs::GetString("curReceiveAward", ""); }

void CNPlayerDataManager::setCurReceAward(const std::string& text) {
    PlayerPrefs::SetString("curReceiveAward", text);
    PlayerPrefs::Save();
}

std::string CNPlayerDataManager::ReceiveAwardTime() {
    receiveAwardTime = PlayerPrefs::GetString("curReceiveAwardTime", "");
    return receiveAwardTime;
}

void CNPlayerDataManager::SetReceiveAwardTime(const std::string& value) {
    receiveAwardTime = value;
    PlayerPrefs::SetString("curReceiveAwardTime", value);
    PlayerPrefs::Save();
}

// These three are written without a save of their own; every set of the
// store is durable anyway.
int CNPlayerDataManager::LuckFirst() { return PlayerPrefs::GetInt("LuckFirst", 0); }
void CNPlayerDataManager::SetLuckFirst(int) { PlayerPrefs::SetInt("LuckFirst", 1); }
int CNPlayerDataManager::LuckAwardCount() {
    // The day is part of the key, so each new day starts at 0 without a reset.
    const std::string key = "LuckAwardCount" + TodayText();
    // Asks whether the key exists rather than whether the count is 0, since 0 may be a stored
    // count. Only without today's padded key is a count from the older form used.
    if (!PlayerPrefs::HasKey(key)) return PlayerPrefs::GetInt("LuckAwardCount" + OldTodayText(), 0);
    return PlayerPrefs::GetInt(key, 0);
}
void CNPlayerDataManager::SetLuckAwardCount(int value) { PlayerPrefs::SetInt("LuckAwardCount" + TodayText(), value); }

// Counts the days on which this was called, whether or not they follow each other. The first call
// of a day raises and stores the count, so this is more than a getter: "day;4" from an earlier day
// becomes today with 5, and further calls today answer 5.
int CNPlayerDataManager::PlayerLoginDay() {
    const std::string today = TodayText();
    const std::string stored = PlayerPrefs::GetString("PlayerLoginDay", "");
    int count = 0;
    if (!stored.empty()) {
        const auto fields = DesignTable::Split(stored, ';');
        bool ok = false;
        // With fewer than two fields ok stays false, so a cut-off text takes the same path as a
        // bad number.
        if (fields.size() >= 2) count = DesignTable::Int(fields[1], ok);
        if (!ok) {
            Debug::LogError("CNPlayerDataManager: PlayerLoginDay \"" + stored + "\" is unreadable, counting anew");
            // The line below then raises this to 1, so a damaged entry starts again as the first
            // day.
            count = 0;
        } else if (fields[0] == today || fields[0] == OldTodayText()) {
            return count;
        }
    }
    count += 1;
    PlayerPrefs::SetString("PlayerLoginDay", today + ";" + std::to_string(count));
    return count;
}

// ---- others ----

bool CNPlayerDataManager::CheckTaskIsEnable(const CNTaskDataUnit*) { return true; }

// True once for each platformInfoVersion, as the question itself sets the mark. Ask once and keep
// the answer: a second call says false.
bool CNPlayerDataManager::NewVersionEnterGuideScene() {
    std::string key = "EnterGuide";
    key += platformInfoVersion;
    if (PlayerPrefs::GetInt(key, 0) != 0) return false;
    StoreInt(key, 1);
    return true;
}

// ---- player skills ----

void CNPlayerDataManager::Awake() { ReadSkillInfo(); }

// Must run before any skill question, and again if the stored text is changed other than through
// SaveSkillInfo; otherwise the next save would overwrite that change.
void CNPlayerDataManager::ReadSkillInfo() { playerSkillInfo.SetDataList(PlayerSkillData()); }

void CNPlayerDataManager::SaveSkillInfo() { SetPlayerSkillData(playerSkillInfo.DataListToString()); }

// Three points are given from the start and one for each XP level: level 4 makes 7.
int CNPlayerDataManager::TotalSkillPointCount() const { return PlayerXPLevel() + 3; }

// Adds up the cost of each level reached, for every skill. With costs 0, 1 and 2 for levels 0 to
// 2, a skill at level 2 has used 3 points. A level without a table row costs nothing.
int CNPlayerDataManager::UsedSkillPointCount() {
    const SkillDataManager* skills = SkillDataManager::Instance();
    if (!skills) return 0;
    int used = 0;
    for (int k = 0; k < kSkillDataTypeCount; ++k) {
        const auto type = static_cast<SkillDataType>(k);
        const int level = playerSkillInfo.GetCurrentSkillLevel(type);
        for (int l = 0; l <= level; ++l)
            if (const SkillDataUnit* unit = skills->GetSkillDataUnit(type, l)) used += unit->skillPointCost;
    }
    return used;
}

// Worked out anew at each call, so it follows both XP and skill changes. It can fall below zero,
// as SetSkillLevel asks for no points.
int CNPlayerDataManager::RemainSkillPointCount() { return TotalSkillPointCount() - UsedSkillPointCount(); }

bool CNPlayerDataManager::SkillLevelIsMax(SkillDataType type) {
    const DriverSkillInfo::DataValue* v = playerSkillInfo.GetSkillData(type);
    return v ? v->isMax() : true;  // an unknown kind can never be raised
}

bool CNPlayerDataManager::NextSkillLevelUnlock(SkillDataType type) {
    // No next level means not unlocked, so callers that want to tell a full skill from a locked
    // one must ask SkillLevelIsMax first.
    const SkillDataUnit* next = playerSkillInfo.GetNextSkillDataUnit(type);
    return next && next->haveUnlock();
}

bool CNPlayerDataManager::NextSkillLevelPointEnough(SkillDataType type) {
    const SkillDataUnit* next = playerSkillInfo.GetNextSkillDataUnit(type);
    return next && RemainSkillPointCount() >= next->skillPointCost;
}

// The same three conditions as in UpgradeSkillLevel, but without a warning text; keep the two in
// step.
bool CNPlayerDataManager::NextSkillLevelCanUpgrade(SkillDataType type) {
    return !SkillLevelIsMax(type) && NextSkillLevelUnlock(type) && NextSkillLevelPointEnough(type);
}

bool CNPlayerDataManager::CheckSkillCanUpgrade() {
    for (int k = 0; k < kSkillDataTypeCount; ++k)
        if (NextSkillLevelCanUpgrade(static_cast<SkillDataType>(k))) return true;
    return false;
}

// Tests the conditions one by one so that each refusal shows its own text. The full level is
// tested first, because a full skill has no next level and would otherwise be reported as locked.
bool CNPlayerDataManager::UpgradeSkillLevel(SkillDataType type) {
    if (SkillLevelIsMax(type)) {
        CareerMenu::ShowWarningText("技能已满级");
        return false;
    }
    if (!NextSkillLevelUnlock(type)) {
        CareerMenu::ShowWarningText("下一等级未解锁");
        return false;
    }
    if (NextSkillLevelPointEnough(type)) {
        // No points are taken off here: the higher level itself raises UsedSkillPointCount.
        AddSkillLevel(type);
        CareerMenu::ShowWarningText("升级技能成功");
        return true;
    }
    CareerMenu::ShowWarningText("技能点数不足");
    return false;
}

// Checks neither points nor unlock level; UpgradeSkillLevel is the way in that does.
void CNPlayerDataManager::AddSkillLevel(SkillDataType type) {
    playerSkillInfo.AddSkillLevel(type);
    SaveSkillInfo();
}

void CNPlayerDataManager::SetSkillLevel(SkillDataType type, int value) {
    playerSkillInfo.SetSkillLevel(type, value);
    SaveSkillInfo();
}

// Gives the points of the cleared levels back as well, since they are counted from the levels. The
// save waits until after the loop, so the text is written once.
void CNPlayerDataManager::CleanSkillLevel() {
    for (int k = 0; k < kSkillDataTypeCount; ++k) playerSkillInfo.SetSkillLevel(static_cast<SkillDataType>(k), 0);
    SaveSkillInfo();
}

// The share of damage left by the safety skill, as a factor: level 1 gives 1 - 0.1 = 0.9 and level
// 6 gives 0.5. Level 0, or one beyond the table, leaves the factor at 1.
float CNPlayerDataManager::SafetyHitHealthPer() {
    static const float cut[] = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.5f};
    const int level = playerSkillInfo.GetCurrentSkillLevel(SkillDataType::Safty);
    if (level < 1 || level > 6) return 1.0f;
    return 1.0f - cut[level - 1];
}

// The goods need a trailer that is both unlocked by company level and owned, and a driver whose
// skills allow the kind. A negative reward rate from the skill data means not allowed, while 0 is
// allowed without a bonus.
bool CNPlayerDataManager::CheckGoodsIsEnable(const std::string& trailerTypeName, int goodsType, int dangerousLevel) {
    const CareerVehicles::TrailerInfo trailer = CareerVehicle::TrailerByName(trailerTypeName);
    return CompanyLevel() >= trailer.unlockLevel && trailer.owned &&
           playerSkillInfo.GetGoodsRewardAddPer(goodsType, dangerousLevel) >= 0.0f;
}

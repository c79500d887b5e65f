#pragma once
// The player profile: money, premium currency, company level, statistics,
// skill levels, item counts, free-gift and luck-draw bookkeeping and the
// login-day count. Nearly every value is static and lives in the key-value
// store, so it can be read and changed from any scene, also where no hub
// exists; every change is stored before the setter returns.
#include <cstdint>
#include <string>

#include "career/data/driver_skill_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class CNTaskDataUnit;

class CNPlayerDataManager : public Platform::Behaviour {
public:
    // The hub's profile, or null without a hub.
    static CNPlayerDataManager* Instance();

    // ---- currencies ----
    static int Money();                  // "PlayerMoney", default 5000
    static void SetMoney(int value);     // stores, then refreshes every money label
    static int Diamonds();               // "PlayerCoin", default 20
    static void SetDiamonds(int value);  // stores, then refreshes every premium label
    // Signed amounts, no lower bound.
    static void AddMoney(int count);
    static void AddDiamond(int count);
    // True when the balance is at least count; otherwise the two-button
    // shortage popup and false.
    static bool CheckCanBuyMoney(int count);
    static bool CheckCanBuyDiamond(int count);
    // The check; when it passes, count is taken and the answer is true.
    static bool CheckAndPayMoney(int count);
    static bool CheckAndPayDiamond(int count);
    // Raised after money or premium currency changed (for labels that
    // listen rather than being refreshed).
    static inline Platform::Event<> onMoneyChanged;
    static inline Platform::Event<> onDiamondChanged;

    // ---- company level ----
    static int CompanyLevel();  // "CompanyLevel", default 0
    static void SetCompanyLevel(int value);
    static void AddCompanyLevel(int count);

    // ---- experience ----
    // The experience manager's current level; 0 without one.
    static int PlayerXPLevel();

    // ---- statistics ----
    static int DriveDistance();  // "TotalDriveDistance", whole km
    static void SetDriveDistance(int value);
    static float WheelSensitivity();  // "WheelSensitivity", default 1
    static void SetWheelSensitivity(float value);
    static int TotalStarCount();  // "GameTotalStarCount"
    static void SetTotalStarCount(int value);
    static int TotalTaskCount();  // "GameTotalTaskCount"
    static void SetTotalTaskCount(int value);
    static int TotalPeccancyTime();  // "GameTotalPeccancyTime"
    static void SetTotalPeccancyTime(int value);
    static int CityTaskWinTimes();  // "CityTaskWinTimes"
    static void SetCityTaskWinTimes(int value);
    static std::string PlayerSkillData();  // "PlayerSkillData"
    static void SetPlayerSkillData(const std::string& value);

    // ---- items ("GoodIdNum" + id; a stored negative count reads 0) ----
    static int GetItemNum(int id);
    static void saveItemNum(int id, int num);
    static void addItemNum(int id, int num);

    // ---- free gifts and luck draw ----
    static int GetReceiveAwardState(int id);  // default 1
    static void SetReceiveAwardState(int id, int state);
    // End of the free-gift cool-down in Unix seconds; 0 when none.
    static int64_t GetReceiveAwardCd();
    // A running cool-down is never replaced by another; 0 always clears it.
    static void SetReceiveAwardCd(int64_t time);
    static std::string getCurReceAward();
    static void setCurReceAward(const std::string& text);
    static std::string ReceiveAwardTime();
    static void SetReceiveAwardTime(const std::string& value);
    static int LuckFirst();
    static void SetLuckFirst(int value);  // always stores 1
    // Luck draws of the current real day ("LuckAwardCount" + y + m + d).
    static int LuckAwardCount();
    static void SetLuckAwardCount(int value);
    // The number of real days on which it was read, today included.
    static int PlayerLoginDay();

    // ---- others ----
    static bool CheckTaskIsEnable(const CNTaskDataUnit* task);  // always true
    // True once per app version ("EnterGuide" + version).
    // The platform information object's version; empty: there is none (this
    // platform has none), and the guide key is the bare "EnterGuide".
    static inline std::string platformInfoVersion;
    static bool NewVersionEnterGuideScene();

    // ---- player skills ----
    // The player's six skill levels, filled from PlayerSkillData on wake.
    DriverSkillInfo playerSkillInfo;
    void ReadSkillInfo();
    void SaveSkillInfo();
    int TotalSkillPointCount() const;
    int UsedSkillPointCount();
    int RemainSkillPointCount();
    bool SkillLevelIsMax(SkillDataType type);
    bool NextSkillLevelUnlock(SkillDataType type);
    bool NextSkillLevelPointEnough(SkillDataType type);
    bool NextSkillLevelCanUpgrade(SkillDataType type);
    bool CheckSkillCanUpgrade();
    // The skills screen's upgrade: true on success; every outcome is told
    // in the warning popup's text pane.
    bool UpgradeSkillLevel(SkillDataType type);
    void AddSkillLevel(SkillDataType type);
    void SetSkillLevel(SkillDataType type, int value);
    void CleanSkillLevel();
    float SafetyHitHealthPer();
    // The needed trailer is unlocked and owned, and the skills allow the
    // goods kind.
    bool CheckGoodsIsEnable(const std::string& trailerTypeName, int goodsType, int dangerousLevel);
    template <class Goods>
    bool CheckGoodsIsEnable(Goods& goods) {
        const int type = static_cast<int>(goods.GoodsType());
        return CheckGoodsIsEnable(goods.trailerTypeName, type, goods.dangerousLevel);
    }

    void Awake() override;
};

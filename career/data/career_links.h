#pragma once
// The career data's calls into the subsystems around it (publisher,
// vehicles, shops, career menus and the later career managers).
//
// Each call goes through one replaceable function here, so the career data
// builds and runs before its neighbours are in place, and a test can stand
// in for a neighbour. A neighbour that lands sets its entry (or the entry's
// default below is changed to call it); an entry left unset does the
// documented default. Every default writes a plain log line, so what would
// have been shown or sent can be read from the debug log.
#include <functional>
#include <string>
#include <vector>

struct CNRewardDataUnit;

struct CareerLinks {
    // ---- publisher ----
    // Analytics event with a text label; the log line "Analytics {id}
    // {label}" is written in every case. Default: BWAnalyst::Event.
    static inline std::function<void(const std::string&, const std::string&)> analyticsEvent;
    // Online integer parameter. Default: BWAnalyst::GetIntValue.
    static inline std::function<int(const std::string&, int)> onlineInt;
    // The app's version text. Default: appVersion below.
    static inline std::function<std::string()> applicationVersion;
    static inline std::string appVersion = "2.3.0";
    // The platform information object's version, or false when that object
    // does not exist. Default: false.
    static inline std::function<bool(std::string&)> platformInfoVersion;

    // ---- vehicles and trailers (default: the scene's TruckConfig) ----
    static inline std::function<int()> bigTruckOwnCount;  // 0 without a catalogue
    static inline std::function<int()> trailOwnCount;     // 0 without a catalogue
    struct TrailerInfo {
        int unlockLevel = 0;
        bool owned = false;
    };
    // The trailer body of a name (the first body when none has it).
    // Without a catalogue: unlock level 0, owned.
    static inline std::function<TrailerInfo(const std::string&)> trailerByName;

    // ---- shops and items ----
    // The item id of a tool name. Default: the item table's fixed ids.
    static inline std::function<int(const std::string&)> itemId;
    static inline std::function<void()> openMoneyShop;  // free-money popup
    static inline std::function<void()> openCoinShop;   // free-premium popup

    // ---- career managers beside this one ----
    static inline std::function<int()> openCityCount;    // cities in the active stage
    static inline std::function<int()> ownGarageCount;   // garages over all cities
    static inline std::function<int()> inUseStaffCount;  // hired drivers in use
    static inline std::function<int()> staffCount;       // hired drivers in all
    // Career cities in which at least one hired driver is in use (the
    // company condition "已使用城市"). Default 0.
    static inline std::function<int()> inUseCityCount;
    // Names of the career cities whose unlock level is the level, in list order.
    static inline std::function<std::vector<std::string>(int)> cityNamesUnlockedAt;

    // ---- career menus ----
    // The warning popup's plain text pane. Default: log "Warning {text}".
    static inline std::function<void(const std::string&)> showWarningText;
    static inline std::function<void()> showCompanyUpgradePop;
    static inline std::function<void(int, int, const std::string&)> showCompanyReward;
    static inline std::function<void(const std::vector<CNRewardDataUnit>&, const std::string&)> showRewardList;
    static inline std::function<bool()> warningPopupShowing;  // default false
    static inline std::function<int()> menuGuideStep;         // default: the stored "MenuGuideStep"
    static inline std::function<void(float)> setCompensationLastVersion;
    // Refresh every money / premium-currency label.
    static inline std::function<void()> refreshMoneyLabels;
    static inline std::function<void()> refreshCoinLabels;
    // Navigation of the career menus; default: a log line naming the step.
    static inline std::function<void(const std::string&)> navigate;

    // Every entry back on its default (a test that stood in for a neighbour
    // leaves nothing behind).
    static void Reset();

    // ---- the calls the career code makes ----
    static void AnalyticsEvent(const std::string& eventId, const std::string& label);
    static int OnlineInt(const std::string& key, int defaultValue);
    static std::string ApplicationVersion();
    static bool PlatformInfoVersion(std::string& version);
    static int BigTruckOwnCount();
    static int TrailOwnCount();
    static TrailerInfo TrailerByName(const std::string& name);
    static int ItemId(const std::string& name);
    static void OpenMoneyShop();
    static void OpenCoinShop();
    static int OpenCityCount();
    static int OwnGarageCount();
    static int InUseStaffCount();
    static int StaffCount();
    static int InUseCityCount();
    static std::vector<std::string> CityNamesUnlockedAt(int level);
    static void ShowWarningText(const std::string& text);
    static void ShowCompanyUpgradePop();
    static void ShowCompanyReward(int money, int diamond, const std::string& text);
    static void ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& text);
    static bool WarningPopupShowing();
    static int MenuGuideStep();
    static void SetCompensationLastVersion(float version);
    static void RefreshMoneyLabels();
    static void RefreshCoinLabels();
    // Steps named by where they lead: "CloseCompanyUpgrade", "OpenStaffCenter",
    // "OpenTaskMapStaffManager", "OpenTaskMap", "HideTaskMap",
    // "CloseDailyMission", "HubStartButton".
    static void Navigate(const std::string& step);
};

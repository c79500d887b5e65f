#pragma once
// The player's profile as the vehicle, company and settings screens see it:
// the selected, shown and trailer vehicles, the company's name, logo and
// icon, the player's plate, traffic and controller settings, the level
// mode's stars and unlocks and the total play time.
//
// Nearly everything is a static property over the key-value store or the
// typed save store, read on every access and written (and saved) at once, so
// it works in any scene with or without an instance. Money and premium
// currency forward to the career profile, energy to the driver roster.
#include <string>

#include "framework/templates/singleton_component.h"
#include "vehicle/driver_data.h"

class DataManager : public Tarn::Template::SingletonComponent<DataManager> {
public:
    // ---- instance fields ----
    bool IsSoundOn = true;
    std::string currentLevelId;  // the level mode's current level

    // ---- static fields ----
    static inline std::string companyName;  // cache of "CompanyName"; empty = not read
    static inline float pEngrgy = -101.0f;

    // ---- instance properties (typed save store) ----
    // "isFirstInit", default true.
    bool isFirstInit() const;
    void SetIsFirstInit(bool value);
    // "currentTruckId": the level mode's vehicle; empty by default.
    std::string currentTruckId() const;
    void SetCurrentTruckId(const std::string& value);
    // "MissionStar_" + level id, default 0.
    int GetMissionStar(const std::string& levelId) const;
    void SetMissionStar(const std::string& levelId, int star);
    // "IsMissionUnlock_" + level id, default false.
    bool IsMissionUnlock(const std::string& levelId) const;
    void SetMissionUnlock(const std::string& levelId, bool unlock);
    // Nothing to do on the first run.
    void FirstDoSomething() {}

    // ---- vehicle selections ----
    // "SelectTruckID" / "SelectShowTruckID" (key-value store); default the id
    // of the catalogue's first vehicle, empty without a catalogue.
    static std::string SelectTruckID();
    static void SetSelectTruckID(const std::string& id);
    static std::string SelectShowTruckID();
    static void SetSelectShowTruckID(const std::string& id);
    // "SelectTruckBodyID" (typed save store); default the catalogue's first
    // trailer body, empty without one.
    static std::string SelectTruckBodyID();
    static void SetSelectTruckBodyID(const std::string& id);

    // ---- company ----
    static int LogoID();  // "CompanyLogoID" (typed), default 0
    static void SetLogoID(int id);
    static int iconID();  // "CompanyIconID" (typed), default 0
    static void SetIconID(int id);
    // "CompanyName" (key-value store), read while the cache is empty.
    static std::string CompanyName();
    static void SetCompanyName(const std::string& name);
    // "CompanyName" (typed save store): an older copy nothing reads.
    static std::string CompanyNameOld();
    static void SetCompanyNameOld(const std::string& name);
    // "PlayerLinenseNumber" (typed), default "京A·88888".
    static std::string PlayerLinenseNumber();
    static void SetPlayerLinenseNumber(const std::string& number);

    // ---- settings ----
    static int TrafficCarDensity();  // "TrafficCarDensity" (typed), default 0
    static void SetTrafficCarDensity(int density);
    static bool OpenTrafficCar();  // "OpenTrafficCar" (typed), default true
    static void SetOpenTrafficCar(bool open);
    // "MobileControllerType" (key-value): 0 touch buttons, 1 tilt, 2 wheel.
    static int MobileControllerType();
    static void SetMobileControllerType(int type);

    // ---- play time ----
    // "GameTotalTime" (typed), seconds; setting it refreshes the money labels.
    static float TotalTime();
    static void SetTotalTime(float seconds);

    // ---- forwarded ----
    // The career money; written truncated towards zero.
    static float PlayerMoney();
    static void SetPlayerMoney(float money);
    // The career premium currency; writing refreshes every coin label.
    static int PlayerCoins();
    static void SetPlayerCoins(int coins);
    // The main driver's energy; 100 without a roster or a main driver.
    // Writing clamps to 0..100 and does nothing without a main driver.
    static float PlayerEngrgy();
    static void SetPlayerEngrgy(float energy);
    static constexpr float PlayerEngrgyMax() { return DriverData::kMaxEngrgy; }
    // The duration of the rest event.
    static constexpr float PlayerEnergyMaxTime() { return 90.0f; }

protected:
    void OnWake() override;
};

#pragma once
// The version migration: at start, once per change of app version, players
// coming from versions before 2 have their store wiped, keeping only
// experience, money, premium currency and the privacy consent.
#include <string>

#include "platform/core/behaviour.h"

class UserUpgradeDataManager : public Platform::Behaviour {
public:
    // "UserLastVersion", default "0"; setting stores at once.
    static std::string UserLastVersion();
    static void SetUserLastVersion(const std::string& version);

    // The stored last version belongs to a player of a version before 2.
    static bool IsOldPlayer();
    // Wipes the store, keeping experience, money, premium currency and the
    // privacy consent "HavePrivacty".
    static void OldPlayerDataChange();
    // Migrates when the app version changed, then stores it.
    // The app's version text.
    static constexpr const char* kApplicationVersion = "2.3.0";
    static inline std::string applicationVersion = kApplicationVersion;
    static void CheckUpgrade();
    // Migrates an old player without looking at the current version.
    static void CheckData();

    // The leading decimal number of a version text ("2.3.0" reads 2.3);
    // false when the text does not start with one.
    static bool ReadVersionNumber(const std::string& text, double& value);

    void Start() override { CheckUpgrade(); }
};

/*
 * Checks the player's saved settings: each one is written through a static or instance accessor,
 * looked up directly in the store that should hold it, and read back after Restart has reopened
 * both stores. PlayerPrefs and SaveStore are separate key spaces, so the tests pin down which of
 * them owns a key as well as the value. Further tests cover accessors that hand over to other
 * classes: money and coins go to the career profile, energy goes to the main driver of the roster,
 * and logo ids select numbered textures.
 */
#include "vehicle/data_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/data/cn_player_data_manager.h"
#include "platform/ui/sprite.h"
#include "vehicle/driver_manager.h"
#include "vehicle/logo_data_manager.h"
#include "vehicle_fixture.h"

using Platform::PlayerPrefs;
using Platform::SaveStore;

namespace {

class DataManagerTest : public VehicleTest::VehicleFixture {
protected:
    // Closes and reopens both stores, as a new run does.
    static void Restart() {
        PlayerPrefs::Reload();
        SaveStore::Reload();
        // The name is cached in a static that outlives a reload of the stores. Left filled, it
        // would answer the next CompanyName call from memory and hide a name that was never saved.
        DataManager::companyName.clear();
    }
};

TEST_F(DataManagerTest, AFreshProfile) {
    EXPECT_TRUE(DataManager::OpenTrafficCar());
    EXPECT_EQ(DataManager::TrafficCarDensity(), 0);
    EXPECT_EQ(DataManager::MobileControllerType(), 0);
    EXPECT_EQ(DataManager::PlayerLinenseNumber(), "京A·88888");
    EXPECT_EQ(DataManager::LogoID(), 0);
    EXPECT_EQ(DataManager::iconID(), 0);
    EXPECT_EQ(DataManager::CompanyName(), "");
    EXPECT_FLOAT_EQ(DataManager::TotalTime(), 0.0f);
    // Without a catalogue the selections are empty.
    EXPECT_EQ(DataManager::SelectTruckID(), "");
    EXPECT_EQ(DataManager::SelectTruckBodyID(), "");
}

TEST_F(DataManagerTest, SelectionsDefaultToTheCatalogueWithoutStoringIt) {
    // The fallback is the first entry of each list: "1" out of "1" and "2" for both truck
    // selections, and the sole body "101".
    Catalogue({Truck("1"), Truck("2")}, {Body("101", "平板", 0)});
    EXPECT_EQ(DataManager::SelectTruckID(), "1");
    EXPECT_EQ(DataManager::SelectShowTruckID(), "1");
    EXPECT_EQ(DataManager::SelectTruckBodyID(), "101");
    // Reading a default must not write it. If a getter stored its fallback, the profile would look
    // as if the player had chosen that truck.
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectTruckID"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectShowTruckID"));
    EXPECT_FALSE(SaveStore::KeyExists("SelectTruckBodyID"));
}

// Each value is kept in its store at once and read back by a new run.
struct StoredValue {
    const char* key;
    // True when the key belongs in SaveStore, false for PlayerPrefs. The loop tests both stores,
    // so a value written to the wrong one, or to both, fails.
    bool typedStore;
    std::function<void()> write;
    // Returns the result of the comparison instead of the value, which lets strings, integers,
    // floats and flags share one table.
    std::function<bool()> readBack;
};

TEST_F(DataManagerTest, EveryValueIsSavedAtOnceInItsStore) {
    // Mission and current-truck values are reached through an instance, so their rows capture this
    // pointer. The component stays alive across Restart, which touches only the stores and the
    // cached name.
    DataManager* profile = Platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // A row proves something only if its value differs from the default. OpenTrafficCar therefore
    // writes false, because a fresh profile answers true, and the density writes 2 against a
    // default of 0.
    const StoredValue values[] = {
        {"SelectTruckID", false, [] { DataManager::SetSelectTruckID("7"); }, [] { return DataManager::SelectTruckID() == "7"; }},
        {"SelectShowTruckID", false, [] { DataManager::SetSelectShowTruckID("8"); },
         [] { return DataManager::SelectShowTruckID() == "8"; }},
        {"SelectTruckBodyID", true, [] { DataManager::SetSelectTruckBodyID("103"); },
         [] { return DataManager::SelectTruckBodyID() == "103"; }},
        {"CompanyLogoID", true, [] { DataManager::SetLogoID(9); }, [] { return DataManager::LogoID() == 9; }},
        {"CompanyIconID", true, [] { DataManager::SetIconID(12); }, [] { return DataManager::iconID() == 12; }},
        {"PlayerLinenseNumber", true, [] { DataManager::SetPlayerLinenseNumber("粤B·12345"); },
         [] { return DataManager::PlayerLinenseNumber() == "粤B·12345"; }},
        {"TrafficCarDensity", true, [] { DataManager::SetTrafficCarDensity(2); },
         [] { return DataManager::TrafficCarDensity() == 2; }},
        {"OpenTrafficCar", true, [] { DataManager::SetOpenTrafficCar(false); }, [] { return !DataManager::OpenTrafficCar(); }},
        {"MobileControllerType", false, [] { DataManager::SetMobileControllerType(2); },
         [] { return DataManager::MobileControllerType() == 2; }},
        {"GameTotalTime", true, [] { DataManager::SetTotalTime(3600.5f); }, [] { return DataManager::TotalTime() == 3600.5f; }},
        {"MissionStar_L3", true, [profile] { profile->SetMissionStar("L3", 2); },
         [profile] { return profile->GetMissionStar("L3") == 2; }},
        {"IsMissionUnlock_L3", true, [profile] { profile->SetMissionUnlock("L3", true); },
         [profile] { return profile->IsMissionUnlock("L3"); }},
        {"currentTruckId", true, [profile] { profile->SetCurrentTruckId("5"); },
         [profile] { return profile->currentTruckId() == "5"; }},
    };
    for (const StoredValue& v : values) {
        SCOPED_TRACE(v.key);
        v.write();
        EXPECT_EQ(SaveStore::KeyExists(v.key), v.typedStore);
        EXPECT_EQ(PlayerPrefs::HasKey(v.key), !v.typedStore);
        // The store checks come before the reload and the read comes after it, so readBack has to
        // get its value from what was saved.
        Restart();
        EXPECT_TRUE(v.readBack());
    }
}

TEST_F(DataManagerTest, TheTwoCompanyNamesAreIndependent) {
    DataManager::SetCompanyName("远途物流");
    DataManager::SetCompanyNameOld("旧名");
    Restart();
    EXPECT_EQ(DataManager::CompanyName(), "远途物流");
    EXPECT_EQ(DataManager::CompanyNameOld(), "旧名");
    // Both names use the key "CompanyName", one in each store. Moving either accessor to the other
    // store would make the two names overwrite each other.
    EXPECT_EQ(PlayerPrefs::GetString("CompanyName"), "远途物流");
    EXPECT_EQ(SaveStore::Load<std::string>("CompanyName", ""), "旧名");
}

TEST_F(DataManagerTest, AnEmptyCompanyNameIsReadAgainOnEveryAccess) {
    EXPECT_EQ(DataManager::CompanyName(), "");
    PlayerPrefs::SetString("CompanyName", "甲");
    // An empty cache counts as not yet read, so this call goes to the store and keeps what it
    // finds. From here on a direct write to the store goes unnoticed until companyName is cleared.
    EXPECT_EQ(DataManager::CompanyName(), "甲");
    PlayerPrefs::SetString("CompanyName", "乙");  // a name once read stays cached
    EXPECT_EQ(DataManager::CompanyName(), "甲");
}

TEST_F(DataManagerTest, WakeClearsTheFirstRunFlag) {
    EXPECT_FALSE(SaveStore::KeyExists("isFirstInit"));
    // No frame is run after this line, so the flag has to be cleared while the component is being
    // added.
    DataManager* profile = Platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_FALSE(profile->isFirstInit());
    // The fallback passed here is true, so a result of false can only come from a stored value.
    EXPECT_FALSE(SaveStore::Load<bool>("isFirstInit", true));
    EXPECT_TRUE(profile->IsSoundOn);
}

TEST_F(DataManagerTest, MoneyAndCoinsForwardToTheCareerProfile) {
    EXPECT_FLOAT_EQ(DataManager::PlayerMoney(), 5000.0f);
    EXPECT_EQ(DataManager::PlayerCoins(), 20);
    // Money is a float here and an integer in the career profile. The fraction is cut towards
    // zero: 1234.9 becomes 1234 and -3.7 becomes -3, where rounding down would give -4.
    DataManager::SetPlayerMoney(1234.9f);
    EXPECT_EQ(CNPlayerDataManager::Money(), 1234);
    DataManager::SetPlayerMoney(-3.7f);
    EXPECT_EQ(CNPlayerDataManager::Money(), -3);
    DataManager::SetPlayerCoins(77);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 77);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 77);
}

TEST_F(DataManagerTest, EnergyWithoutARosterIsFull) {
    EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), 100.0f);
    // With no roster there is no driver to hold the value. The write is dropped, the getter keeps
    // answering 100, and the empty dump shows that nothing reached SaveStore.
    DataManager::SetPlayerEngrgy(30.0f);
    EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), 100.0f);
    EXPECT_TRUE(SaveStore::Dump().empty());
}

TEST_F(DataManagerTest, EnergyWritesAreClampedIntoTheMainDriver) {
    DriverManager* roster = Platform::GameObject::Create("Drivers")->AddComponent<DriverManager>();
    // One driver per line, fields split by semicolons. The first field, with its leading zero,
    // becomes part of the save key, as in "DriverKey01Energy".
    roster->CreateRoster("01;0;a;b\n02;0;c;d");
    Frame();
    // Energy is limited to 0 to 100 before it is stored: 150 becomes 100, -5 becomes 0 and 42.5
    // passes unchanged. Only the first element spells out the pair type, from which the braced
    // ones take theirs.
    for (auto [written, stored] : {std::pair{150.0f, 100.0f}, {-5.0f, 0.0f}, {42.5f, 42.5f}}) {
        DataManager::SetPlayerEngrgy(written);
        // The fallback of -1 lies outside the valid range, so a missing key cannot pass for a
        // stored 0.
        EXPECT_FLOAT_EQ(SaveStore::Load<float>("DriverKey01Energy", -1.0f), stored);
        EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), stored);
    }
    EXPECT_FALSE(SaveStore::KeyExists("DriverKey02Energy"));
}

TEST_F(DataManagerTest, LogoTexturesAreNumberedFromOne) {
    // Ids count from 0 while resource names count from 01 with two digits: id 9 loads "10", id 0
    // loads "01" and icon id 11 loads "12".
    auto tenth = Platform::Texture::Create("logo10", 64, 64);
    Platform::Resources::Register("Logo/Truck/10", tenth);
    auto first = Platform::Texture::Create("logo01", 64, 64);
    Platform::Resources::Register("Logo/Truck/01", first);
    EXPECT_EQ(LogoDataManager::GetTruckTexture(9), tenth);
    EXPECT_EQ(LogoDataManager::GetUITexture(0), first);
    auto icon = Platform::Texture::Create("icon12", 64, 64);
    Platform::Resources::Register("Icon/12", icon);
    EXPECT_EQ(LogoDataManager::GetUIIconTexture(11), icon);

    // The ids are set before the component exists. After one frame it must have picked them up and
    // loaded the matching texture by itself.
    DataManager::SetLogoID(9);
    DataManager::SetIconID(4);
    LogoDataManager* logos = Platform::GameObject::Create("Logos")->AddComponent<LogoDataManager>();
    Frame();
    EXPECT_EQ(logos->logoID, 9);
    EXPECT_EQ(logos->iconID, 4);
    EXPECT_EQ(logos->logoTexture, tenth);
}

}  // namespace

/*
 * Checks what one vehicle record stores, derives and paints. Fuel and health, ownership, colours
 * and the plate are kept in PlayerPrefs under a prefix joined to the vehicle id, so two record
 * objects with the same id see the same values, and Reopened relies on that to stand for a later
 * run. Other tests cover refuelling and repair amounts, display names, model look-up, and how
 * stored colours go to shared materials and back. Equipment ownership also depends on which
 * vehicle is selected.
 */
#include "vehicle/truck_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/material.h"
#include "platform/ui/text.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/bus_path_text.h"
#include "vehicle/license_number_text.h"
#include "vehicle/truck_equip_data.h"
#include "vehicle_fixture.h"

using Platform::Color;
using Platform::Debug;
using Platform::PlayerPrefs;
using Platform::Resources;

namespace {

class TruckDataTest : public VehicleTest::VehicleFixture {};

// A second record object for the same vehicle, as a later run sees it.
std::shared_ptr<TruckData> Reopened(const TruckData& t) {
    PlayerPrefs::Reload();
    auto again = std::make_shared<TruckData>(t);
    // The copy brings the live fuel and health with it. Zeroing them means that a 57.5 seen after
    // Init can only have come from storage.
    again->fuel = again->health = 0.0f;
    return again;
}

TEST_F(TruckDataTest, StateTextRoundTripsAndIsCappedAtTheMaxima) {
    auto t = Truck("7");
    t->Init();
    EXPECT_FLOAT_EQ(t->fuel, 100.0f);
    EXPECT_FLOAT_EQ(t->health, 100.0f);
    t->fuel = 57.5f;
    t->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("TruckData7"), "57.5;100");
    EXPECT_EQ(t->data, "57.5;100");

    auto again = Reopened(*t);
    again->Init();
    EXPECT_FLOAT_EQ(again->fuel, 57.5f);
    EXPECT_FLOAT_EQ(again->health, 100.0f);

    // Init reads the text again on the same object. 180 is cut to the maximum of 100, while 20.25
    // lies below it and stays.
    PlayerPrefs::SetString("TruckData7", "180;20.25");
    again->Init();
    EXPECT_FLOAT_EQ(again->fuel, 100.0f);  // capped at maxFuel
    EXPECT_FLOAT_EQ(again->health, 20.25f);
}

TEST_F(TruckDataTest, BrokenStateTextsLeaveTheMaxima) {
    for (const char* stored : {"42", "", "abc;def", "12;x"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("TruckData3", stored);
        auto t = Truck("3");
        // Differs from the usual 100, so 300 shows that the fallback is this record's own maximum.
        // For "12;x" the readable 12 is thrown away too: one bad half rejects the whole text.
        t->maxFuel = 300.0f;
        t->Init();
        EXPECT_FLOAT_EQ(t->fuel, 300.0f);
        EXPECT_FLOAT_EQ(t->health, 100.0f);
    }
    EXPECT_TRUE(Debug::HistoryContains("unreadable state \"12;x\" under TruckData3"));
}

TEST_F(TruckDataTest, VehicleOneIsAlwaysOwned) {
    auto one = Truck("1");
    one->SetHaveBuy(false);
    // The -1 default proves that 0 was really written; HaveBuy answers true for id "1" in spite of
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("TruckHaveBuy1", -1), 0);
    EXPECT_TRUE(one->HaveBuy());

    auto other = Truck("11");
    EXPECT_FALSE(other->HaveBuy());
    other->SetHaveBuy(true);
    EXPECT_EQ(PlayerPrefs::GetInt("TruckHaveBuy11"), 1);
    EXPECT_TRUE(Reopened(*other)->HaveBuy());
}

// One stored colour: its key prefix, the getter and setter that use it, and the member holding the
// colour given when nothing valid is stored.
struct ColourKey {
    const char* key;
    std::function<Color(const TruckData&)> get;
    std::function<void(TruckData&, const Color&)> set;
    Color TruckData::*defaultField;
};

TEST_F(TruckDataTest, ColoursAreStoredAsFourComponentsJoinedByColons) {
    // Names and keys do not line up: BodyColor is stored under TruckBodyColor and falls back to
    // iconDefaultColor, while truckBodyColor uses CarBodyColor and bodyDefaultColor.
    const ColourKey keys[] = {
        {"CarBodyColor", &TruckData::truckBodyColor, &TruckData::SetTruckBodyColor, &TruckData::bodyDefaultColor},
        {"TruckHeadColor", &TruckData::HeadColor, &TruckData::SetHeadColor, &TruckData::headDefaultColor},
        {"TruckBodyColor", &TruckData::BodyColor, &TruckData::SetBodyColor, &TruckData::iconDefaultColor},
        {"TruckWordColor", &TruckData::WordColor, &TruckData::SetWordColor, &TruckData::wordDefaultColor},
        {"BodyLicenseColor", &TruckData::BodyLicenseColor, &TruckData::SetBodyLicenseColor,
         &TruckData::bodyLicenseDefaultColor},
    };
    const Color authored{0.2f, 0.4f, 0.6f, 1.0f};
    for (const ColourKey& k : keys) {
        SCOPED_TRACE(k.key);
        auto t = Truck("5");
        (*t).*k.defaultField = authored;
        EXPECT_EQ(k.get(*t), authored);

        k.set(*t, Color(0.5f, 0.25f, 1.0f, 0.75f));
        EXPECT_EQ(PlayerPrefs::GetString(std::string(k.key) + "5"), "0.5:0.25:1:0.75");
        EXPECT_EQ(k.get(*Reopened(*t)), Color(0.5f, 0.25f, 1.0f, 0.75f));

        // Three components instead of four make the text invalid as a whole, so the authored
        // default returns rather than a half-read red.
        PlayerPrefs::SetString(std::string(k.key) + "5", "1:0:0");
        EXPECT_EQ(k.get(*t), authored);
    }
    // A fresh record's plate colour is white; the other defaults are authored.
    EXPECT_EQ(Truck("9")->BodyLicenseColor(), Color::white);
}

TEST_F(TruckDataTest, PlateDefaultsToTheIdAndIsShownWithoutSeparators) {
    auto t = Truck("12");
    // The default number is "0000" put before the id, not padding to a fixed width: "12" gives six
    // digits and "3" gives five.
    EXPECT_EQ(t->LicenseNumber(), "京;A;·000012");
    EXPECT_EQ(t->LicenseNumberShow(), "京A·000012");
    EXPECT_EQ(Truck("3")->LicenseNumberShow(), "京A·00003");

    t->SetLicenseNumber("沪;B;·12345");
    EXPECT_EQ(PlayerPrefs::GetString("TruckLicenseNumber12"), "沪;B;·12345");
    EXPECT_EQ(Reopened(*t)->LicenseNumberShow(), "沪B·12345");
}

TEST_F(TruckDataTest, FuelAndHealthNeverGoBelowZero) {
    auto t = Truck("2");
    t->Init();
    t->ReduceFuel(100000.0f);  // fuelPerKM 8: 100000 / 100000 * 8 * 0.5
    EXPECT_FLOAT_EQ(t->fuel, 96.0f);
    // The same formula asks for 4000 here with 96 left, and the result stops at zero, where
    // CarCanMove turns false.
    t->ReduceFuel(1e8f);
    EXPECT_FLOAT_EQ(t->fuel, 0.0f);
    EXPECT_FALSE(t->CarCanMove());
    t->ReduceHealth(30.0f);
    EXPECT_FLOAT_EQ(t->health, 70.0f);
    t->ReduceHealth(500.0f);
    EXPECT_FLOAT_EQ(t->health, 0.0f);
}

TEST_F(TruckDataTest, DerivedValues) {
    auto t = Truck("2");
    t->maxFuel = 200.0f;
    t->fuel = 150.0f;
    t->health = 60.0f;
    t->repairPayUnit = 3.0f;
    t->LoadCapacity = 2.0f;
    // The amounts work on what is missing: 200 - 150 = 50 fuel, and 100 - 60 = 40 health, which at
    // 3 a point costs 120.
    EXPECT_FLOAT_EQ(t->MaxFuelTime(), 50.0f);
    EXPECT_FLOAT_EQ(t->MaxFuelMoney(), 50.0f * 5.68f);
    EXPECT_FLOAT_EQ(t->MaxHealthTime(), 40.0f);
    EXPECT_FLOAT_EQ(t->MaxHealthMoney(), 120.0f);
    EXPECT_FLOAT_EQ(t->LoadCapacityTime(), 1200.0f);
    // While a job runs, its own load time applies.
    auto* jobs = Platform::GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
    jobs->jobDataObject->jobKey = "job";
    jobs->jobDataObject->jobsData = std::make_shared<JobsDataUnit>();
    jobs->jobDataObject->jobsData->loadTime = 90.0f;
    // The job's 90 replaces the 1200 worked out from the capacity, for loading and unloading
    // alike.
    EXPECT_FLOAT_EQ(t->LoadCapacityTime(), 90.0f);
    EXPECT_FLOAT_EQ(t->UnloadCapacityTime(), 90.0f);
    EXPECT_FLOAT_EQ(t->TruckValue(TruckData::ValueType::CarryingCapacity), 2.0f);
    EXPECT_FLOAT_EQ(t->TruckValue(TruckData::ValueType::Speed), 100.0f);
}

TEST_F(TruckDataTest, DisplayTables) {
    using VT = TruckData::ValueType;
    EXPECT_EQ(TruckData::GetCarName(TCCarType::Economic), "经济型");
    EXPECT_EQ(TruckData::GetCarName(TCCarType::Truck), "货车");
    EXPECT_EQ(TruckData::GetCarName(TCCarType::Count), "");
    EXPECT_EQ(TruckData::TruckTypeName(TruckData::TruckTypeValue::QianYinChe), "牵引车");
    EXPECT_EQ(TruckData::TruckTypeName(TruckData::TruckTypeValue::COUNT), "");
    EXPECT_EQ(TruckData::ValueTypeName(VT::HorsePower), "马力");
    EXPECT_EQ(TruckData::ValueTypeUnitName(VT::Speed), "公里/时");
    EXPECT_FLOAT_EQ(TruckData::ValueTypeMaxValue(VT::Speed), 200.0f);
    EXPECT_FLOAT_EQ(TruckData::ValueTypeMaxValue(static_cast<VT>(9)), 100.0f);
}

TEST_F(TruckDataTest, MissingModelIsLoggedWithTheTitle) {
    auto t = Truck("4");
    t->title = "测试卡车";
    t->prefabName = "nowhere";
    EXPECT_EQ(t->prefab(), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("测试卡车没有找到车辆预制路径"));

    auto model = std::make_shared<Platform::Asset>();
    // The same record finds the model once it is registered, so an earlier miss is not remembered.
    // The path is "Cars/" plus prefabName.
    Resources::Register("Cars/nowhere", model);
    EXPECT_EQ(t->prefab(), model);
}

// A plate text that counts its redraws.
class CountingPlate : public LicenseNumberText {
public:
    int redraws = 0;
    void Reflash() override {
        ++redraws;
        // The base redraw must still run, since the test also checks the label text it fills in.
        LicenseNumberText::Reflash();
    }
};
class CountingSign : public BusPathText {
public:
    int redraws = 0;
    void Reflash() override { ++redraws; }
};

TEST_F(TruckDataTest, ReadMaterialColorPaintsTheSharedMaterialsAndRedrawsTexts) {
    auto head = std::make_shared<Platform::Material>("head");
    auto mirror = std::make_shared<Platform::Material>("mirror");
    auto icon = std::make_shared<Platform::Material>("icon");
    Resources::Register("Bus/Materials/head", head);
    auto t = Truck("6");
    t->headMaterialName = "head";
    t->headOtherMaterials = {mirror};
    t->iconMaterial = icon;
    t->SetHeadColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    t->SetBodyColor(Color(0.0f, 0.0f, 1.0f, 1.0f));

    auto* holder = Platform::GameObject::Create("Plate");
    auto* label = holder->AddComponent<Platform::Text>();
    auto* plate = holder->AddComponent<CountingPlate>();
    plate->text = label;
    plate->licenseNumber = "京A·00006";
    auto* sign = Platform::GameObject::Create("Sign")->AddComponent<CountingSign>();

    // Stored colours go out to the materials: head and mirror both take the head colour, the icon
    // the body colour. The test hands the record no pointer to plate or sign, yet both are redrawn
    // once.
    t->ReadMaterialColor();
    EXPECT_EQ(head->color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(mirror->color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(icon->color, Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(plate->redraws, 1);
    EXPECT_EQ(label->text(), "京A·00006");
    EXPECT_EQ(sign->redraws, 1);

    head->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    // The opposite direction: the material's present colour is read and replaces the stored red.
    t->SaveMaterialColor();
    EXPECT_EQ(PlayerPrefs::GetString("TruckHeadColor6"), "0:1:0:1");
}

TEST_F(TruckDataTest, HeadMaterialFallsBackToTheDefaultMaterial) {
    auto fallback = std::make_shared<Platform::Material>("fallback");
    auto t = Truck("6");
    t->headMaterialName = "missing";
    t->bodyMaterialName = "missing";
    t->defaultColorMaterial = fallback;
    EXPECT_EQ(t->headMaterial(), fallback);
    EXPECT_EQ(t->GetColorMaterial(TruckData::TruckPart::CompanyWord), fallback);
    // The body has no such fallback, so its material can be null, and ReadMaterialColor below has
    // to cope with that.
    EXPECT_EQ(t->bodyMaterial(), nullptr);
    t->SetHeadColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    t->ReadMaterialColor();
    EXPECT_EQ(fallback->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(TruckDataTest, EquipmentIsOwnedPerSelectedVehicle) {
    TruckEquipData tv;
    tv.id = "2";
    DataManager::SetSelectTruckID("15");
    tv.SetHaveBuy(true);
    EXPECT_EQ(PlayerPrefs::GetInt("TruckHaveEquipBuy15equip2"), 1);
    EXPECT_TRUE(tv.HaveBuy());
    DataManager::SetSelectTruckID("16");
    // The key joins the selected vehicle's id with the equipment's id, so the same object answers
    // differently once "16" is selected.
    EXPECT_FALSE(tv.HaveBuy());

    tv.data = "3";
    tv.SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("TruckData2"), "3");
}

}  // namespace

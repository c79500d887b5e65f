// The shipped vehicle tables: every row is read, no field falls back to a
// default, and the values make sense for each vehicle class.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "framework/utilities/design_table.h"
#include "platform/core/resources.h"
#include "vehicle/driver_manager.h"
#include "vehicle/truck_data_table.h"
#include "vehicle_fixture.h"

using Platform::Debug;

namespace {

class ShippedVehicleDataTest : public VehicleTest::VehicleFixture {
protected:
    // The table's lines that hold anything.
    static size_t Lines(const char* path) {
        auto asset = Platform::Resources::LoadText(path);
        EXPECT_NE(asset, nullptr) << path;
        if (!asset) return 0;
        size_t count = 0;
        for (const std::string& line : DesignTable::Split(DesignTable::Normalise(asset->text), '\n'))
            if (!line.empty()) ++count;
        return count;
    }
    static void ExpectQuietLog() {
        for (const std::string& line : Debug::History()) ADD_FAILURE() << "logged while reading: " << line;
    }
};

TEST_F(ShippedVehicleDataTest, TheCatalogueReadsCleanly) {
    const auto& trucks = TruckDataTable::ShippedTrucks();
    const auto& bodies = TruckDataTable::ShippedBodies();
    ExpectQuietLog();
    EXPECT_EQ(trucks.size(), Lines(TruckDataTable::kTruckTablePath));
    EXPECT_EQ(bodies.size(), Lines(TruckDataTable::kBodyTablePath));
    ASSERT_FALSE(trucks.empty());
    ASSERT_FALSE(bodies.empty());

    // Vehicle "1" comes first; the first trailer is free, so both are owned from the start.
    EXPECT_EQ(trucks.front()->id, "1");
    EXPECT_TRUE(trucks.front()->HaveBuy());
    EXPECT_TRUE(bodies.front()->HaveBuy());

    // Vehicle and trailer ids share the "TruckData" + id key space.
    std::set<std::string> ids;
    for (const auto& t : trucks) EXPECT_TRUE(ids.insert(t->id).second) << "vehicle id " << t->id;
    for (const auto& b : bodies) EXPECT_TRUE(ids.insert(b->id).second) << "trailer id " << b->id;
    std::set<std::string> names;
    for (const auto& b : bodies) EXPECT_TRUE(names.insert(b->name).second) << "trailer name " << b->name;
}

TEST_F(ShippedVehicleDataTest, EveryClassIsPresentWithSensibleValues) {
    using VT = TruckData::ValueType;
    std::map<TCCarType, int> perClass;
    for (const auto& t : TruckDataTable::ShippedTrucks()) {
        SCOPED_TRACE(t->id + " " + t->title);
        ++perClass[t->type];
        EXPECT_FALSE(t->title.empty());
        EXPECT_FALSE(t->prefabName.empty());
        EXPECT_EQ(t->showState, 0);  // buyable in the shop
        EXPECT_GE(t->unlockLevel, 0);
        EXPECT_LE(t->unlockLevel, 11);
        EXPECT_TRUE(t->payValue > 0 || t->goldValue > 0 || t->id == "1");
        EXPECT_GE(t->maxDistance, 300.0f);
        EXPECT_GT(t->qibuMoney, 0);
        EXPECT_GT(t->kmMoney, 0);
        EXPECT_GE(t->minPassengerCount, 1);
        EXPECT_LE(t->minPassengerCount, t->maxPassengerCount);
        EXPECT_FLOAT_EQ(t->maxHealth, 100.0f);
        // The scales of the shop's value chart.
        EXPECT_LE(t->weight, TruckData::ValueTypeMaxValue(VT::Weight));
        EXPECT_LE(t->maxFuel, TruckData::ValueTypeMaxValue(VT::Fuel));
        EXPECT_LE(t->LoadCapacity, TruckData::ValueTypeMaxValue(VT::CarryingCapacity));
        EXPECT_NE(t->headMaterial(), nullptr);
        EXPECT_NE(t->iconMaterial, nullptr);
        EXPECT_NE(t->truckSprite, nullptr);

        if (t->type == TCCarType::Truck) {
            EXPECT_GE(t->LoadCapacity, 3.0f);
            EXPECT_LE(t->maxPassengerCount, 2);
        } else {
            EXPECT_LT(t->LoadCapacity, 10.0f);
            // Only goods trucks count as big vehicles.
            EXPECT_EQ(t->truckSize, TruckData::TruckSize::Small);
        }
        if (t->type == TCCarType::Bus) {
            EXPECT_GE(t->maxPassengerCount, 20);
        }
        if (t->type == TCCarType::SuperCar) {
            EXPECT_EQ(t->maxPassengerCount, 1);
        }
    }
    for (int c = static_cast<int>(TCCarType::Economic); c <= static_cast<int>(TCCarType::Truck); ++c)
        EXPECT_GT(perClass[static_cast<TCCarType>(c)], 0) << TruckData::GetCarName(static_cast<TCCarType>(c));
}

TEST_F(ShippedVehicleDataTest, TheRosterReadsCleanlyAndStartsWithAFreeDriver) {
    DriverManager* roster = Platform::GameObject::Create("Drivers")->AddComponent<DriverManager>();
    auto table = Platform::Resources::LoadText(DriverManager::kRosterTablePath);
    ASSERT_NE(table, nullptr);
    // Every figure is named; here each name has a template.
    Platform::GameObject* figure = Platform::GameObject::Create("figure");
    roster->CreateRoster(table->text, [&](const std::string&) { return figure; });
    ExpectQuietLog();
    EXPECT_EQ(roster->driverDataList.size(), Lines(DriverManager::kRosterTablePath));
    ASSERT_GE(roster->driverDataList.size(), 2u);
    // A fresh profile seats driver 0, who must be owned.
    EXPECT_TRUE(roster->driverDataList[0]->HaveBuy());
    std::set<std::string> keys;
    for (const auto& d : roster->driverDataList) EXPECT_TRUE(keys.insert(d->keyID).second) << d->keyID;
}

TEST_F(ShippedVehicleDataTest, BrokenRowsAndFieldsAreLogged) {
    const std::string good = "9;好车;3;1;7;0;0;0;1;800;300;8;200;50;1人;0;0;40;8.5;100;25;0;3;1;0;1;1;p;h;d;b;i;w;"
                             "1:1:1:1;1:1:1:1;1:1:1:1;1:1:1:1;1:1:1:1;;s;t";
    std::string bad = good;
    bad.replace(0, 2, "8;");
    bad.replace(bad.find(";3;1;7;"), 7, ";9;1;7;");    // truck kind out of range
    bad.replace(bad.find(";800;"), 5, ";far;");        // range not a number
    bad.replace(bad.find(";1:1:1:1;1:1"), 8, ";1:0:0");  // a three-part colour
    const auto trucks = TruckDataTable::ReadTrucks(good + "\r\n" + bad + "\n;x\n1;2;3");
    ASSERT_EQ(trucks.size(), 2u);
    EXPECT_EQ(trucks[1]->truckType, TruckData::TruckTypeValue::QingKa);
    EXPECT_FLOAT_EQ(trucks[1]->maxDistance, 0.0f);
    EXPECT_EQ(trucks[1]->headDefaultColor, Platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Debug::HistoryContains("TruckData 8: field 2 \"9\""));
    EXPECT_TRUE(Debug::HistoryContains("TruckData 8: field 9 \"far\""));
    EXPECT_TRUE(Debug::HistoryContains("TruckData 8: field 33 \"1:0:0\""));
    EXPECT_TRUE(Debug::HistoryContains("row 4 has 3 fields of 41"));
    EXPECT_TRUE(trucks[0]->headOtherMaterials.empty());
    // Materials with the same name are one shared record.
    EXPECT_EQ(trucks[0]->headMaterial(), trucks[1]->headMaterial());
}

}  // namespace

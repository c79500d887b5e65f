/*
 * Reads semicolon-separated truck and trailer rows, first from text built in the tests and then
 * from the tables kept as resources. ReadTrucks and ReadTrailers take a string and return the
 * usable rows, so they need no object. ReadAll works on a config whose three text fields must be
 * filled first, and puts the rows into its lists.
 */
#include "customisation/shop/new_truck_config.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/debug.h"
#include "platform/core/resources.h"

namespace {

const std::string kTruck = "1;赤骥;T5;0;0;380;100;40;30;600;6×4;0.6;0.7;0.6;0.6;0.7";

TEST(NewTruckConfigTest, CarriageReturnsKeepEveryRowAndStayInTheLastTextColumn) {
    const auto trucks = NewTruckConfig::ReadTrucks(kTruck + "\r\n" + kTruck + "\r\n");
    ASSERT_EQ(trucks.size(), 2u);
    EXPECT_FLOAT_EQ(trucks[1].xuhang, 0.7f);
    EXPECT_EQ(trucks[0].pinpai, "赤骥");
    EXPECT_EQ(trucks[0].qudong, "6×4");
    const auto trailers = NewTruckConfig::ReadTrailers("101;平板;0;0;钢材\r\n102;厢式;1;50000;百货\r\n");
    ASSERT_EQ(trailers.size(), 2u);
    // The carriage return stays because it belongs to the last text column.
    EXPECT_EQ(trailers[0].desc, "钢材\r");
    EXPECT_EQ(trailers[1].moneyOpen, 50000);
}

TEST(NewTruckConfigTest, ShortOrBadRowsAreDroppedAndReadingGoesOn) {
    int errors = 0;
    auto sink = Platform::Debug::AddSink([&](Platform::LogLevel level, const std::string&) {
        if (level == Platform::LogLevel::Error) ++errors;
    });
    // Of the five lines, one of them blank, the last alone is usable.
    const std::string text = "1;2\n\n" + std::string("2;a;b;0;0") + "\n" + "x;赤骥;T5;0;0;380;100;40;30;600;6×4;0.6;0.7;0.6;0.6;0.7\n" + kTruck;
    const auto trucks = NewTruckConfig::ReadTrucks(text);
    ASSERT_EQ(trucks.size(), 1u);
    EXPECT_EQ(trucks[0].id, 1);
    EXPECT_EQ(errors, 2);
    Platform::Debug::RemoveSink(sink);
}

TEST(NewTruckConfigTest, TheShippedTablesReadWhole) {
    NewTruckConfig config;
    config.newCarData = Platform::Resources::LoadText("shop/new_truck_data");
    config.carBodyData = Platform::Resources::LoadText("shop/truck_body_prefab");
    config.trailerData = Platform::Resources::LoadText("shop/trailer_data");
    config.ReadAll();
    EXPECT_EQ(config.truckDataList.size(), 6u);
    EXPECT_EQ(config.truckBodyDataList.size(), 7u);
    EXPECT_EQ(config.trailerConfigList.size(), 7u);
    // Asking for 99 yields trailer 101 as a fallback.
    EXPECT_EQ(config.getTrailer(99).id, 101);
}

}  // namespace

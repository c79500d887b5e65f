#pragma once
// The authored vehicle records and trailer bodies: one row per record in a
// design table, fields in the records' declaration order (see data/README.md).
//
// A row with too few fields or without an id is skipped with a log line. A
// field that does not read (a number that is not one, a kind out of range, a
// colour of fewer than four parts) is logged and leaves the record's default.
// Material and picture columns name shared records: a name that nothing has
// registered yet gets a new named record, registered under its path, so every
// vehicle naming it shares it.
#include <memory>
#include <string_view>
#include <vector>

#include "vehicle/truck_body_config.h"
#include "vehicle/truck_data.h"

class TruckDataTable {
public:
    static constexpr size_t kTruckFields = 41;
    static constexpr size_t kBodyFields = 11;
    // The shipped tables under the data folder.
    static constexpr const char* kTruckTablePath = "vehicle/truck_data";
    static constexpr const char* kBodyTablePath = "vehicle/truck_body";

    static std::vector<std::shared_ptr<TruckData>> ReadTrucks(std::string_view text);
    static std::vector<std::shared_ptr<TruckBodyConfig>> ReadBodies(std::string_view text);

    // The shipped records, read on first use; later calls give the same
    // records, so every holder shares their run-time state. Empty, with an
    // error line, when the table is missing.
    static const std::vector<std::shared_ptr<TruckData>>& ShippedTrucks();
    static const std::vector<std::shared_ptr<TruckBodyConfig>>& ShippedBodies();
};

#pragma once
// The driver roster: the drivers the player can seat as main driver and
// co-driver, in display order. The two selections are roster indices in the
// key-value store ("MainDriverSelectID", default 0; "CopilotSelectID",
// default -1; -1 = nobody), read on every access and saved at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "vehicle/driver_data.h"
#include "vehicle/driver_type.h"

class DriverManager : public Tarn::Template::SingletonComponent<DriverManager> {
public:
    // The shipped roster table (see data/README.md).
    static constexpr const char* kRosterTablePath = "vehicle/driver_data";
    static constexpr size_t kRosterFields = 4;

    std::vector<Platform::Ref<DriverData>> driverDataList;

    static int MainDriverSelectID();
    static void SetMainDriverSelectID(int id);
    static int CopilotSelectID();
    static void SetCopilotSelectID(int id);

    // The record at the selection, or none for an index outside the roster.
    DriverData* MainDriverData() const;
    DriverData* CopilotData() const;
    // The record at the index, or none outside the roster.
    DriverData* GetDriverData(int selectID) const;
    // The record at the index; an index outside the roster reads as 0.
    DriverData* GetSafeDriverData(int selectID) const;
    // The co-driver's record for any seat but MainDriver.
    DriverData* GetDriverData(DriverType driverType) const;
    // MainDriver, else Copilot, else None, by the record's roster index.
    DriverType GetDriverType(const DriverData* driverData) const;

    // Refills the main driver to 100 and gives the co-driver the amount the
    // main driver was short.
    void FullEnergy();

    // Builds the roster from table text: one child object per row, named
    // after its key, holding the row's DriverData. findTemplate gives the
    // figure template of a model name (none when it has none).
    using TemplateFinder = std::function<Platform::GameObject*(const std::string&)>;
    void CreateRoster(std::string_view text, const TemplateFinder& findTemplate = {});

    void Start() override;
};

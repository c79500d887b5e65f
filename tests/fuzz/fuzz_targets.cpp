#include "fuzz/fuzz_targets.h"

#include <stdexcept>
#include <string>

#include "career/data/driver_skill_info.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_data_manager.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/tc_task_data.h"
#include "career/data/tc_task_data_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "publisher/brookway_interface.h"
#include "publisher/bw_online_config.h"
#include "publisher/online_check_interface.h"
#include "trip/job_data_object.h"
#include "vehicle/truck_data.h"

namespace Fuzz {
namespace {

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The log grows with every input otherwise.
struct QuietLog {
    ~QuietLog() { Platform::Debug::ClearHistory(); }
};

void DesignTableRows(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    for (const auto& row : DesignTable::Rows(text, 2, "fuzz")) {
        bool ok = false;
        (void)DesignTable::Int(row[0], ok);
        (void)DesignTable::Float(row[1]);
        (void)GameTool::StringToStringArray(row[1], ',');
    }
}

// Numbers, vectors and the composite format: the text is read as each kind
// of number, and used as a format with arguments of every kind.
void NumbersAndFormats(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    int i = 0;
    long long l = 0;
    float f = 0;
    double d = 0;
    (void)Platform::TryParseInt(text, i);
    (void)Platform::TryParseLong(text, l);
    (void)Platform::TryParseFloat(text, f);
    (void)Platform::TryParseDouble(text, d);
    (void)GameTool::SaftyStringToFloat(text);
    (void)GameTool::StringToVector3(text, ':');
    try {
        (void)Platform::Format(text, 12345, -0.5f, 3.25, std::string("文字"), 7LL);
    } catch (const std::exception&) {
        // A malformed format is refused with an exception; anything else is a fault.
    }
}

void JobRecord(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    Platform::PlayerPrefs::SetString("MissionJobData", text);
    JobDataObject job;
    job.LoadData();
    job.SaveData();
    // The order's text form, and the skills' text form.
    TCTaskData order;
    order.StringToData(text);
    (void)order.DataToString();
    DriverSkillInfo skills;
    skills.SetDataList(text);
    (void)skills.DataListToString();
    // A vehicle's stored state.
    TruckData truck;
    truck.id = "fuzz";
    Platform::PlayerPrefs::SetString(truck.SaveKey(), text);
    truck.LoadData();
}

void InterfaceRecords(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    try {
        (void)BrookwayInterface::FromJson(text);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)OnlineCheckInterface::FromJson(text);
    } catch (const std::runtime_error&) {
    }
    BWOnlineConfig::ParseInto(text);
    BWOnlineConfig::dict.clear();
}

// Four tables in one input, separated by the byte 0x1e: task cities, city
// links, logistics centres, centre links; read and routed as the hub does on
// wake.
void TaskCityTables(const uint8_t* data, size_t size) {
    QuietLog quiet;
    constexpr size_t kLargest = 4096;  // larger tables only take longer
    if (size > kLargest) return;
    if (!Platform::Application::isPlaying()) Platform::Engine::Init();
    std::string parts[4];
    size_t part = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1e && part < 3) ++part;
        else parts[part] += static_cast<char>(data[i]);
    }
    auto asset = [](const std::string& text) {
        auto a = std::make_shared<Platform::TextAsset>();
        a->text = text;
        return a;
    };
    Platform::GameObject* go = nullptr;
    {
        Platform::Engine::BuildScope scope;
        go = Platform::GameObject::Create("TaskData");
        auto* centers = go->AddComponent<TCLogisticsCenterDataManager>();
        centers->cityLogisticsCenterFile = asset(parts[2]);
        centers->cityLogisticsCenterLinkFile = asset(parts[3]);
        auto* cities = go->AddComponent<TCCityDataManager>();
        cities->cityDataFile = asset(parts[0]);
        cities->cityLinkFile = asset(parts[1]);
        cities->logisticsCenterDataManager = centers;
        auto* tasks = go->AddComponent<TCTaskDataManager>();
        auto* hub = go->AddComponent<TCDataManager>();
        hub->cityDataManager = cities;
        hub->taskDataManager = tasks;
    }
    if (auto* cities = TCCityDataManager::Instance())
        for (const auto& city : cities->cityList)
            for (const auto& route : city->cityPathList) {
                Platform::Vector2 position;
                float angle = 0;
                route->GetUIInfoByProgress(0.5f, position, angle);
            }
    Platform::Object::DestroyImmediate(go);
}

}  // namespace

const std::vector<NamedTarget>& Targets() {
    static const std::vector<NamedTarget> targets = {
        {"design_table", &DesignTableRows},   {"numbers_and_formats", &NumbersAndFormats},
        {"job_record", &JobRecord},           {"interface_records", &InterfaceRecords},
        {"task_city_tables", &TaskCityTables},
    };
    return targets;
}

Target Find(std::string_view name) {
    for (const auto& t : Targets())
        if (name == t.name) return t.run;
    return nullptr;
}

}  // namespace Fuzz

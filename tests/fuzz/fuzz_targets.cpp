/*
 * Feeds raw bytes to the game's parsers and mostly drops what they return, since the point is that
 * each call comes back. A caller gets from a name to a function through Find(), which searches the
 * table that Targets() builds. A target hands its bytes to a parser directly, or first puts them
 * where the game code looks for them: the player prefs, the resource registry or a component's
 * file field. State shared between inputs therefore matters, so registered assets are taken out
 * again and caches are cleared around each use.
 */
#include "fuzz/fuzz_targets.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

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
#include "vehicle/tuning/modification_data.h"
#include "vehicle/vehicle_body_spec.h"
#include "world/road_network_db.h"
#include "world/world_templates.h"
#include "apps/truckgame/runner.h"
#include "platform/radio/radio_manager.h"
#include "publisher/game_settings.h"
#include "trip/trip_stations.h"

namespace Fuzz {
namespace {

// Built from pointer and length, so zero bytes inside the input are kept and no terminator is
// needed.
std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The log grows with every input otherwise.
struct QuietLog {
    // Done in a destructor so that early returns clear the log too. Each target declares its
    // QuietLog first, so it is destroyed last and also covers what the other locals log while they
    // go.
    ~QuietLog() { Platform::Debug::ClearHistory(); }
};

// Objects destroyed by an input are freed at the end of a frame: one frame
// runs after each input that builds objects, so none piles up.
void FlushDestroyed() {
    // Without a running engine there is no frame to step, so targets may call this in either
    // state.
    if (Platform::Application::isPlaying()) Platform::Engine::Step(0.0);
}

void DesignTableRows(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    // Both cells are indexed without a size check, so the body needs at least two cells in each
    // row it is given.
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
    // Only Format is allowed to throw. The calls above stand outside the try, so an exception from
    // one of them leaves the target.
    try {
        (void)Platform::Format(text, 12345, -0.5f, 3.25, std::string("文字"), 7LL);
    } catch (const std::exception&) {
        // A malformed format is refused with an exception; anything else is a fault.
    }
}

void JobRecord(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    // LoadData takes no text, so the input has to be in the store under this key first.
    Platform::PlayerPrefs::SetString("MissionJobData", text);
    JobDataObject job;
    job.LoadData();
    // Saving straight after loading sends whatever state the input produced through the writer as
    // well.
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
    // Set before SaveKey is called and unchanged until LoadData, so the write and the read concern
    // the same truck id.
    truck.id = "fuzz";
    Platform::PlayerPrefs::SetString(truck.SaveKey(), text);
    truck.LoadData();
}

void InterfaceRecords(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    // Each parser has its own try, so a refusal by the first does not skip the second. Only
    // std::runtime_error counts as a refusal; a std::logic_error, or an exception of the JSON
    // library, would leave the target.
    try {
        (void)BrookwayInterface::FromJson(text);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)OnlineCheckInterface::FromJson(text);
    } catch (const std::runtime_error&) {
    }
    BWOnlineConfig::ParseInto(text);
    // The dictionary is static and outlives the call; clearing it keeps one input's entries from
    // reaching the next.
    BWOnlineConfig::dict.clear();
}

// Four tables in one input, separated by the byte 0x1e: task cities, city
// links, logistics centres, centre links; read and routed as the hub does on
// wake.
void TaskCityTables(const uint8_t* data, size_t size) {
    QuietLog quiet;
    constexpr size_t kLargest = 4096;  // larger tables only take longer
    if (size > kLargest) return;
    // The first input to get here starts the engine and later ones find it playing, so the
    // start-up cost is paid once.
    if (!Platform::Application::isPlaying()) Platform::Engine::Init();
    std::string parts[4];
    size_t part = 0;
    for (size_t i = 0; i < size; ++i) {
        // Only the first three separators split. Bytes "a 1e b 1e c 1e d 1e e" give a, b, c, and a
        // fourth table that still holds its 1e. With fewer separators the later tables stay empty.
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
        // Files and references are all set while this scope is open, and the city manager is not
        // looked up until it has closed. The centres come first because the cities point at them.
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
    // Instance() may be null, hence the test. Asking each route for its place at progress 0.5
    // makes use of the routing result instead of only building it.
    if (auto* cities = TCCityDataManager::Instance())
        for (const auto& city : cities->cityList)
            for (const auto& route : city->cityPathList) {
                Platform::Vector2 position;
                float angle = 0;
                route->GetUIInfoByProgress(0.5f, position, angle);
            }
    Platform::Object::DestroyImmediate(go);
    FlushDestroyed();
}

// The road-network map: read, written back and read again.
void RoadNetworkMap(const uint8_t* data, size_t size) {
    QuietLog quiet;
    // A map that is refused ends here. One that is accepted must also survive its own dump; the
    // second result is not compared with the first.
    if (auto db = RoadNetworkDB::Parse(Text(data, size), "fuzz")) (void)RoadNetworkDB::Parse(db->Dump(), "fuzz again");
}

// A template given as the text of a data path, then built and destroyed.
template <bool Chunk>
void Template(const uint8_t* data, size_t size) {
    QuietLog quiet;
    if (size > 8192) return;
    if (!Platform::Application::isPlaying()) Platform::Engine::Init();
    const std::string path = Chunk ? "Chunks/Fuzz" : "Envs/Fuzz";
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->text = Text(data, size);
    Platform::Resources::Register(WorldTemplates::kRoot + path, asset);
    // Every input uses the same path, so a template cached from the last one could be built in
    // place of this text.
    WorldTemplates::ClearCache();
    Platform::GameObject* built =
        Chunk ? WorldTemplates::InstantiateChunk(path) : WorldTemplates::InstantiateEnv(path);
    // A refused template builds nothing, so there may be no object to destroy.
    if (built) Platform::Object::DestroyImmediate(built);
    Platform::Resources::Unregister(WorldTemplates::kRoot + path);
    // Cleared again because the asset behind the path is gone by now.
    WorldTemplates::ClearCache();
    FlushDestroyed();
}

void StationLayout(const uint8_t* data, size_t size) {
    QuietLog quiet;
    std::string error;
    (void)TripStations::CheckLayout(Text(data, size), error);
}

// A vehicle's tuning record as the save store keeps it.
void TuningRecord(const uint8_t* data, size_t size) {
    QuietLog quiet;
    namespace M = Tarn::VehicleSimulationEngine::ModificationSystem;
    // With the last argument false the library does not throw on bad syntax but returns a
    // discarded value, tested on the next line.
    const auto j = nlohmann::json::parse(Text(data, size), nullptr, false);
    if (j.is_discarded()) return;
    M::ModificationRuntimeData record;
    // Valid JSON can still have missing keys or wrong types, which the library reports with its
    // own exceptions. std::out_of_range is listed apart because the library's exception of that
    // name is a different type.
    try {
        M::from_json(j, record);
    } catch (const nlohmann::json::exception&) {
    } catch (const std::out_of_range&) {
    }
}

void RadioList(const uint8_t* data, size_t size) {
    QuietLog quiet;
    (void)Platform::Radio::RadioManager::ParseStations("fuzz", Text(data, size));
}

// The settings file, read through every kind of look-up.
void SettingsFile(const uint8_t* data, size_t size) {
    QuietLog quiet;
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->text = Text(data, size);
    // The look-ups take a key and no text, so the input has to stand at the path the settings are
    // read from.
    Platform::Resources::Register(GameSettings::AssetPath, asset);
    (void)GameSettings::Text("wechat.appSecret");
    (void)GameSettings::Number("gameBox.id");
    (void)GameSettings::Texts("realName.servers");
    (void)GameSettings::SecretValues();
    Platform::Resources::Unregister(GameSettings::AssetPath);
}

void BodyClassTable(const uint8_t* data, size_t size) {
    QuietLog quiet;
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->text = Text(data, size);
    Platform::Resources::Register("vehicle/vehicle_body", asset);
    // Must follow Register: before it, the reload would not see this input's table.
    VehicleBodySpec::Reload();
    (void)VehicleBodySpec::Get("car");
    Platform::Resources::Unregister("vehicle/vehicle_body");
}

// The runner's script; its first line, split at spaces, as options too.
void RunnerScript(const uint8_t* data, size_t size) {
    QuietLog quiet;
    const std::string text = Text(data, size);
    std::istringstream in(text);
    std::vector<TruckGame::ScriptLine> lines;
    std::string error;
    (void)TruckGame::ParseScript(in, lines, error);
    std::vector<std::string> args;
    // Without a newline find gives npos, and substr then takes the whole text. "a b" followed by a
    // second line yields the two options a and b.
    std::istringstream first(text.substr(0, text.find('\n')));
    for (std::string word; first >> word;) args.push_back(word);
    TruckGame::Options options;
    (void)TruckGame::ParseOptions(args, options, error);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it and
// its entries stay valid.
const std::vector<NamedTarget>& Targets() {
    static const std::vector<NamedTarget> targets = {
        {"design_table", &DesignTableRows},   {"numbers_and_formats", &NumbersAndFormats},
        {"job_record", &JobRecord},           {"interface_records", &InterfaceRecords},
        {"task_city_tables", &TaskCityTables},
        {"road_network_map", &RoadNetworkMap},   {"chunk_template", &Template<true>},
        {"env_template", &Template<false>},      {"station_layout", &StationLayout},
        {"tuning_record", &TuningRecord},        {"radio_list", &RadioList},
        {"settings_file", &SettingsFile},        {"body_class_table", &BodyClassTable},
        {"runner_script", &RunnerScript},
    };
    return targets;
}

// Compares characters, not pointers, and needs the exact name. Callers must test for null before
// calling the result.
Target Find(std::string_view name) {
    for (const auto& t : Targets())
        if (name == t.name) return t.run;
    return nullptr;
}

}  // namespace Fuzz

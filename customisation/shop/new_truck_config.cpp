/*
 * Loads three semicolon-separated tables into lists through one shared reader. ReadTable cuts the
 * text into lines and fields and hands each row to a builder, which pulls columns in order through
 * a Row cursor. A column that can't be read throws, and ReadTable turns that into a logged,
 * dropped row. The counts and getTrailer work on the loaded lists, so they see empty ones until
 * ReadAll has run.
 */
#include "customisation/shop/new_truck_config.h"

#include <stdexcept>

#include "career/data/cn_player_data_manager.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

namespace {

// Keeps empty parts, so columns hold their places: "4;;9" gives three parts with an empty middle.
// Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Column readers: a missing column or an unreadable value throws, which
// drops the row.
struct Row {
    // Refers to the caller's vector, so a Row must not outlive the fields it was made from.
    const std::vector<std::string>& f;
    size_t next = 0;
    const std::string& Field() {
        if (next >= f.size()) throw std::runtime_error("missing column " + std::to_string(next));
        // Moves on before the value is converted, which is why the error texts in Int and Float
        // name column next - 1.
        return f[next++];
    }
    std::string Text() { return Field(); }
    int32_t Int() {
        const std::string& s = Field();
        int out = 0;
        if (!Platform::TryParseInt(s, out)) throw std::runtime_error("column " + std::to_string(next - 1) + " \"" + s + "\" is not a whole number");
        return out;
    }
    float Float() {
        const std::string& s = Field();
        float out = 0.0f;
        if (!Platform::TryParseFloat(s, out)) throw std::runtime_error("column " + std::to_string(next - 1) + " \"" + s + "\" is not a number");
        return out;
    }
};

template <class T, class Build>
std::vector<T> ReadTable(const std::string& text, const char* table, Build build) {
    std::vector<T> rows;
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> fields = Split(line, ';');
        if (fields.size() < 3) continue;
        try {
            Row row{fields};
            // The row is stored only once build has returned, so a throw midway leaves no
            // half-filled entry.
            rows.push_back(build(row));
        } catch (const std::exception& e) {
            Platform::Debug::LogError(std::string("NewTruckConfig: ") + table + " row \"" + line + "\" dropped: " + e.what());
        }
    }
    return rows;
}

}  // namespace

// The order of these reads is the column order of the file: sixteen columns, with xuhang last
// although the struct declares it before dongli. Swapping two lines swaps their data without an
// error if the types agree.
std::vector<NewTruckData> NewTruckConfig::ReadTrucks(const std::string& text) {
    return ReadTable<NewTruckData>(text, "truck", [](Row& r) {
        NewTruckData d;
        d.id = r.Int();
        d.pinpai = r.Text();
        d.tp = r.Text();
        d.money = r.Int();
        d.openLv = r.Int();
        d.maxMaLi = r.Int();
        d.maxSpeed = r.Int();
        d.qianyin = r.Int();
        d.youhao = r.Int();
        d.youxiang = r.Int();
        d.qudong = r.Text();
        d.dongli = r.Float();
        d.zaizhong = r.Float();
        d.zhidong = r.Float();
        d.fanghu = r.Float();
        d.xuhang = r.Float();
        return d;
    });
}

// Two columns are read, but the three-field minimum of ReadTable still applies: "7;body;" is kept
// and "7;body" is skipped.
std::vector<TruckBodyData> NewTruckConfig::ReadBodies(const std::string& text) {
    return ReadTable<TruckBodyData>(text, "body", [](Row& r) {
        TruckBodyData d;
        d.id = r.Int();
        d.prefab = r.Text();
        return d;
    });
}

std::vector<TrailerConfigData> NewTruckConfig::ReadTrailers(const std::string& text) {
    return ReadTable<TrailerConfigData>(text, "trailer", [](Row& r) {
        TrailerConfigData d;
        d.id = r.Int();
        d.name = r.Text();
        d.openLv = r.Int();
        d.moneyOpen = r.Int();
        d.desc = r.Text();
        return d;
    });
}

void NewTruckConfig::Start() { ReadAll(); }

void NewTruckConfig::ReadAll() {
    // All three lists are emptied before the first early return, so tables not reached end up
    // empty and don't keep rows from an earlier read.
    truckDataList.clear();
    truckBodyDataList.clear();
    trailerConfigList.clear();
    if (!newCarData) return;
    truckDataList = ReadTrucks(newCarData->text);
    if (!carBodyData) return;
    truckBodyDataList = ReadBodies(carBodyData->text);
    if (!trailerData) return;
    trailerConfigList = ReadTrailers(trailerData->text);
}

int NewTruckConfig::getTruckOpenNum() const {
    const int level = CNPlayerDataManager::CompanyLevel();
    int n = 0;
    for (const auto& row : truckDataList)
        if (row.openLv >= level) ++n;
    return n;
}

int NewTruckConfig::getTrailerOpenNum() const {
    const int level = CNPlayerDataManager::CompanyLevel();
    int n = 0;
    for (const auto& row : trailerConfigList)
        if (row.openLv >= level) ++n;
    return n;
}

// The id is a position in the list, not the id column of a row. With 3 rows, 0 to 2 are valid and
// 3 logs an error and gives row 0. The result is a copy.
TrailerConfigData NewTruckConfig::getTrailer(int id) const {
    if (trailerConfigList.empty()) return {};
    if (id < 0 || id >= static_cast<int>(trailerConfigList.size())) {
        Platform::Debug::LogError("NewTruckConfig: no trailer row " + std::to_string(id));
        return trailerConfigList.front();
    }
    return trailerConfigList[id];
}

/*
 * Turns JSON assets into typed tables. Each Load parses its file, then has the table's Read fill
 * items row by row, every row laying its fields over the item's defaults. Failures of the file or
 * its overall shape are reported as asset errors and give null, while a bad row or "hp" only logs
 * a warning and loading continues.
 */
#include "devtools/sample_tables.h"

#include "platform/core/asset_errors.h"
#include "platform/core/debug.h"
#include "platform/text/json_fields.h"

using nlohmann::json;

void DataItem::Read(const json& row, const std::string& owner) {
    int value = id;
    if (Platform::JsonFields::ReadInt(row, "id", value, owner)) id = value;
    Platform::JsonFields::ReadText(row, "name", name, owner);
}

void CustomItem::Read(const json& row, const std::string& owner) {
    DataItem::Read(row, owner);
    auto it = row.find("hp");
    if (it == row.end()) return;
    // Integers pass too and are converted; a null or a string such as "50" leaves hp at 100 for a
    // fresh item.
    if (it->is_number())
        hp = it->get<float>();
    else
        Platform::Debug::LogWarning(owner + ": \"hp\" is not a number; kept " + std::to_string(hp));
}

template <class T>
bool TemplateTable<T>::Read(const json& in, const std::string& owner) {
    // Clearing first makes a repeated Read replace the rows, and leaves the table empty on false.
    items.clear();
    if (!in.is_object() || !in.contains("items") || !in["items"].is_array()) return false;
    int index = 0;
    for (const json& row : in["items"]) {
        if (!row.is_object()) {
            Platform::Debug::LogWarning(owner + ": row " + std::to_string(index) + " is not an object; skipped");
        } else {
            T item;
            item.Read(row, owner + " row " + std::to_string(index));
            items.push_back(std::move(item));
        }
        // Skipped rows count too, so logged numbers are positions in the file: in [{}, 5, {}] the
        // 5 is row 1 and the last object row 2, though it lands in items[1].
        ++index;
    }
    return true;
}

// Read's body is visible only in this source file, so a table of another item type needs its own
// line here to link.
template class TemplateTable<CustomItem>;
template class TemplateTable<CustomItem2>;
template class TemplateTable<DataItem>;

namespace {

// The file's JSON, or a discarded value (with the asset error) when it is
// missing or not JSON.
json ReadFile(const std::string& path) {
    auto text = Platform::Resources::LoadText(path);
    if (!text) {
        Platform::AssetErrors::Report(path, "is missing");
        return json::value_t::discarded;
    }
    // The false turns parse exceptions off; malformed text comes back as a discarded value.
    json parsed = json::parse(text->text, nullptr, false);
    if (parsed.is_discarded()) Platform::AssetErrors::Report(path, "is not JSON");
    return parsed;
}

template <class TableT>
std::shared_ptr<TableT> LoadTable(const std::string& path) {
    json in = ReadFile(path);
    // ReadFile has already reported the error.
    if (in.is_discarded()) return nullptr;
    auto table = std::make_shared<TableT>();
    table->name = path;
    if (!table->Read(in, path)) {
        Platform::AssetErrors::Report(path, "has no \"items\" array");
        return nullptr;
    }
    return table;
}

}  // namespace

std::shared_ptr<CustomTable> CustomTable::Load(const std::string& path) { return LoadTable<CustomTable>(path); }
std::shared_ptr<CustomTable2> CustomTable2::Load(const std::string& path) { return LoadTable<CustomTable2>(path); }
std::shared_ptr<Table> Table::Load(const std::string& path) { return LoadTable<Table>(path); }

std::shared_ptr<MyDB> MyDB::Load(const std::string& path) {
    json in = ReadFile(path);
    if (in.is_discarded()) return nullptr;
    auto db = std::make_shared<MyDB>();
    db->name = path;
    // The order matters: indexing a non-object could throw, and a missing key would be inserted as
    // null. An empty "items" array still counts as ok.
    const bool ok = in.is_object() && in.contains("table1") && in.contains("table2") &&
                    db->table1.Read(in["table1"], path + " table1") && db->table2.Read(in["table2"], path + " table2");
    if (!ok) {
        Platform::AssetErrors::Report(path, "needs the tables \"table1\" and \"table2\", each with an \"items\" array");
        return nullptr;
    }
    return db;
}

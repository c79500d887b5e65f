/*
 * Builds a blueprint record from a configuration, turns it into JSON and back, and reads or writes
 * it in the save store under the configuration id and slot id joined by "_". The JSON functions
 * are the two halves of one format: what the writers put under a key, the readers look up under
 * the same key. Reading is lenient about most fields, which fall back to defaults, but strict
 * about the ids, the row list and each row's finish. Database access goes through a fresh record
 * first, because that record supplies both the store key and the value to use when nothing is
 * stored.
 */
#include "customisation/blueprint_runtime_data.h"

#include <nlohmann/json.hpp>

#include "customisation/customisation_database.h"
#include "platform/core/debug.h"
#include "platform/storage/save_store.h"

using nlohmann::json;
using Platform::Color;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// Components are stored by position, not by name, so their order here has to match the indexes
// read by ColorOf, VectorOf and QuaternionOf.
json ToJson(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
json ToJson(const Vector3& v) { return json::array({v.x, v.y, v.z}); }
json ToJson(const Quaternion& q) { return json::array({q.x, q.y, q.z, q.w}); }

// Gives the fallback when j is not an array, is too short, or holds something other than a number
// at i. A null j therefore yields the default for every component.
float At(const json& j, size_t i, float fallback) {
    return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<float>() : fallback;
}
// Missing components read as 1, so [0.5, 0.2, 0.1] becomes an opaque colour with alpha 1, and null
// becomes white.
Color ColorOf(const json& j) { return {At(j, 0, 1), At(j, 1, 1), At(j, 2, 1), At(j, 3, 1)}; }
Vector3 VectorOf(const json& j) { return {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)}; }
// Only w falls back to 1, which makes an absent rotation the identity.
Quaternion QuaternionOf(const json& j) {
    Quaternion q;
    q.x = At(j, 0, 0);
    q.y = At(j, 1, 0);
    q.z = At(j, 2, 0);
    q.w = At(j, 3, 1);
    return q;
}

}  // namespace

Color MaterialDisplayData::SlotColor(size_t k) const {
    // The empty case has to be handled first, as back() on an empty vector is undefined.
    if (colors.empty()) return Color::white;
    return k < colors.size() ? colors[k] : colors.back();
}

// Can be called on a record already in use: both lists are cleared and the decals reset before
// filling. The wrap is not taken from the configuration, so each row keeps the struct's default
// "WrapData_none".
void BlueprintRuntimeData::Init(const BlueprintConfigData& config, const std::string& slot) {
    configId = config.ID;
    saveSlotId = slot;
    id = configId + "_" + saveSlotId;
    blueprintCategoryId = config.blueprintCategory;
    itemBlueprintRowDatas.clear();
    for (const auto& row : config.itemBlueprintRowDatas) {
        BlueprintRuntimeRowData r;
        r.id = row.id;
        r.slotName = row.slotName;
        r.itemCategoryId = row.itemCategory;
        r.itemEntityId = row.itemEntity;
        r.materialDisplayData.materialId = row.materialId;
        // Replaces the struct's single white entry, even with an empty list, which SlotColor then
        // shows as white.
        r.materialDisplayData.colors = row.colors;
        itemBlueprintRowDatas.push_back(std::move(r));
    }
    tireDisplayDatas.clear();
    for (float t : config.tireThickness) tireDisplayDatas.push_back({t});
    decalStoreData = DecalStoreData{};
}

// Linear search returning the first row with this id, or null. The pointer leads into the vector,
// so adding rows or replacing the record invalidates it.
BlueprintRuntimeRowData* BlueprintRuntimeData::GetRowData(const std::string& rowId) {
    for (auto& row : itemBlueprintRowDatas)
        if (row.id == rowId) return &row;
    return nullptr;
}
const BlueprintRuntimeRowData* BlueprintRuntimeData::GetRowData(const std::string& rowId) const {
    // Casting const away is sound here because the other overload only searches and changes
    // nothing.
    return const_cast<BlueprintRuntimeData*>(this)->GetRowData(rowId);
}

BlueprintRuntimeData BlueprintRuntimeData::Clone() const {
    // Every clone goes through the same key, so each call overwrites the copy left there by the
    // one before.
    Platform::SaveStore::Save("BluePrintClone", *this);
    return Platform::SaveStore::Load<BlueprintRuntimeData>("BluePrintClone", *this);
}

void to_json(json& j, const DecalStoreData& d) {
    j = json::object();
    // A record without a row array is written as {}, while one whose rows were all removed is
    // written with an empty array. Reading restores that difference in hasRows.
    if (!d.hasRows) return;
    json rows = json::array();
    for (const auto& r : d.rowDatas)
        rows.push_back({{"decalId", r.decalId},
                        {"position", ToJson(r.position)},
                        {"rotation", ToJson(r.rotation)},
                        {"cameraTargetPosition", ToJson(r.cameraTargetPosition)},
                        {"cameraRotation", ToJson(r.cameraRotation)},
                        {"color", ToJson(r.color)},
                        {"degree", r.degree},
                        {"decalSize", r.decalSize},
                        {"flip", r.flip},
                        {"mirror", r.mirror}});
    j["rowDatas"] = std::move(rows);
}

void from_json(const json& j, DecalStoreData& d) {
    d = DecalStoreData{};
    // Anything but an object with a rowDatas array leaves the fresh state, with hasRows false.
    if (!j.is_object() || !j.contains("rowDatas") || !j["rowDatas"].is_array()) return;
    d.hasRows = true;
    for (const json& r : j["rowDatas"]) {
        DecalStoreRowData row;
        row.decalId = r.value("decalId", "");
        // An absent vector, rotation or colour is passed on as null, which the helpers turn into
        // their defaults.
        row.position = VectorOf(r.value("position", json()));
        row.rotation = QuaternionOf(r.value("rotation", json()));
        row.cameraTargetPosition = VectorOf(r.value("cameraTargetPosition", json()));
        row.cameraRotation = QuaternionOf(r.value("cameraRotation", json()));
        row.color = ColorOf(r.value("color", json()));
        row.degree = r.value("degree", 0.0f);
        row.decalSize = r.value("decalSize", 1.0f);
        row.flip = r.value("flip", false);
        row.mirror = r.value("mirror", false);
        d.rowDatas.push_back(std::move(row));
    }
}

void to_json(json& j, const BlueprintRuntimeData& d) {
    json rows = json::array();
    for (const auto& r : d.itemBlueprintRowDatas) {
        json colors = json::array();
        for (const auto& c : r.materialDisplayData.colors) colors.push_back(ToJson(c));
        rows.push_back({{"id", r.id},
                        {"slotName", r.slotName},
                        {"itemCategoryId", r.itemCategoryId},
                        {"itemEntityId", r.itemEntityId},
                        {"materialDisplayData",
                         {{"materialId", r.materialDisplayData.materialId},
                          {"wrapId", r.materialDisplayData.wrapId},
                          {"colors", std::move(colors)}}}});
    }
    json tires = json::array();
    for (const auto& t : d.tireDisplayDatas) tires.push_back({{"thickness", t.thickness}});
    j = {{"id", d.id},
         {"configId", d.configId},
         {"saveSlotId", d.saveSlotId},
         {"blueprintCategoryId", d.blueprintCategoryId},
         {"itemBlueprintRowDatas", std::move(rows)},
         {"tireDisplayDatas", std::move(tires)},
         {"decalStoreData", d.decalStoreData}};
}

// The at() calls throw when their key is missing; the value() calls supply a default instead.
// Because d is reset first, a throw part way leaves it partly filled and its former content gone.
void from_json(const json& j, BlueprintRuntimeData& d) {
    d = BlueprintRuntimeData{};
    d.id = j.at("id").get<std::string>();
    d.configId = j.at("configId").get<std::string>();
    d.saveSlotId = j.at("saveSlotId").get<std::string>();
    d.blueprintCategoryId = j.value("blueprintCategoryId", "");
    for (const json& r : j.at("itemBlueprintRowDatas")) {
        BlueprintRuntimeRowData row;
        row.id = r.value("id", "");
        row.slotName = r.value("slotName", 0);
        row.itemCategoryId = r.value("itemCategoryId", "");
        row.itemEntityId = r.value("itemEntityId", "");
        const json& m = r.at("materialDisplayData");
        row.materialDisplayData.materialId = m.value("materialId", "MaterialData_1");
        row.materialDisplayData.wrapId = m.value("wrapId", "WrapData_none");
        // A new row starts with one white colour. Without this clear, a stored [red] would load as
        // [white, red] and move red from slot 0 to slot 1.
        row.materialDisplayData.colors.clear();
        for (const json& c : m.value("colors", json::array())) row.materialDisplayData.colors.push_back(ColorOf(c));
        d.itemBlueprintRowDatas.push_back(std::move(row));
    }
    for (const json& t : j.value("tireDisplayDatas", json::array())) d.tireDisplayDatas.push_back({t.value("thickness", 50.0f)});
    // An absent decal entry is read as an empty object, giving hasRows false.
    d.decalStoreData = j.value("decalStoreData", json::object()).get<DecalStoreData>();
}

BlueprintRuntimeData RuntimeDatabase::GetBlueprintRuntimeData(const std::string& configId,
                                                              const std::string& saveSlotId) {
    // The fresh record is completed before the store is asked, since its id is the key and the
    // record itself is the fallback.
    BlueprintRuntimeData fresh;
    if (const BlueprintConfigData* config = Database::Shipped().GetBlueprintConfigData(configId)) {
        fresh.Init(*config, saveSlotId);
    } else {
        fresh.configId = configId;
        fresh.saveSlotId = saveSlotId;
        fresh.id = configId + "_" + saveSlotId;
    }
    return Platform::SaveStore::Load<BlueprintRuntimeData>(fresh.id, fresh);
}

// Stores under the id argument and does not look at data.id. GetBlueprintRuntimeData finds the
// record again only if that key is the configuration id, "_" and the slot id.
void RuntimeDatabase::SetBlueprintRuntimeData(const std::string& id, const BlueprintRuntimeData& data) {
    Platform::SaveStore::Save(id, data);
}

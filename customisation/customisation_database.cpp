/*
 * Turns the customisation JSON into the lists of Database and answers queries on them by walking
 * those lists. LoadFromJson empties the object, then fills it section by section inside one try
 * block, so the result is either a full read or an empty database. Wrap categories are read before
 * wraps because each wrap is checked against them. The look-ups hand out pointers into the
 * vectors, which hold only until the lists are reloaded or changed. Shipped owns the one shared
 * instance, which callers can reach only as const.
 */
#include "customisation/customisation_database.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/ui/sprite.h"

using Platform::Color;
using Platform::Debug;
using nlohmann::json;

namespace {

// Works for a type whose key member is spelled ID. The pointer refers to the element inside the
// list, so growing or replacing that vector invalidates it. With duplicate ids, the later entries
// are never reached.
template <class T>
const T* FirstById(const std::vector<T>& list, const std::string& id) {
    for (const T& item : list)
        if (item.ID == id) return &item;
    return nullptr;
}

// Anything but an array of at least three entries reads as white, and a missing fourth entry means
// full alpha: [1, 0, 0] gives opaque red, [1, 0] gives white. An entry that is not a number
// throws, which LoadFromJson catches.
Color ReadColor(const json& j) {
    Color c = Color::white;
    if (j.is_array() && j.size() >= 3) {
        c.r = j[0].get<float>();
        c.g = j[1].get<float>();
        c.b = j[2].get<float>();
        c.a = j.size() > 3 ? j[3].get<float>() : 1.0f;
    }
    return c;
}

// A missing or short array gives a default vector rather than an error; entries after the third
// are ignored.
Platform::Vector3 ReadVector(const json& j) {
    if (!j.is_array() || j.size() < 3) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Serves both the decal and the sticker list, which share one record layout. Images are not
// touched here; GetTexture loads them later from textureAsset.
std::vector<DecalData> ReadDecals(const json& list) {
    std::vector<DecalData> out;
    if (!list.is_array()) return out;
    for (const json& d : list) {
        DecalData decal;
        decal.ID = d.value("id", "");
        decal.descriptionName = d.value("name", "");
        decal.category = d.value("category", "");
        decal.textureAsset = d.value("texture", "");
        decal.price = d.value("price", 0);
        // The number in the JSON is the enum's value: 0 is Buy, 1 Package, 2 Lottery. Without the
        // key the decal counts as Buy.
        decal.getType = static_cast<DecalGetType>(d.value("getType", 0));
        out.push_back(std::move(decal));
    }
    return out;
}

}  // namespace

// The flag is set before the load, so a null result is remembered too and a missing image is not
// tried again on each call. A separate flag is needed because a null texture_ alone can't tell
// "not tried" from "failed".
std::shared_ptr<Platform::Texture> DecalData::GetTexture() const {
    if (!loaded_) {
        loaded_ = true;
        texture_ = Platform::Texture::LoadPng(textureAsset);
    }
    return texture_;
}

// Rows spell their key id in lower case, so FirstById can't be used for them.
const BlueprintConfigRowData* BlueprintConfigData::GetRowData(const std::string& id) const {
    for (const auto& row : itemBlueprintRowDatas)
        if (row.id == id) return &row;
    return nullptr;
}

const MaterialData* Database::GetMaterialData(const std::string& id) const { return FirstById(materialDatas, id); }
const WrapData* Database::GetWrapData(const std::string& id) const { return FirstById(wrapDatas, id); }
// An empty category selects the wraps that have none; an unknown one gives an empty list.
std::vector<const WrapData*> Database::GetWrapList(const std::string& category) const {
    std::vector<const WrapData*> out;
    for (const WrapData& w : wrapDatas)
        if (w.category == category) out.push_back(&w);
    return out;
}
bool Database::IsWrapCategory(const std::string& id) const { return FirstById(wrapCategories, id) != nullptr; }
const ItemEntityData* Database::GetItemEntityData(const std::string& id) const {
    return FirstById(itemEntityDatas, id);
}
std::vector<const ItemEntityData*> Database::GetItemEntities(const std::string& rowId) const {
    std::vector<const ItemEntityData*> out;
    for (const ItemEntityData& d : itemEntityDatas)
        if (d.rowId == rowId) out.push_back(&d);
    return out;
}
const DecalData* Database::GetDecalData(const std::string& id) const { return FirstById(decalDatas, id); }
// Decals and stickers are separate lists, so an id may stand in both. A caller that doesn't know
// the kind has to ask both, as DecalCommandUtil::FromStoreData does.
const DecalData* Database::GetStickerData(const std::string& id) const { return FirstById(stickerDatas, id); }
const BlueprintConfigData* Database::GetBlueprintConfigData(const std::string& id) const {
    return FirstById(itemBlueprintConfigDatas, id);
}
const VehiclePaitingData* Database::GetVehiclePaitingData(const std::string& id) const {
    return FirstById(vehiclePaitingDatas, id);
}

std::vector<const DecalData*> Database::GetDecalList(const std::string& category) const {
    std::vector<const DecalData*> out;
    for (const auto& d : decalDatas)
        if (d.category == category) out.push_back(&d);
    return out;
}

bool Database::LoadFromJson(const std::string& text, const std::string& source) {
    *this = Database{};
    // Sections read with at() must exist, and so must the rows of each blueprint configuration: a
    // missing one throws and the whole load fails. Sections read with value() may be left out and
    // count as empty.
    try {
        json j = json::parse(text);
        for (const json& m : j.at("materialDatas")) {
            MaterialData data;
            data.ID = m.value("id", "");
            data.descriptionName = m.value("name", "");
            // The contains test keeps the default slot when the key is absent, and is required
            // because operator[] on a const json must not be given a missing key.
            if (m.contains("colorSlots")) data.colorSlots = m["colorSlots"].get<std::vector<std::string>>();
            data.price = m.value("price", 0);
            materialDatas.push_back(std::move(data));
        }
        for (const json& c : j.at("colors")) colors.push_back(ReadColor(c));
        decalDatas = ReadDecals(j.value("decalDatas", json::array()));
        stickerDatas = ReadDecals(j.value("stickerDatas", json::array()));
        for (const json& c : j.at("itemBlueprintConfigDatas")) {
            BlueprintConfigData config;
            config.ID = c.value("id", "");
            config.blueprintCategory = c.value("category", "");
            for (const json& r : c.at("rows")) {
                BlueprintConfigRowData row;
                row.id = r.value("id", "");
                row.slotName = r.value("slot", 0);
                row.itemCategory = r.value("category", "");
                row.itemEntity = r.value("item", "");
                row.materialId = r.value("material", "MaterialData_1");
                if (r.contains("colors")) {
                    // A new row already holds white. Without the clear, a single red in the JSON
                    // would end up as white, red, and slot 0 would take the wrong colour.
                    row.colors.clear();
                    for (const json& col : r["colors"]) row.colors.push_back(ReadColor(col));
                }
                config.itemBlueprintRowDatas.push_back(std::move(row));
            }
            if (c.contains("tires")) config.tireThickness = c["tires"].get<std::vector<float>>();
            itemBlueprintConfigDatas.push_back(std::move(config));
        }
        for (const json& v : j.at("vehiclePaitingDatas"))
            vehiclePaitingDatas.push_back({v.value("id", ""), v.value("config", "")});
        for (const json& s : j.value("decalSpots", json::array())) {
            DecalSpot spot;
            spot.name = s.value("name", "");
            spot.position = ReadVector(s.value("position", json::array()));
            spot.rotation = Platform::Quaternion::Euler(ReadVector(s.value("euler", json::array())));
            decalSpots.push_back(std::move(spot));
        }
        for (const json& c : j.value("wrapCategories", json::array())) {
            WrapCategory category{c.value("id", ""), c.value("name", "")};
            // An empty id must not enter the list, or IsWrapCategory would accept an empty string.
            if (category.ID.empty()) {
                Debug::LogWarning("customisation database " + source + ": a wrap category without an id is skipped");
                continue;
            }
            wrapCategories.push_back(std::move(category));
        }
        for (const json& w : j.value("wrapDatas", json::array())) {
            WrapData wrap;
            wrap.ID = w.value("id", "");
            wrap.descriptionName = w.value("name", "");
            wrap.category = w.value("category", "");
            wrap.pattern = w.value("pattern", "stripes");
            if (w.contains("color")) wrap.color = ReadColor(w["color"]);
            // A negative price is raised to 0, so -50 becomes 0 and a purchase can't pay money
            // out.
            wrap.price = std::max(0, w.value("price", 0));
            wrap.priceCard = w.value("priceCard", "");
            if (wrap.ID.empty()) {
                Debug::LogWarning("customisation database " + source + ": a wrap without an id is skipped");
                continue;
            }
            // The wrap is kept in spite of the warning. No category at all is allowed and logs
            // nothing.
            if (!wrap.category.empty() && !IsWrapCategory(wrap.category))
                Debug::LogWarning("customisation database " + source + ": wrap " + wrap.ID + " names no wrap category " +
                                  wrap.category + "; it shows only under all wraps");
            wrapDatas.push_back(std::move(wrap));
        }
        for (const json& e : j.value("itemEntityDatas", json::array())) {
            ItemEntityData item;
            item.ID = e.value("id", "");
            item.descriptionName = e.value("name", "");
            item.rowId = e.value("row", "");
            // The presence of the key decides whether the part is drawn, not its content: a
            // malformed colour still gives a drawn part, in white.
            item.drawn = e.contains("color");
            if (item.drawn) item.color = ReadColor(e["color"]);
            item.size = ReadVector(e.value("size", json::array()));
            item.price = std::max(0, e.value("price", 0));
            item.priceCard = e.value("priceCard", "");
            // Both keys are needed: GetItemEntityData finds a part by its id, GetItemEntities by
            // its row.
            if (item.ID.empty() || item.rowId.empty()) {
                Debug::LogWarning("customisation database " + source + ": a part without an id or a row is skipped");
                continue;
            }
            itemEntityDatas.push_back(std::move(item));
        }
    } catch (const std::exception& e) {
        // Parse, type and missing-key errors all arrive here as std::exception. Lists filled
        // before the throw are dropped with the rest, so no half-read database remains.
        Debug::LogError("customisation database " + source + " is broken: " + e.what());
        *this = Database{};
        return false;
    }
    return true;
}

// The static is built on the first call, and a missing or broken asset is not retried later: the
// database then stays empty. Since nothing reloads it, pointers taken from it, such as the one in
// a DecalCommand, stay valid while the program runs.
const Database& Database::Shipped() {
    static Database db = [] {
        Database d;
        auto asset = Platform::Resources::LoadText("customisation/database");
        if (!asset)
            Debug::LogError("customisation database missing: customisation/database.json");
        else
            d.LoadFromJson(asset->text, "customisation/database.json");
        return d;
    }();
    return db;
}

#pragma once
// The player's customisation of one vehicle in one save slot: one row per
// part slot with its finish and colours, the tyre thickness per axle and the
// stored decal list. Kept whole in the typed save store under the
// configuration id and the slot id joined by "_".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

struct BlueprintConfigData;

struct MaterialDisplayData {
    std::string materialId = "MaterialData_1";
    std::string wrapId = "WrapData_none";
    std::vector<Platform::Color> colors{Platform::Color::white};
    // The colour of the finish's colour slot k; a list shorter than the
    // slots gives its last colour for the rest (white when empty).
    Platform::Color SlotColor(size_t k) const;
};

struct TireDisplayData {
    float thickness = 50.0f;
};

// One stored decal command.
struct DecalStoreRowData {
    std::string decalId;
    Platform::Vector3 position;
    Platform::Quaternion rotation = Platform::Quaternion::identity;
    Platform::Vector3 cameraTargetPosition;
    Platform::Quaternion cameraRotation = Platform::Quaternion::identity;
    Platform::Color color = Platform::Color::white;
    float degree = 0.0f;
    float decalSize = 1.0f;
    bool flip = false;
    bool mirror = false;
};

struct DecalStoreData {
    bool hasRows = false;  // a fresh record has no row array
    std::vector<DecalStoreRowData> rowDatas;
};

struct BlueprintRuntimeRowData {
    std::string id;
    int slotName = 0;
    std::string itemCategoryId;
    std::string itemEntityId;
    MaterialDisplayData materialDisplayData;
};

struct BlueprintRuntimeData {
    std::string id;
    std::string configId;
    std::string saveSlotId;
    std::string blueprintCategoryId;
    std::vector<BlueprintRuntimeRowData> itemBlueprintRowDatas;
    std::vector<TireDisplayData> tireDisplayDatas;
    DecalStoreData decalStoreData;

    // A fresh record from a configuration for a slot.
    void Init(const BlueprintConfigData& config, const std::string& saveSlotId);
    BlueprintRuntimeRowData* GetRowData(const std::string& rowId);
    const BlueprintRuntimeRowData* GetRowData(const std::string& rowId) const;
    DecalStoreData& GetDecalStoreData() { return decalStoreData; }
    // A deep copy through the store's scratch key "BluePrintClone".
    BlueprintRuntimeData Clone() const;
};

void to_json(nlohmann::json& j, const BlueprintRuntimeData& d);
void from_json(const nlohmann::json& j, BlueprintRuntimeData& d);
void to_json(nlohmann::json& j, const DecalStoreData& d);
void from_json(const nlohmann::json& j, DecalStoreData& d);

// Access to the stored runtime records.
class RuntimeDatabase {
public:
    // The stored record of the configuration and slot, or the configuration's
    // fresh record when none is stored (nothing is written). An unknown
    // configuration gives an empty record with the ids filled in.
    static BlueprintRuntimeData GetBlueprintRuntimeData(const std::string& configId, const std::string& saveSlotId);
    static void SetBlueprintRuntimeData(const std::string& id, const BlueprintRuntimeData& data);
};

#pragma once
// The customisation database: the finishes, the colour palette, the decals
// and stickers with their prices and images, and the blueprint of every
// vehicle kind that can be painted (which configuration a vehicle uses and
// where its decals may stand). Authored in data/customisation/database.json;
// look-ups by id take the first match and give null when nothing matches.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class Texture;
}

// A body finish: its colour properties (slot k takes colour k of a row).
struct MaterialData {
    std::string ID;
    std::string descriptionName;
    std::vector<std::string> colorSlots{"_MainColor"};
    int price = 0;
};

enum class DecalGetType { Buy = 0, Package = 1, Lottery = 2 };

// A decal or a sticker: its image (a PNG under data/) and its price.
struct DecalData {
    std::string ID;
    std::string descriptionName;
    std::string category;
    std::string textureAsset;
    int price = 0;
    DecalGetType getType = DecalGetType::Buy;
    // The image, loaded on first use; null (one log line) when it is missing.
    std::shared_ptr<Platform::Texture> GetTexture() const;

private:
    mutable std::shared_ptr<Platform::Texture> texture_;
    mutable bool loaded_ = false;
};

// A wrap: a second colour laid over the body finish in a pattern
// ("stripes" or "checker"); "WrapData_none" is the bare finish. Paid in
// money, or in painting cards of the kind priceCard names.
struct WrapData {
    std::string ID;
    std::string descriptionName;
    std::string category;  // a WrapCategory's id
    std::string pattern = "stripes";
    Platform::Color color = Platform::Color::white;
    int price = 0;
    std::string priceCard;
};

// A group of wraps the wrap page filters by.
struct WrapCategory {
    std::string ID;
    std::string descriptionName;
};

// A part variant the truck can wear: its row ("RoofPart" for what stands on
// the cab roof, "WheelHub" for the wheel caps), its look (a box of size on
// the roof; a cap of colour over each wheel) and its price.
struct ItemEntityData {
    std::string ID;
    std::string descriptionName;
    std::string rowId;
    Platform::Color color = Platform::Color::white;
    Platform::Vector3 size;
    bool drawn = false;  // false: the bare factory part
    int price = 0;
    std::string priceCard;
};

// A place on the body where the paint shop sets a decal: a projection spot
// in the vehicle's own frame.
struct DecalSpot {
    std::string name;
    Platform::Vector3 position;
    Platform::Quaternion rotation = Platform::Quaternion::identity;
};

struct BlueprintConfigRowData {
    std::string id;
    int slotName = 0;
    std::string itemCategory;
    std::string itemEntity;
    std::string materialId = "MaterialData_1";
    std::vector<Platform::Color> colors{Platform::Color::white};
};

// A vehicle's default configuration; its id is the configId of the
// runtime records.
struct BlueprintConfigData {
    std::string ID;
    std::string blueprintCategory;
    std::vector<BlueprintConfigRowData> itemBlueprintRowDatas;
    std::vector<float> tireThickness;  // one per axle
    const BlueprintConfigRowData* GetRowData(const std::string& id) const;
};

// The painting data of one vehicle kind (by vehicle id).
struct VehiclePaitingData {
    std::string ID;
    std::string blueprintConfigData;
};

class Database {
public:
    std::vector<MaterialData> materialDatas;
    std::vector<Platform::Color> colors;
    std::vector<DecalData> decalDatas;
    std::vector<DecalData> stickerDatas;
    std::vector<BlueprintConfigData> itemBlueprintConfigDatas;
    std::vector<VehiclePaitingData> vehiclePaitingDatas;
    std::vector<DecalSpot> decalSpots;
    std::vector<WrapCategory> wrapCategories;
    std::vector<WrapData> wrapDatas;
    std::vector<ItemEntityData> itemEntityDatas;

    const MaterialData* GetMaterialData(const std::string& id) const;
    const DecalData* GetDecalData(const std::string& id) const;
    const DecalData* GetStickerData(const std::string& id) const;
    const BlueprintConfigData* GetBlueprintConfigData(const std::string& id) const;
    const VehiclePaitingData* GetVehiclePaitingData(const std::string& id) const;
    const WrapData* GetWrapData(const std::string& id) const;
    // The wraps of one category, in database order.
    std::vector<const WrapData*> GetWrapList(const std::string& category) const;
    // True when the id names a wrap category (all of them are one category
    // to the cart).
    bool IsWrapCategory(const std::string& id) const;
    const ItemEntityData* GetItemEntityData(const std::string& id) const;
    // The part variants of one row, in database order.
    std::vector<const ItemEntityData*> GetItemEntities(const std::string& rowId) const;
    std::vector<const DecalData*> GetDecalList(const std::string& category) const;

    // Reads the JSON text; a broken text gives an empty database and false,
    // with one log line naming the source.
    bool LoadFromJson(const std::string& text, const std::string& source);
    // The shipped database (data/customisation/database.json), read once.
    static const Database& Shipped();
};

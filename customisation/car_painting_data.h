#pragma once
// A vehicle's paint: the working copy of its blueprint record (slot
// "Current", what the shown and driven truck is painted from and what the
// paint shop edits), the unlock flags of paid items, and the painting of a
// built model from a record.
#include <functional>
#include <string>
#include <vector>

#include "customisation/blueprint_runtime_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
}
struct VehiclePaitingData;
struct MaterialData;

class CarPaintingDataManager {
public:
    // Item id + "IsUnlock" in the key-value store (missing = locked).
    static bool GetItemIsUnlock(const std::string& itemKey);
    static void SetItemIsUnlock(const std::string& itemKey, bool value);
    // Free items (price 0) count as owned.
    static bool IsOwned(const std::string& itemKey, int price);
};

class CarPaintingData {
public:
    std::string carID;
    const VehiclePaitingData* vehicleData = nullptr;
    BlueprintRuntimeData runtimeData;  // the working copy ("Current")

    // Loads the vehicle's working copy: the stored "Current" record, else a
    // copy of its default scheme. False when the vehicle has no painting data.
    bool Init(const std::string& vehicleId);
    std::string ConfigId() const;
    // Writes the working copy under configId + "_Current".
    void SaveCurrent() const;
    // The default scheme's record (slot "0").
    BlueprintRuntimeData DefaultRecord() const;

    // The body row's finish and colours (null when the record has none).
    MaterialDisplayData* BodyFinish();
    const MaterialData* BodyMaterial() const;
    void SetBodyColor(size_t slot, const Platform::Color& color);
    void SetBodyMaterial(const std::string& materialId);
    // The body finish's wrap ("WrapData_none" without one).
    std::string WrapId() const;
    void SetWrap(const std::string& wrapId);
    // The part variant worn on a row ("RoofPart", "WheelHub"; empty when
    // the row is not in the record) and a variant put on (the row is added
    // when the record has none).
    std::string ItemEntity(const std::string& rowId) const;
    void SetItemEntity(const std::string& rowId, const std::string& itemId);
    // The tyre thickness of every axle (a whole number in 0..100; 50 is the
    // factory tyre) and the first axle's.
    void SetTireThickness(float value);
    float TireThickness() const;
    // Strips what was tried but not paid for: a locked finish, wrap or part
    // with a price goes back to the default scheme's, locked decals with a
    // price are dropped; the record is stored.
    void RemoveUnlockItem();
    // A copy of the working copy without those unpaid items.
    BlueprintRuntimeData OwnedOnly() const;
};

// The painted parts of a built model and their colours from a record: the
// body and cab shell take colour slot 0, the cargo box slot 1 when the
// finish has two slots; then the stored decals are replayed on top.
class PaintedCar {
public:
    static bool Apply(Platform::GameObject* model, const BlueprintRuntimeData& record);
    // Where the paint shop's decal spots stand on this model (its own frame),
    // from the painted parts' bounds.
    struct Spot {
        std::string name;
        Platform::Vector3 position;
        Platform::Quaternion rotation;
        float size = 1.0f;
    };
    static std::vector<Spot> Spots(Platform::GameObject* model);
    // One line per painted part: its finish colour and how many texels
    // carry decal paint ("none" without painted parts).
    static std::string Describe(Platform::GameObject* model);
};

// Keeps a shown or driven model painted from its vehicle's working copy:
// whenever the model the source names is another one, it is painted again
// (a truck never painted in the shop keeps its factory look).
class PaintedCarWatcher : public Platform::Behaviour {
public:
    std::function<Platform::GameObject*()> model;
    std::function<std::string()> vehicleId;
    void LateUpdate() override;
    // Paints the current model again on the next frame.
    void Repaint() { painted_ = nullptr; }

private:
    Platform::Ref<Platform::GameObject> painted_;
};
